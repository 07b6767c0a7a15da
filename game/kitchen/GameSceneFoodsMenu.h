// GameSceneFoodsMenu: the menu button at the top of the day's floor (from restaurant level 1),
// and the circle that draws the eye to it until it has been used once in this install. A tap
// opens the menu card (FoodsMenuHintLayer), which pauses the whole day behind it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/scene/ui/Button.h"
#include "ui/TouchParentLayer.h"

class GameSceneFoodsMenu : public TouchParentLayer {
public:
    static constexpr engine::Vec2 kButtonPosition{395, 677};
    // With an effect of the day its sign takes the first place.
    static constexpr engine::Vec2 kButtonPositionWithEffect{487, 677};
    static constexpr int kButtonZOrder = 7;
    static constexpr int kCircleZOrder = 10;
    static constexpr float kCircleScale = 0.45f;
    static constexpr float kCircleDelay = 1.5f;
    static constexpr int kPanelZOrder = 12;
    static constexpr const char* kButtonPicture = "PublicRes/BtnFoodsMenu.png";
    static constexpr const char* kCircleFile = "GameAction/TeachAction/CircleNode.csb";

    // The layer for the day scene; parent is the floor that shows the button and the circle.
    static GameSceneFoodsMenu* create(engine::Node* parent);
    bool init(engine::Node* parent);

    void CreateMenuFoodsBtnInit();
    void MenuFoodsButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::Size VisibleSize;
    engine::Node* MenuParent = nullptr;
    bool TeachMenuPending = true;
    engine::Node* MenuTeachCircle = nullptr;
    engine::ui::Button* MenuButton = nullptr;

private:
    void ShowCircle();
    void OpenMenu();
};
