// TeacheScene: the guided first order of days 1, 2 and 3. A layer over the day scene that dims
// the screen, lights up the customer's order and the next thing to touch, circles it (on day 3
// also a finger and a speech panel), and lets the kitchen take only the one kind of touch the
// current step waits for. When the order has been served it removes its marks, lets the
// regular customers in and starts the clock. The kitchen creates it on every day; it stays
// inactive on the other days.
//
// Steps: the day starts on an even step (0, 10 or 30) that waits for the tutorial order to
// show. Each advance makes the step odd; an odd step with a plan performs it and moves on to the
// even step after it, which waits for its touch kind (or for the stove to finish a pot). Marks
// are placed in the coordinates of the day's FloorLayer.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/DataScene_0_Rice.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

class SceneGame;

class TeacheScene : public TouchParentLayer, public PublicDataGame, public DataScene_0_Rice {
public:
    static constexpr int kTag = 530;
    static constexpr int kZOrder = 11;
    static constexpr int kShowyCount = 2;
    static constexpr int kOrderSpot = 0;
    static constexpr int kTargetSpot = 1;
    static constexpr int kFirstDay = 1;
    static constexpr int kLastDay = 3;
    // The touch kind of a step that waits for no touch.
    static constexpr int kNoTouch = -1;

    static TeacheScene* create();
    bool init();

    // Starts the day's tutorial (days 1 to 3): the marks' root, the first step, the day's dish.
    void CreateInitTeach(SceneGame* scene);
    void GameTeachInitFunc();
    // Advances one step while the tutorial runs; nothing otherwise.
    void AddTeachStep();
    // Whether the kitchen may take a touch of this kind now: always when no tutorial runs.
    bool TeachTouchStep(int kind) const;
    // Performs the step TeachStep when it has a plan; any other step does nothing.
    void SetTeachStepFunc();

    void CreateShowyNode(int index, const engine::Vec2& position, float scale, int delay, bool animate);
    void CrateCircleNode(const engine::Vec2& position, float scale, int delay);
    // A finger that taps once or twice, at position + (120, -40).
    void CrateFingerNode(const engine::Vec2& position, bool doubleTap);
    void CreateTeachChat();
    void DeleteShowyNode(int index);
    void DeleteCircleNode();
    void DeleteFingerNode();
    // The end: the dim goes, the marks go, customers come and the clock runs.
    void DeleteTeachInit();

    // The first step and the dish of a tutorial day; -1 for any other day.
    static int FirstStepOfDay(int day);
    static int DishOfDay(int day);

    SceneGame* Game = nullptr;
    int TeachStep = 0;
    bool TeachActive = false;
    engine::Layer* TeachRoot = nullptr;
    engine::Node* MarkNode = nullptr;
    engine::Sprite* ShowyNode[kShowyCount] = {};
    engine::Node* CircleNode = nullptr;
    engine::Node* FingerNode = nullptr;
    engine::Sprite* ChatNode = nullptr;

    // What an odd step does and what the step after it waits for.
    struct StepPlan;

private:
    static const StepPlan* PlanOf(int step);
    void PerformPlan(const StepPlan& plan);
    void ShowFinger(const engine::Vec2& position, const char* timeline);
};
