/*
 * Adds the menu button, and a teaching circle while its lesson is still pending, to the parent
 * node given at creation, so both are children of the floor and not of this layer. The restaurant
 * level and the saved lesson flag are read once, during creation. The circle stays hidden until
 * its own delay ends, while a tap released on the button opens the menu card. The first such tap
 * with a circle present also clears the saved flag and removes the circle.
 */
#include "kitchen/GameSceneFoodsMenu.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "host/GameControlHost.h"
#include "kitchen/FoodsMenuHintLayer.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlStudio.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

using namespace engine;
using engine::ui::Widget;

namespace {

constexpr int kNoEffect = -1;
constexpr int kNoTag = -1;
// The first restaurant level with a menu button.
constexpr int kMenuLevel = 1;
constexpr float kPressBase = 1;
constexpr float kPressDepth = 0.15f;

} // namespace

GameSceneFoodsMenu* GameSceneFoodsMenu::create(Node* parent) {
    return makeAutoreleased<GameSceneFoodsMenu>(parent);
}

bool GameSceneFoodsMenu::init(Node* parent) {
    // The parent is required because the button and the circle are added straight to it; without
    // one, initialisation fails before anything is built.
    if (!parent || !ShadowLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    MenuParent = parent;
    CreateMenuFoodsBtnInit();
    return true;
}

void GameSceneFoodsMenu::CreateMenuFoodsBtnInit() {
    const int level = DataGoodsInfo.RestaurantLevel;
    TeachMenuPending = GameControl::GetBoolDataInfoValue(SaveKeys::kBoolTeachMenu, true, -1, -1, -1);
    const Vec2 position =
        DataStructGameScene.BuffKind == kNoEffect ? kButtonPosition : kButtonPositionWithEffect;
    if (TeachMenuPending && level >= kMenuLevel) {
        MenuTeachCircle = GameControl::ReturnStudioNode(kCircleFile, position);
        if (MenuTeachCircle) {
            MenuParent->addChild(MenuTeachCircle, kCircleZOrder);
            MenuTeachCircle->setVisible(false);
            MenuTeachCircle->setScale(kCircleScale);
            MenuTeachCircle->runAction(Sequence::create(DelayTime::create(kCircleDelay),
                                                        CallFunc::create([this] { ShowCircle(); })));
        }
    }
    // The circle above needs the same level, so at level 0 neither exists and the circle never
    // points at a missing button.
    if (level < kMenuLevel)
        return;
    MenuButton =
        GameControl::AddGeneralButton(kButtonPicture, MenuParent, kButtonZOrder, position, 1.0f, false);
    if (MenuButton)
        MenuButton->addTouchEventListener(
            [this](Ref* sender, Widget::TouchEventType type) { MenuFoodsButton(sender, type); });
}

void GameSceneFoodsMenu::ShowCircle() {
    // The circle's own action: it cannot fire after the circle was removed with cleanup.
    if (!MenuTeachCircle)
        return;
    MenuTeachCircle->setVisible(true);
    McAudio::playEffect(McAudio::kTeachCircle);
    GameControl::StudioNodePlay(kCircleFile, MenuTeachCircle, false, 1.0f);
}

void GameSceneFoodsMenu::MenuFoodsButton(Ref* sender, Widget::TouchEventType type) {
    auto* button = static_cast<Node*>(sender);
    switch (type) {
    case Widget::TouchEventType::BEGAN:
        // Each phase stops the previous animation first, so a quick press and release do not run
        // two sequences on the button at once.
        button->stopAllActions();
        button->runAction(McAnimation::getBtnDownSeq(kPressBase, kPressDepth));
        break;
    case Widget::TouchEventType::CANCELED:
        button->stopAllActions();
        button->runAction(McAnimation::getBtnCancelSeq(kPressBase));
        break;
    case Widget::TouchEventType::ENDED:
        button->stopAllActions();
        button->runAction(McAnimation::getBtnUpSeq(kPressBase));
        OpenMenu();
        break;
    case Widget::TouchEventType::MOVED:
        break;
    }
}

void GameSceneFoodsMenu::OpenMenu() {
    if (Node* scene = GameControl::GetNowGetRunningScene(kNoTag))
        if (FoodsMenuHintLayer* panel = FoodsMenuHintLayer::create())
            scene->addChild(panel, kPanelZOrder);
    // TeachMenuPending keeps its value after the lesson; it is the null circle that makes later
    // taps return here, so the flag is saved only once.
    if (!TeachMenuPending || !MenuTeachCircle)
        return;
    GameControl::SetBoolDataInfoValue(SaveKeys::kBoolTeachMenu, false, -1, -1, -1);
    MenuTeachCircle->removeFromParent();
    MenuTeachCircle = nullptr;
}
