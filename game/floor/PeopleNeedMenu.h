// PeopleNeedMenu: the order lines inside one customer's bubble: which dishes, their pictures
// and places, and which of them are still open.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "floor/OrderBubbleLayout.h"
#include "ui/DataGame.h"
#include "ui/PublicDataGame.h"

class SceneGame;

class PeopleNeedMenu : public engine::Layer, public DataGame, public PublicDataGame {
public:
    static constexpr int kLineCount = OrderBubbleLayout::kLineCount;
    // The tag of order lines: pausing the scene skips them.
    static constexpr int kLineTag = 530;
    static constexpr int kLineZOrder = 4;
    static constexpr int kTickZOrder = 0;
    static constexpr float kLinePopInterval = 0.15f;
    static constexpr float kServedShrinkSeconds = 0.4f;
    static constexpr float kTickWaitSeconds = 0.8f;
    static constexpr float kCloseRanksDelay = 1.25f;
    static constexpr const char* kTickPicture = "SceneGame/FoodNeed/People_True.png";
    static constexpr const char* kCloseRanksKey = "CollatingFoodPost";

    static PeopleNeedMenu* create(SceneGame* game, int place);
    bool init(SceneGame* game, int place);

    // Sets the bubble and the number of dishes, creates the lines, places them and pops them in.
    void CreateNeedFoodSprite(engine::Sprite* bubble, int dishes);
    // Creates FoodNum lines; kind 0 is the house restaurant.
    void CreateSceneMenuNeed(int kind);
    // Moves the open lines to the places for their number.
    void CollatingFoodPost(float dt);
    bool BoolFoodIdNeed(int dish) const;
    // Marks the first open line holding the dish served; returns where it sat in FloorLayer
    // coordinates, (0, 0) when no line holds the dish.
    engine::Vec2 ShortFoodVec2Return(int dish);
    void CreateTrueLogoAct(int line);
    // The prices of the dishes not served.
    int DockFoodsMoney() const;

    // Where line `index` of `open` open lines sits inside the bubble.
    static engine::Vec2 LinePosition(int open, int index);

    SceneGame* Game = nullptr;
    engine::Size VisibleSize;
    int FoodNum = 0;
    engine::Sprite* NeedBg = nullptr;
    engine::Node* FoodNode[kLineCount] = {};
    int FoodId[kLineCount] = {-1, -1, -1};
    int Place = 0;
};
