// GameCgScene: the story's opening, played once per install before the sprite sheets load.
// Page one plays by itself, an arrow ">>" invites a tap, page two plays, the arrow comes back,
// and a second tap fades to the preloading scene. Only a tap while the arrow shows moves it
// on. The saved flag that shows the cutscene is cleared only by that last tap, so leaving
// the app midway shows it again on the next start.
#pragma once

#include "ui/TouchParentLayer.h"

namespace engine {
class Label;
class Node;
class Scene;
} // namespace engine

class GameCgScene : public TouchParentLayer {
public:
    // 0 page one plays; 1 the arrow shows; 2 page two plays; 3 the arrow shows again; 4 done.
    enum Step { kPageOne = 0, kFirstArrow = 1, kPageTwo = 2, kLastArrow = 3, kLeaving = 4 };

    static constexpr const char* kStoryNode = "GameAction/HomeScene/GameCG.csb";
    static constexpr float kPageOneDelay = 1.0f;
    static constexpr float kPageOneSeconds = 7.6666665f;
    static constexpr float kPageTwoSeconds = 4.4166665f;
    static constexpr float kArrowFadeSeconds = 0.2f;
    static constexpr float kArrowRightOfCentre = 500;
    static constexpr float kArrowY = 100;
    static constexpr float kLastArrowY = 620;
    static constexpr float kLeaveFadeSeconds = 1.0f;
    static constexpr int kFadeZOrder = 100;

    static engine::Scene* scene();
    static GameCgScene* create();
    // Has the pictures of the cutscene decoded ahead, while the screen before it shows.
    static void decodeAhead();
    bool init();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int step() const { return CgStep; }
    engine::Label* arrow() const { return Arrow; }
    engine::Node* storyNode() const { return StoryNode; }

private:
    void runPageOne();
    void showArrow();
    void startPageTwo();
    void leave();

    engine::Size VisibleSize;
    int CgStep = kPageOne;
    engine::Node* StoryNode = nullptr;
    engine::Label* Arrow = nullptr;
};
