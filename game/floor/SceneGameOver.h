// SceneGameOver: the results that follow a working day. While the results layer lives, the
// global Scene_Game_Over_This points to it, so host callbacks (the rewarded video) can reach it.
#pragma once

#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

namespace engine {
class Scene;
}

class SceneGameOver : public TouchParentLayer, public PublicDataGame {
public:
    static engine::Scene* scene();
    static SceneGameOver* create();
    bool init();
    ~SceneGameOver() override;

protected:
    engine::Size VisibleSize;
};
