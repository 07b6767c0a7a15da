// GameScene_0_Rice: the kitchen of the house restaurant, one layer in the day scene's floor.
// It decides whether the day's tutorial runs (days 1 to 3).
#pragma once

#include "engine/scene/Layer.h"
#include "ui/PublicDataGame.h"

class SceneGame;

class GameScene_0_Rice : public engine::Layer, public PublicDataGame {
public:
    static constexpr int kFirstTutorialDay = 1;
    static constexpr int kLastTutorialDay = 3;

    // The kitchen of the day scene, or null when it cannot be initialised.
    static GameScene_0_Rice* create(SceneGame* scene);
    bool init(SceneGame* scene);

protected:
    SceneGame* Game = nullptr;
};
