// AdAndAnalysis: the answers of the host to a purchase. The saved flag "a payout is owed"
// makes the payout happen once per request, however often and whenever success is reported.
#include "host/AdAndAnalysis.h"

#include "data/GameControl.h"
#include "data/LiveScreens.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "progression/GoodsUpLayer.h"
#include "progression/ScenePlot.h"

#include <algorithm>
#include <climits>

namespace {
// Money never wraps past the largest int.
int addMoney(int money, int amount) {
    return static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(money) + amount));
}

// The owed payout: the flag cleared and the pack's money added both in the store and in the
// money the running screens hold, so a later save of that money keeps the credit.
void payOutPack(int pack) {
    engine::UserDefault& store = engine::UserDefault::getInstance();
    const int amount = PublicDataBase.ShopPackMoney[pack];
    // A kill between the two writes must not leave the flag cleared and the money unpaid.
    GameControl::DataInfoCommitScope together;
    store.setBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false);
    store.setIntegerForKey(SaveKeys::kGameMoneyValue,
                           addMoney(store.getIntegerForKey(SaveKeys::kGameMoneyValue, 0), amount));
    SceneGoodsInfoData.MoneyValue = addMoney(SceneGoodsInfoData.MoneyValue, amount);
}

// The screen that opened the shop shows the new money, if it is still shown.
void tellShopOpener() {
    if (PublicDataBase.ShopOpenFrom == 0 && Goods_UpGoods_This)
        Goods_UpGoods_This->PaySucceedShopFunc();
    else if (PublicDataBase.ShopOpenFrom == 1 && Scene_Plot_This)
        Scene_Plot_This->PaySucceedShopFunc();
}
} // namespace

void AdAndAnalysis::buyItemSuccessHandler() {
    ChanneItemSuccessHandler(
        engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGamePayShopCommodityId, 0));
}

void AdAndAnalysis::ChanneItemSuccessHandler(int pack) {
    GameControl::PayRemoveChildLayerIng(kPurchaseSuccessShieldDelay);
    if (static_cast<unsigned>(pack) >= static_cast<unsigned>(kProductCount))
        return;
    if (!engine::UserDefault::getInstance().getBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false))
        return;
    payOutPack(pack);
    tellShopOpener();
}

void AdAndAnalysis::buyItemFailHandler() {
    engine::log("----------- buyItemFailHandler 1");
    GameControl::PayRemoveChildLayerIng(kPurchaseFailShieldDelay);
}
