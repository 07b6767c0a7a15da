/*
 * Runs one customer from walking in to walking out as a chain of timed callbacks on Holder, while
 * Figure carries the animation and the bob. The mood cycle starts in SetPeopleNormalMood and
 * passes three checkpoints before it starts again. Mood and EatPending hold what has been asked
 * for, and the checkpoints turn them into a happy act or a departure. Leaving ends in
 * Game->DeletePeople, and the object can take a new customer once its own DeletePeople has set
 * IsFree.
 */
#include "floor/PeopleClass.h"

#include "engine/action/Actions.h"
#include "floor/SceneGame.h"
#include "kitchen/FrameName.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlStudio.h"
#include "ui/McAudio.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// One bob moves by -12, -3, +3 and +12, so it ends at its starting height; with the rest it lasts
// about 0.61 s.
constexpr float kBobDown = -12;
constexpr float kBobDip = -3;
constexpr float kBobDownSeconds = 0.17f;
constexpr float kBobDipSeconds = 0.07083334f;
constexpr float kBobRest = 0.1275f;
constexpr float kOtherMoodAct = 1.0f;
constexpr float kOtherMoodWait = 0.5f;

} // namespace

PeopleClass* PeopleClass::create(SceneGame* game) {
    return makeAutoreleased<PeopleClass>(game);
}

bool PeopleClass::init(SceneGame* game) {
    if (!game || !Layer::init())
        return false;
    Game = game;
    return true;
}

bool PeopleClass::IsLeavingMood(int mood) {
    return mood == kMoodLeaveUnserved || mood == kMoodLeaveServed || mood == kMoodLeaveOther;
}

std::string PeopleClass::FigureFile() const {
    return FrameName(kFigureFile, LookId);
}

// Returns false and changes nothing while a customer is still in use or when slot or place is out
// of range, since both later index the place tables and the game's per-slot arrays.
bool PeopleClass::CreatePeopleEnter(int slot, int place) {
    if (!IsFree || slot < 0 || slot >= SceneGame::kSlotCount || place < 0 || place >= SceneGame::kPlaceCount)
        return false;
    PlaceId = place;
    SlotId = slot;
    InWaitCycle = false;
    Mood = kMoodNormal;
    Active = true;
    EatPending = false;
    CanAct = true;
    AtCounter = false;
    Holder = GameControl::CreateSprite(GameControl::kFallbackPicture, this, 0, Vec2(), 1.0f, kCentre);
    PickLook();
    Figure = GameControl::ReturnStudioNode(FigureFile(), kFigurePosition);
    // A missing figure is tolerated: the walk and the mood timing run on Holder, so the customer
    // still goes through the whole visit.
    if (Figure) {
        Holder->addChild(Figure, kFigureZOrder);
        GameControl::StudioNodePlay(FigureFile(), Figure, "static_normal", false);
    }
    Leaving = false;
    const bool fromRight = std::rand() % 2 == 1;
    IsFree = false;
    if (fromRight)
        RightMoveToEnter();
    else
        LeftMoveToEnter();
    return true;
}

// A look none of the three slots used last: the customers on the floor never share a look,
// and a slot never repeats its previous one.
void PeopleClass::PickLook() {
    int look = 0;
    const int* used = Game->PeopleLookId;
    // Up to three looks are barred at once, so kLookCount must be at least 4 or this loop could
    // run forever.
    do {
        look = std::rand() % kLookCount;
    } while (look == used[0] || look == used[1] || look == used[2]);
    Game->PeopleLookId[SlotId] = look;
    LookId = look;
}

void PeopleClass::LeftMoveToEnter() {
    WalkIn(-1, kLeftEntryX[PlaceId]); // mirrored: facing right
}

void PeopleClass::RightMoveToEnter() {
    WalkIn(1, kRightEntryX[PlaceId]);
}

void PeopleClass::WalkIn(float facing, float startX) {
    Holder->setScaleX(facing);
    Holder->setPosition(Vec2(startX, kWalkLineY));
    const Vec2 place(static_cast<float>(kPlaceX[PlaceId]), kWalkLineY - kPlaceOffsetY[PlaceId]);
    Holder->runAction(Sequence::create(MoveTo::create(kEntrySeconds, place),
                                       CallFunc::create([this] { MoveEndSetNpdeLozer(); }),
                                       CallFunc::create([this] { MoveEndNeedShow(); })));
    RunPeopleMoveAct();
}

