/*
 * Shows the money shop as a modal window: a panel with a close button and a row of packs, each
 * with its amount, price and buy button. init builds it all once and then starts taking touches. A
 * tap on a buy button passes the pack number and this window to the purchase call, and nothing
 * here adds money itself. Closing removes the shadow and plays the panel's exit animation.
 */
#include "progression/LayerShop.h"

#include "data/PublicDataBase.h"
#include "engine/runtime/Director.h"
#include "host/GameControlHost.h"
#include "progression/WindowButtons.h"
#include "ui/GameControlBuilders.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/MoneyAmountText.h"

using namespace engine;
using engine::ui::Button;

namespace {
constexpr const char* kPanelPicture = "SceneHome/ShopLayer/Shop_Bg.png";
constexpr float kPanelY = 385;
constexpr const char* kClosePicture = "PublicRes/Btn_Clear.png";
constexpr Vec2 kClosePosition{716, 376};
constexpr const char* kTitleKey = "Shop_Name_Lang_%d";
constexpr Vec2 kTitlePosition{375, 414};
constexpr int kTitleFontSize = 42;
constexpr float kCloseShowDelay = 0.4f;

constexpr const char* kShadowPicture = "SceneHome/ShopLayer/ShopShadow.png";
constexpr const char* kLogoPicture = "SceneHome/ShopLayer/Shop_Logo.png";
constexpr const char* kBuyPicture = "PublicRes/Btn_Up_Com.png";
constexpr const char* kBadgePicture = "SceneHome/ShopLayer/Descount_Logo.png";
constexpr const char* kFont = "Fonts_Sea";
// This and the other position lists are indexed by pack number, so another pack needs an entry in
// each of them as well as in the price and bonus lists.
constexpr Vec2 kShadowPositions[] = {{170, 157}, {377, 157}, {583, 157}};
constexpr Size kShadowScale{1, 1.2f};
constexpr Vec2 kLogoPositions[] = {{128, 158}, {329, 158}, {534, 158}};
constexpr Vec2 kMoneyPositions[] = {{191, 156}, {399, 156}, {605, 156}};
constexpr Vec2 kBuyPositions[] = {{170, 99}, {377, 99}, {583, 99}};
// Measured inside the buy button, as kBonusPosition is inside the badge; the lists of positions
// are measured in the panel.
constexpr Vec2 kPricePosition{58, 34};
// Pack 0 has no badge.
constexpr Vec2 kBadgePositions[] = {{0, 0}, {450, 315}, {656, 315}};
constexpr Vec2 kBonusPosition{46, 45};
// The price in dollars and the money per dollar against pack 0, in percent (0: no badge).
constexpr int kPackPrice[] = {1, 6, 12};
// At price 6, a bonus of 115 stands for 6 * 1.15 = 6.9 times the money of pack 0; at price 12, 130
// stands for 15.6 times. The amounts come from PublicDataBase.ShopPackMoney and are not compared
// with these figures, so a change there must be matched here by hand.
constexpr int kPackBonusPercent[] = {0, 115, 130};

constexpr int kMoneyFontSize = 30;
const Color4B kMoneyColour(255, 223, 200, 255);
const Color4B kMoneyOutline(151, 63, 0, 255);
constexpr int kLabelFontSize = 26;
const Color4B kPriceColour(255, 248, 235, 255);
const Color4B kPriceOutline(26, 121, 8, 255);
const Color4B kBonusColour(255, 239, 239, 255);
const Color4B kBonusOutline(166, 0, 0, 255);
constexpr int kOutlineWidth = 2;
constexpr int kZOrder = 2;
constexpr Vec2 kCentre{0.5f, 0.5f};
} // namespace

LayerShop* LayerShop::create() {
    return makeAutoreleased<LayerShop>();
}

bool LayerShop::init() {
    if (!TouchParentLayer::init())
        return false;
    ScreenSize = Director::getInstance()->getVisibleSize();
    CreateShopInit();
    TouchDispatcher(true);
    return true;
}

// The panel comes first because the title, the packs and the close button are placed on it, and
// the opening animation comes last because it takes both the panel and the close button.
void LayerShop::CreateShopInit() {
    CreateShadowLayer(this, false);
    Panel = GameControl::CreateSprite(kPanelPicture, this, kZOrder, Vec2(ScreenSize.width / 2, kPanelY), 1,
                                      kCentre);
    CloseButton = GameControl::AddGeneralButton(kClosePicture, Panel, kZOrder, kClosePosition, false);
    WindowButtons::OnClose(CloseButton, [this] { ClearButtonFunc(); });
    GameControl::SetTitleOnPlank(
        GameControl::CreatePlankNameNode(kTitleKey, Panel, kTitlePosition, kTitleFontSize), Panel);
    for (int pack = 0; pack < kPackCount; ++pack)
        createPack(pack);
    McAnimation::CreateOpenWin(Panel, CloseButton, true, kCloseShowDelay, 1);
}

void LayerShop::createPack(int pack) {
    GameControl::CreateSprite(kShadowPicture, Panel, kZOrder, kShadowPositions[pack], kShadowScale, kCentre);
    GameControl::CreateSprite(kLogoPicture, Panel, kZOrder, kLogoPositions[pack], 1, kCentre);
    // The amount is turned into text once, when the window is built; a later change of
    // ShopPackMoney does not reach an open shop.
    GameControl::GetNumLabel(std::to_string(PublicDataBase.ShopPackMoney[pack]), Panel, kMoneyPositions[pack],
                             kFont, kMoneyFontSize, kMoneyColour, kMoneyOutline, kOutlineWidth);
    Button* buy = GameControl::AddGeneralButton(kBuyPicture, Panel, kZOrder, kBuyPositions[pack], false);
    GameControl::GetNumLabel(MoneyAmountText(kPackPrice[pack]), buy, kPricePosition, kFont, kLabelFontSize,
                             kPriceColour, kPriceOutline, kOutlineWidth);
    // The purchase plays the button sound itself; the wait shield keeps a second tap away.
    WindowButtons::OnRelease(buy, false, true, [this, pack] { BtnBuyMoney(pack); });
    // Stored before the badge check, since pack 0 returns there and would otherwise have no entry
    // in BuyButtons.
    BuyButtons[pack] = buy;
    // A bonus of 0 ends the work here, so the {0, 0} badge position of pack 0 is never used.
    if (kPackBonusPercent[pack] == 0)
        return;
    Sprite* badge =
        GameControl::CreateSprite(kBadgePicture, Panel, kZOrder, kBadgePositions[pack], 1, kCentre);
    GameControl::GetNumLabel(std::to_string(kPackBonusPercent[pack]) + "%", badge, kBonusPosition, kFont,
                             kLabelFontSize, kBonusColour, kBonusOutline, kOutlineWidth);
}

void LayerShop::BtnBuyMoney(int pack) {
    GameControl::IapPayAddParentGoodsId(this, pack);
}

// Goes through the button so that the back key closes the shop exactly as a tap does; before the
// button is built it does nothing.
void LayerShop::BackKeyClose() {
    if (CloseButton)
        CloseButton->press();
}

// The shadow hangs on the window itself, so the panel's exit animation would not take it along.
void LayerShop::ClearButtonFunc() {
    McAudio::playEffect(McAudio::kButtonSound);
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Panel, this, false);
}
