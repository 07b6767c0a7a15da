// The money shop: its packs, buying through the host, and closing while a purchase runs.
#include "game/host/HostFixture.h"

#include "data/SaveKeys.h"
#include "data/SceneGoodsInfoData.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "host/AdAndAnalysis.h"
#include "progression/LayerShop.h"
#include "support/RenderCapture.h"

#include <algorithm>

using namespace engine;

namespace {

// Puts the shop straight on the fixture's root node, with no home screen around it, and answers
// purchases by calling the handlers that report a success.
class LayerShopTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        loadPublicFrames();
        // The opening 500 is set in the store and in memory alike, because a paid pack is checked
        // in both.
        store().setIntegerForKey(SaveKeys::kGameMoneyValue, 500);
        SceneGoodsInfoData.MoneyValue = 500;
        shop_ = LayerShop::create();
        // From here the node tree holds the shop. Once it has been closed, shop_ must not be used
        // again.
        root_->addChild(shop_, LayerShop::kShopZOrder);
        harness_->advance(1);
    }

    // Every label text under a node, depth first.
    static void collectTexts(const Node* node, std::vector<std::string>& texts) {
        // The node itself comes before its children, so a label passed in directly is found as
        // well.
        if (auto* label = dynamic_cast<const Label*>(node))
            texts.push_back(label->getString());
        for (const Node* child : node->getChildren())
            collectTexts(child, texts);
    }
    static std::vector<std::string> textsOf(const Node* node) {
        std::vector<std::string> texts;
        collectTexts(node, texts);
        return texts;
    }
    int savedMoney() { return store().getIntegerForKey(SaveKeys::kGameMoneyValue, 0); }

    LayerShop* shop_ = nullptr;
};

TEST_F(LayerShopTest, ShowsThreePacksWithTheirMoneyPricesAndBadges) {
    const Size visible = Director::getInstance()->getVisibleSize();
    EXPECT_EQ(shop_->panel()->getPosition(), Vec2(visible.width / 2, 385));
    const char* prices[] = {"$1", "$6", "$12"};
    const Vec2 buttons[] = {{170, 99}, {377, 99}, {583, 99}};
    for (int pack = 0; pack < LayerShop::kPackCount; ++pack) {
        EXPECT_EQ(shop_->buyButton(pack)->getPosition(), buttons[pack]);
        // Comparing the whole list also shows that a button carries its price and no other text.
        EXPECT_EQ(textsOf(shop_->buyButton(pack)), std::vector<std::string>{prices[pack]});
    }
    std::vector<std::string> texts = textsOf(shop_->panel());
    // The badges fit the sums: $1 buys 6000, so $6 would buy 36000, and 115% of that is 41400; $12
    // would buy 72000, and 130% of that is 93600. Each text may appear once only.
    for (const char* expected : {"6000", "41400", "93600", "115%", "130%"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 1) << expected;
    // The first pack is the base rate and gets no badge at all, not one reading 100%.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "100%"), 0);
}

TEST_F(LayerShopTest, BuyingAsksTheStoreUnderTheWaitShieldAndTheShopStaysOpen) {
    harness_->tapNode(shop_->buyButton(1));
    EXPECT_EQ(host().requests(),
              std::vector<std::string>{"purchase 3 com.fennomarsh.brimwhistle.shop.41400_money"});
    EXPECT_NE(shield(), nullptr);
    EXPECT_EQ(shop_->getParent(), root_);
    EXPECT_TRUE(shop_->buyButton(1)->isEnabled());
    // The shield takes every touch: a second tap asks nothing more.
    harness_->tapNode(shop_->buyButton(2));
    EXPECT_EQ(host().requests().size(), 1u);

    AdAndAnalysis::ChanneItemSuccessHandler(1);
    // The same success reported twice must be paid once: 500 + 41400 is 41900, while a second
    // payment would give 83300.
    AdAndAnalysis::ChanneItemSuccessHandler(1);
    EXPECT_EQ(savedMoney(), 41900);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 41900);
    // The shield does not have to vanish with the payment, it is given 0.55 seconds to go.
    harness_->advance(0.55f);
    EXPECT_EQ(shield(), nullptr);
}