// The bob moves Figure relative to Holder, so it adds to the walk without disturbing it. It
// restarts itself after each round until AtCounter is set.
void PeopleClass::RunPeopleMoveAct() {
    if (!Figure)
        return;
    Figure->runAction(Sequence::create(MoveBy::create(kBobDownSeconds, Vec2(0, kBobDown)),
                                       MoveBy::create(kBobDipSeconds, Vec2(0, kBobDip)),
                                       MoveBy::create(kBobDipSeconds, Vec2(0, -kBobDip)),
                                       MoveBy::create(kBobDownSeconds, Vec2(0, -kBobDown)),
                                       DelayTime::create(kBobRest), CallFunc::create([this] {
                                           if (!AtCounter)
                                               RunPeopleMoveAct();
                                       })));
}

void PeopleClass::MoveEndSetNpdeLozer() {
    Game->SetPeopleNodeZoder(SlotId, SceneGame::kPeopleAtCounterZOrder);
}

void PeopleClass::MoveEndNeedShow() {
    Holder->setScaleX(1);
    AtCounter = true;
    // The mood act about to play stops the bob wherever it is: stand the figure straight.
    if (Figure)
        Figure->setPosition(kFigurePosition);
    Game->PeopleShowNeedFood(SlotId, PlaceId);
}

void PeopleClass::SetPeopleActMoodId(int mood) {
    // A leaving mood is final until CreatePeopleEnter resets it, so a later mood change cannot
    // keep a departing customer.
    if (!IsLeavingMood(Mood))
        Mood = mood;
}

void PeopleClass::PlayFigure(const char* animation) {
    if (Figure)
        GameControl::StudioNodePlay(FigureFile(), Figure, animation, false);
}

// Starts one round of the cycle and books the first checkpoint for the end of the mood's
// animation. Leave clears Active, so a customer who goes here books nothing more.
void PeopleClass::SetPeopleNormalMood() {
    float act = kOtherMoodAct;
    if (Mood == kMoodNormal) {
        PlayFigure("normal");
        act = kNormalActEnd / kFramesPerSecond;
    } else if (Mood == kMoodAngry) {
        PlayFigure("angry");
        if (Game->GetPlayPeopleSound())
            McAudio::playPeopleEffect(LookId, false);
        act = kAngryActEnd / kFramesPerSecond;
    } else if (IsLeavingMood(Mood)) {
        Leave();
    }
    if (Active)
        WaitThen(act, &PeopleClass::BoolPlayPeopleHappy);
}

// Half of the frames left after the mood's act. The cycle waits this long twice, so act and waits
// together last kWaitCycleEnd frames; other moods take 1 + 0.5 + 0.5 = 2 s.
float PeopleClass::CheckpointWait() const {
    if (Mood == kMoodNormal)
        return (kWaitCycleEnd - kNormalActEnd) / (2 * kFramesPerSecond);
    if (Mood == kMoodAngry)
        return (kWaitCycleEnd - kAngryActEnd) / (2 * kFramesPerSecond);
    return kOtherMoodWait;
}

// The wait runs on Holder, so stopping Holder's actions in WalkOut or DeletePeople also cancels
// the pending step.
void PeopleClass::WaitThen(float seconds, void (PeopleClass::*next)()) {
    Holder->runAction(
        Sequence::create(DelayTime::create(seconds), CallFunc::create([this, next] { (this->*next)(); })));
}

void PeopleClass::BoolPlayPeopleHappy() {
    if (!Active)
        return;
    if (IsLeavingMood(Mood)) {
        // A happy act is still playing, so its own callbacks decide about leaving.
        if (!CanAct) {
            InWaitCycle = true;
        } else if (!EatPending) {
            Leave();
        } else {
            // Must be set before the call, which would otherwise only queue the act again.
            InWaitCycle = true;
            PeopleEatPlayHappyAct();
        }
        return;
    }
    InWaitCycle = true;
    if (!CanAct)
        return;
    if (EatPending)
        PeopleEatPlayHappyAct();
    else
        WaitThen(CheckpointWait(), &PeopleClass::BoolPlayPeopleWaitAct);
}

