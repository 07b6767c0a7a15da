/*
 * Assembles the money bar from a background, an add button, a logo and a number label, and returns
 * pointers to the parts a screen needs later. The other parts are children of the bar, so it is
 * created first and their positions are measured within it.
 */
#include "progression/MoneyStatusBar.h"

#include "data/GameRecords.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlText.h"
#include "ui/Language.h"

using namespace engine;

namespace {

constexpr const char* kBarPicture = "SceneHome/HomeStatusBar/Status_Node.png";
constexpr const char* kAddPicture = "SceneHome/HomeStatusBar/Status_Add.png";
constexpr const char* kLogoPicture = "SceneHome/HomeStatusBar/Status_Logo.png";
constexpr Vec2 kAddPosition{267, 36};
constexpr Vec2 kLogoPosition{36, 38};
constexpr int kOnBarZOrder = 2;
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kMoneyPosition{145, 38};
constexpr const char* kMoneyFont = "Fonts_tha";
constexpr int kMoneyFontSize = 36;
constexpr Color4B kMoneyColour{255, 230, 203, 255};
constexpr Color4B kMoneyOutline{105, 61, 0, 255};
constexpr int kMoneyOutlineWidth = 2;

} // namespace

MoneyStatusBar CreateMoneyStatusBar(Node* parent, int zOrder, const Vec2& position) {
    MoneyStatusBar bar;
    bar.Bar = GameControl::CreateSprite(kBarPicture, parent, zOrder, position, 1, kCentre);
    // Gets no callback here; the screen that asked for the bar attaches its own through the
    // returned pointer.
    bar.AddButton = GameControl::AddGeneralButton(kAddPicture, bar.Bar, kOnBarZOrder, kAddPosition, true);
    GameControl::CreateSprite(kLogoPicture, bar.Bar, kOnBarZOrder, kLogoPosition, 1, kCentre);
    // The text is a snapshot of MoneyValue, so after a purchase or a reward the owner has to set
    // MoneyLabel again.
    bar.MoneyLabel = GameControl::GetNumLabel(GameControl::GetThousandParseNum(SceneGoodsInfoData.MoneyValue),
                                              bar.Bar, kMoneyPosition, kMoneyFont, kMoneyFontSize,
                                              kMoneyColour, kMoneyOutline, kMoneyOutlineWidth);
    return bar;
}