TEST_F(LayerShopTest, ASuccessAfterTheShopClosedIsStillPaid) {
    harness_->tapNode(shop_->buyButton(0));
    // No answer comes from the host. After 31 seconds the shield has lifted by itself, which is
    // what lets the close button be reached.
    harness_->advance(31);
    EXPECT_EQ(shield(), nullptr);
    harness_->tapNode(shop_->closeButton());
    harness_->advance(2);
    // The closed shop has gone (and been freed): no shop is left over the opener.
    for (Node* child : root_->getChildren())
        EXPECT_EQ(dynamic_cast<LayerShop*>(child), nullptr);
    // This handler is given no pack number, so the shop's last request has to be remembered beyond
    // the shop's own life: 500 + 6000 for pack 0 is 6500.
    AdAndAnalysis::buyItemSuccessHandler();
    EXPECT_EQ(savedMoney(), 6500);
}

TEST_F(LayerShopTest, ASuccessForAnUnknownPackPaysNothing) {
    harness_->tapNode(shop_->buyButton(2));
    // Packs are numbered 0 to 2, so 3 is the first number past the end. The money stays at 500 and
    // the award flag still reads true.
    AdAndAnalysis::ChanneItemSuccessHandler(3);
    EXPECT_EQ(savedMoney(), 500);
    EXPECT_TRUE(store().getBoolForKey(SaveKeys::kPaymentBoolBuyAwardGrant, false));
}

} // namespace

namespace {

// A pack's bonus ("115%") reads inside its badge's white ring: the text's ink on the badge's
// middle row stays between the ring's inner edges.
TEST_F(LayerShopTest, ABonusStaysInsideItsBadgesRing) {
    const Size visible = Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width), height = static_cast<int>(visible.height);
    int badges = 0;
    for (Node* child : shop_->panel()->getChildren()) {
        auto* badge = dynamic_cast<Sprite*>(child);
        if (!badge || badge->getPictureName() != "SceneHome/ShopLayer/Descount_Logo.png")
            continue;
        ++badges;
        Label* bonus = nullptr;
        for (Node* inner : badge->getChildren())
            bonus = bonus ? bonus : dynamic_cast<Label*>(inner);
        ASSERT_NE(bonus, nullptr);
        // Two pictures of the same scene, with and without the bonus text. Where they differ is
        // the text's ink, whatever its colour, and the text is shown again afterwards for the next
        // round.
        const Image shown = testing_support::renderNode(root_, width, height);
        bonus->setVisible(false);
        const Image bare = testing_support::renderNode(root_, width, height);
        bonus->setVisible(true);
        const Vec2 middle = badge->convertToWorldSpace(
            Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
        const int y = static_cast<int>(middle.y), cx = static_cast<int>(middle.x);
        auto white = [&](int x) {
            // The ring is looked for in the picture without text, as white letters would otherwise
            // be taken for it.
            const testing_support::Rgba p = testing_support::pixelAt(bare, x, y);
            return p.r > 230 && p.g > 230 && p.b > 230;
        };
        int ringLeft = cx, ringRight = cx;
        // Walks outwards from the badge's middle to the first white pixel on each side, which is
        // the ring's inner edge. The picture's border ends the walk if there is none.
        while (ringLeft > 0 && !white(ringLeft))
            --ringLeft;
        while (ringRight < width - 1 && !white(ringRight))
            ++ringRight;
        // Starts inside out, so that if no pixel differs the left edge stays beyond the right and
        // the assertion after the scan fails.
        int inkLeft = width, inkRight = -1;
        // Scans 15 rows above and below the middle and 20 pixels past the ring on both sides, so
        // ink that has run over the ring is seen and not cut off.
        for (int row = y - 15; row <= y + 15; ++row)
            for (int x = ringLeft - 20; x <= ringRight + 20; ++x)
                if (!(testing_support::pixelAt(shown, x, row) == testing_support::pixelAt(bare, x, row))) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        ASSERT_LE(inkLeft, inkRight) << bonus->getString();
        EXPECT_GT(inkLeft, ringLeft) << bonus->getString();
        EXPECT_LT(inkRight, ringRight) << bonus->getString();
    }
    // Keeps the loop from passing with nothing checked, should the badge picture be renamed or a
    // badge go missing.
    EXPECT_EQ(badges, 2);
}

} // namespace