void PeopleClass::BoolPlayPeopleWaitAct() {
    if (!Active || !CanAct)
        return;
    if (IsLeavingMood(Mood) && !EatPending)
        Leave();
    else if (EatPending)
        PeopleEatPlayHappyAct();
    else
        WaitThen(CheckpointWait(), &PeopleClass::BoolPlayPeopleEndAct);
}

void PeopleClass::BoolPlayPeopleEndAct() {
    if (!Active || !CanAct)
        return;
    if (IsLeavingMood(Mood) && !EatPending) {
        Leave();
    } else if (EatPending) {
        PeopleEatPlayHappyAct();
    } else {
        // Closes the waiting part, so food served during the next mood animation is held in
        // EatPending until that animation has ended.
        InWaitCycle = false;
        SetPeopleNormalMood();
    }
}

// Plays at once only during the waiting part of the cycle; otherwise the request is remembered for
// the next checkpoint. CanAct stays false during the act, so checkpoints that fall due meanwhile
// book nothing.
void PeopleClass::PeopleEatPlayHappyAct() {
    if (!InWaitCycle || !CanAct || !Active) {
        EatPending = true;
        return;
    }
    CanAct = false;
    PlayFigure("happy");
    if (Game->GetPlayPeopleSound())
        McAudio::playPeopleEffect(LookId, true);
    Holder->runAction(
        Sequence::create(DelayTime::create(kHappyActSeconds), CallFunc::create([this] { AfterHappyAct(); }),
                         DelayTime::create(kAfterHappyAct), CallFunc::create([this] { AfterHappyPause(); })));
}

void PeopleClass::AfterHappyAct() {
    // Also clears requests made during the act, so they do not lead to a second one.
    EatPending = false;
    CanAct = true;
    // While PeopleNeed is still set for the slot, a leaving customer stays until AfterHappyPause.
    // Leaving here stops Holder's actions and with them that later step.
    if (Active && IsLeavingMood(Mood) && !Game->PeopleNeed[SlotId])
        Leave();
}

void PeopleClass::AfterHappyPause() {
    if (!Active || !CanAct)
        return;
    if (IsLeavingMood(Mood))
        Leave();
    else if (EatPending)
        PeopleEatPlayHappyAct();
    else
        SetPeopleNormalMood();
}

void PeopleClass::Leave() {
    Active = false;
    // Several callbacks can end up here; the flag lets only the first start a walk out.
    if (Leaving)
        return;
    Leaving = true;
    Game->SetPeopleNodeZoder(SlotId, SceneGame::kPeopleZOrder);
    if (std::rand() % 2 == 1)
        RightMoveToLeave();
    else
        LeftMoveToLeave();
}

void PeopleClass::LeftMoveToLeave() {
    const float x = Holder->getPositionX();
    // Time is distance over speed, so the pace does not depend on the place being left.
    WalkOut(1, kLeftExitX, (x + kLeftExitLead) / kLeaveSpeed);
}

void PeopleClass::RightMoveToLeave() {
    const float x = Holder->getPositionX();
    WalkOut(-1, kRightExitX, (kRightExitX - x) / kLeaveSpeed);
}

void PeopleClass::WalkOut(float facing, float exitX, float seconds) {
    Holder->setScaleX(facing);
    Holder->stopAllActions();
    Holder->runAction(Sequence::create(MoveTo::create(seconds, Vec2(exitX, kWalkLineY)),
                                       CallFunc::create([this] { MoveEndDeletePeople(); })));
    // Must be cleared before the bob starts, or it would stop after one round.
    AtCounter = false;
    RunPeopleMoveAct();
}

void PeopleClass::MoveEndDeletePeople() {
    Holder->stopAllActions();
    Game->DeletePeople(SlotId, PlaceId);
}

// Stops Figure before its parent drops it, then clears both pointers, so a repeated call skips the
// removal. Setting IsFree lets CreatePeopleEnter accept this object again.
void PeopleClass::DeletePeople() {
    Active = false;
    if (Holder) {
        Holder->stopAllActions();
        if (Figure)
            Figure->stopAllActions();
        Holder->removeAllChildren();
        Holder->removeFromParent();
    }
    Holder = nullptr;
    Figure = nullptr;
    IsFree = true;
}
