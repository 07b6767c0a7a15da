// PeopleClass: one customer object on the floor. It walks a customer in from the left or right
// edge to a counter place, plays mood acts while the order is open, a happy act for every
// served dish, and walks out to a random edge when the order is complete or patience has run
// out. The day scene owns three and reuses them: each is free or carries one customer. All
// timing is by action sequences on its own nodes.
//
// The wait cycle of a customer at the counter: a mood act (normal 140 frames, angry 150), then
// three checkpoints (happy, wait, end) spread over the rest of the 220-frame cycle. A dish served
// during the mood act is owed (EatPending) and acted at the next checkpoint.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "ui/PublicDataGame.h"

#include <string>

class SceneGame;

class PeopleClass : public engine::Layer, public PublicDataGame {
public:
    enum Mood {
        kMoodNormal = 0,
        kMoodAngry = 2,
        kMoodLeaveUnserved = 3,
        kMoodLeaveServed = 5,
        kMoodLeaveOther = 6
    };

    static constexpr int kLookCount = 6;
    static constexpr float kWalkLineY = 375;
    static constexpr float kPlaceOffsetY[3] = {10, 0, 10};
    static constexpr int kPlaceX[3] = {530, 847, 1164};
    static constexpr float kLeftEntryX[3] = {-832, -515, -198};
    static constexpr float kRightEntryX[3] = {1892, 2209, 2526};
    static constexpr float kEntrySeconds = 3.5f;
    static constexpr float kLeaveSpeed = 389.1f; // units per second
    static constexpr float kLeftExitX = -200;
    static constexpr float kLeftExitLead = 230; // the left walk is timed from x + 230
    static constexpr float kRightExitX = 1700;
    static constexpr float kNormalActEnd = 140; // frames
    static constexpr float kAngryActEnd = 150;  // frames
    static constexpr float kWaitCycleEnd = 220; // frames
    static constexpr float kFramesPerSecond = 60;
    static constexpr float kHappyActSeconds = 2.8333333f;
    static constexpr float kAfterHappyAct = 0.5f;
    static constexpr engine::Vec2 kFigurePosition{20, 0};
    static constexpr int kFigureZOrder = 2;
    static constexpr const char* kFigureFile = "GameAction/PeopleAct/PeopleNode_%d.csb";

    static PeopleClass* create(SceneGame* game);
    bool init(SceneGame* game);

    // False if the object is not free; otherwise sends a new customer in.
    bool CreatePeopleEnter(int slot, int place);
    // Sets the mood unless the customer is already leaving (a leaving mood is final).
    void SetPeopleActMoodId(int mood);
    void SetPeopleNormalMood();
    void PeopleEatPlayHappyAct();
    void BoolPlayPeopleHappy();
    void BoolPlayPeopleWaitAct();
    void BoolPlayPeopleEndAct();
    void LeftMoveToEnter();
    void RightMoveToEnter();
    void LeftMoveToLeave();
    void RightMoveToLeave();
    void RunPeopleMoveAct();
    void MoveEndSetNpdeLozer();
    void MoveEndNeedShow();
    void MoveEndDeletePeople();
    // Makes the object free again.
    void DeletePeople();

    static bool IsLeavingMood(int mood);

    SceneGame* Game = nullptr;
    bool IsFree = true;
    engine::Sprite* Holder = nullptr;
    engine::Node* Figure = nullptr;
    int PlaceId = 0;
    int SlotId = 0;
    int Mood = kMoodNormal;
    int LookId = 0;
    bool AtCounter = false;
    bool Active = false;
    bool Leaving = false;
    bool InWaitCycle = false;
    bool EatPending = false;
    bool CanAct = true;

private:
    void Leave();
    // x scale `facing` (-1 mirrored), from startX to the place in 3.5 s, bobbing.
    void WalkIn(float facing, float startX);
    // x scale `facing`, to exitX on the walking line in `seconds`, bobbing.
    void WalkOut(float facing, float exitX, float seconds);
    void PickLook();
    void PlayFigure(const char* animation);
    // The wait between two checkpoints for the current mood.
    float CheckpointWait() const;
    void WaitThen(float seconds, void (PeopleClass::*next)());
    void AfterHappyAct();
    void AfterHappyPause();
    std::string FigureFile() const;
};
