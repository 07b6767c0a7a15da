// The money shop opened from the upgrade screen over the real home screen: a paid pack is
// credited once and the upgrade screen shows the new money 0.8 s later.
#include "app/SceneLoadingData.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "host/AdAndAnalysis.h"
#include "progression/GoodsUpLayer.h"
#include "progression/LayerShop.h"
#include "support/GameScenario.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

namespace {

// Searches only the direct children, in their stored order, and returns the first of type T or
// null. A match deeper in the tree is not found, so the caller has to pass the exact parent.
template <typename T> T* childOf(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

class ShopFromUpgrades : public GameScenario {
protected:
    int savedMoney() {
        return engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameMoneyValue, 0);
    }
};

TEST_F(ShopFromUpgrades, APaidPackIsCreditedOnceAndShownOnTheUpgradeScreen) {
    RecordingHost& host = RecordingHost::install();
    // The save is written before launch(), so the opening balance is a known 500 and the later
    // figures follow from it.
    editSave([](engine::UserDefault& store) {
        store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
        store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
        store.setBoolForKey(SaveKeys::kSelvarineSaveData, true);
        store.setIntegerForKey(SaveKeys::kGameMoneyValue, 500);
    });
    launch();
    ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(8));
    harness().advance(1.5f);
    SceneLoadingData* home = runningLayer<SceneLoadingData>();
    harness().tapNode(home->upgradeButton());
    harness().advance(1.5f);
    GoodsUpLayer* upgrades = childOf<GoodsUpLayer>(home);
    ASSERT_NE(upgrades, nullptr);
    engine::ui::Button* addMoney = childOf<engine::ui::Button>(upgrades->statusBar());
    ASSERT_NE(addMoney, nullptr);
    // The shop opens as a child of the upgrade screen, not of home, which is why it is looked up
    // under upgrades.
    harness().tapNode(addMoney);
    harness().advance(1);
    LayerShop* shop = childOf<LayerShop>(upgrades);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PublicDataBase.ShopOpenFrom, 0);

    // Drops the requests recorded so far, so the whole list can be compared with the one purchase
    // that this tap causes.
    host.clearRequests();
    harness().tapNode(shop->buyButton(1));
    EXPECT_EQ(host.requests(),
              std::vector<std::string>{"purchase 3 com.fennomarsh.brimwhistle.shop.41400_money"});
    // Success is reported twice for one purchase. 500 + 41,400 gives 41,900; a second credit would
    // give 83,300.
    AdAndAnalysis::ChanneItemSuccessHandler(1);
    AdAndAnalysis::ChanneItemSuccessHandler(1);
    EXPECT_EQ(savedMoney(), 41900);
    // The save already holds the new sum while the label waits. The two steps bracket the 0.8 s
    // delay: at 0.75 s the old text still stands, at 0.85 s the new one must.
    harness().advance(0.75f);
    EXPECT_EQ(upgrades->moneyLabel()->getString(), "500");
    harness().advance(0.1f);
    EXPECT_EQ(upgrades->moneyLabel()->getString(), "41,900");
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 41900);
}

} // namespace
