// FoodsMenuHintLayer: the menu card over the day. While it is open the running scene is paused
// (the clock, the customers, every station's timers); a tap outside the card resumes the day and
// closes the card. Every touch is taken while the layer lives. The card shows today's menu
// (FoodsMenuCard) under its title.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"
#include "kitchen/MenuCardLayout.h"
#include "ui/BackKeyWindow.h"
#include "ui/TouchParentLayer.h"

class FoodsMenuHintLayer : public TouchParentLayer, public BackKeyWindow {
public:
    static constexpr const char* kPanelPicture = "PublicRes/MenuInfo.png";
    static constexpr const char* kTitleKey = "Game_FoodMenu_Name_La_%d";
    static constexpr float kPanelY = 347;
    static constexpr int kPanelZOrder = 2;
    static constexpr engine::Vec2 kTitlePosition{MenuCardLayout::kTitleX, MenuCardLayout::kTitleY};
    static constexpr int kTitleZOrder = 2;

    // The open card; the scene it joins is paused before it is added, so it keeps running.
    static FoodsMenuHintLayer* create();
    bool init();
    void CreateHintUI();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Resumes the day and closes the card (a tap outside it, the back key); once.
    void CloseCard();
    bool BackKeyShown() const override { return true; }
    void BackKeyClose() override { CloseCard(); }

    engine::Size VisibleSize;
    engine::Sprite* Panel = nullptr;
    bool PanelOpen = false;
};
