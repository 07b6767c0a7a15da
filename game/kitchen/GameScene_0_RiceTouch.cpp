// The kitchen's touch routing: every beginning touch walks the fixed list of targets in order
// and goes to the first that takes it; a pressed target looks pressed until any touch ends.
#include "kitchen/GameScene_0_Rice.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Touch.h"
#include "floor/SceneGame.h"
#include "kitchen/KitchenPlaces.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlTouch.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

using namespace engine;
using namespace KitchenLayout;

namespace {

using FoodPlace = KitchenPlaces::FoodPlace;
using TapPlace = KitchenPlaces::TapPlace;

} // namespace

// The listener only forwards to the member handlers. It is bound to this layer's place in the
// scene graph and also kept in TouchListener, where the day scene and tests can reach it.
void GameScene_0_Rice::touchDispatcher() {
    TouchListener = EventListenerTouchAllAtOnce::create();
    TouchListener->onTouchesBegan = [this](const std::vector<Touch*>& t, Event* e) { onTouchesBegan(t, e); };
    TouchListener->onTouchesMoved = [this](const std::vector<Touch*>& t, Event* e) { onTouchesMoved(t, e); };
    TouchListener->onTouchesEnded = [this](const std::vector<Touch*>& t, Event* e) { onTouchesEnded(t, e); };
    TouchListener->onTouchesCancelled = [this](const std::vector<Touch*>& t, Event* e) {
        onTouchesCancelled(t, e);
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(TouchListener.get(),
                                                                                          this);
}

// Fingers that land together are dispatched one after another, so a flag set by the first is
// already seen by the second: two fingers on the same cooker give one tap.
void GameScene_0_Rice::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    for (Touch* touch : touches)
        DispatchTouchBegan(touch->getLocation());
}

// Dragging changes nothing; only where a touch begins and where it ends count.
void GameScene_0_Rice::onTouchesMoved(const std::vector<Touch*>&, Event*) {}

// Releasing is not tied to the finger that pressed. The first touch to end frees every held
// target, and further touches in the same call find no flags left.
void GameScene_0_Rice::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    for (Touch* touch : touches)
        AllFoodCancelled(touch->getLocation());
}

// A cancelled touch must release too, otherwise its flags would stay set and TakePress would
// refuse those targets until some other touch ended.
void GameScene_0_Rice::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
}

// A flag of kNoFlag marks a row that is never pressed: only the hit counts.
bool GameScene_0_Rice::TakePress(int flag, const Node* rect, const Vec2& point) {
    if ((flag != KitchenPlaces::kNoFlag && PressFlag[flag]) || !GameControl::BoolRectTouch(rect, point))
        return false;
    if (flag != KitchenPlaces::kNoFlag)
        PressFlag[flag] = true;
    return true;
}

// The stations, piles and vessels first, each to the first that takes the touch; then the places
// that hold finished dishes; a touch nothing took may be one tap of a series that throws food
// away.
void GameScene_0_Rice::DispatchTouchBegan(const Vec2& p) {
    for (const TapPlace& place : KitchenPlaces::Taps()) {
        const bool gated = place.gate != KitchenPlaces::kUngated;
        if (gated && !TeachTouchStep(place.gate))
            continue;
        if (!TakePress(place.flag, KitchenPlaces::Rect(*this, place), p) || !place.tap(*this))
            continue;
        if (gated)
            AddTeachStep();
        return;
    }
    if (ServeFromFoodPlaces(p))
        return;
    if (TeachTouchStep(TeachTrash))
        TrashClickDelete(p);
}

// A held dish looks pressed and, when a customer wants it, flies to the most hurried one. A gated
// place asks the tutorial once for all its slots.
bool GameScene_0_Rice::ServeFromFoodPlaces(const Vec2& p) {
    for (RiceTableType type : KitchenPlaces::ServeOrder()) {
        const FoodPlace& place = *KitchenPlaces::OfType(type);
        const bool gated = place.gate != KitchenPlaces::kUngated;
        if (gated && !TeachTouchStep(place.gate))
            continue;
        for (int i = 0; i < place.places(*this); ++i) {
            const int dish = ClickNeedPeoplKind(type, p, i);
            const int flag = place.firstFlag + i;
            if (dish == -1 || PressFlag[flag])
                continue;
            PressFlag[flag] = true;
            McAnimation::ActFoodBtnDown(KitchenPlaces::Picture(*this, place, i), place.home(*this, i).scale);
            if (ServeDish(dish, place.source, place.indexed ? i : dish)) {
                if (gated)
                    AddTeachStep();
                if (place.endsTouch)
                    return true;
            } else if (place.unwanted && place.unwanted(*this)) {
                return true;
            }
        }
    }
    return false;
}

bool GameScene_0_Rice::ServeDish(int dish, int source, int index) {
    if (!Game || !Game->BoolPeopleNeedFood(dish))
        return false;
    PeopleMoveFood(Game->PostPeopleShortTimeFood(dish), source, index);
    McAudio::playEffect(McAudio::kMoveFood);
    return true;
}

// Every press ends: stations, piles and vessels turn white again; movable things settle at home,
// or go back there when the touch ended outside them.
void GameScene_0_Rice::AllFoodCancelled(const Vec2& location) {
    for (int flag = 0; flag < kPressTargets; ++flag) {
        if (!PressFlag[flag])
            continue;
        PressFlag[flag] = false;
        ReleasePress(flag, location);
    }
}

void GameScene_0_Rice::ReleasePress(int flag, const Vec2& location) {
    for (const TapPlace& place : KitchenPlaces::Taps()) {
        if (place.flag == flag) {
            GameControl::SetGoodsColourGray(KitchenPlaces::Picture(*this, place), false);
            return;
        }
    }
    for (const FoodPlace& place : KitchenPlaces::Foods()) {
        const int i = flag - place.firstFlag;
        const int owned = place.indexed ? KitchenPlaces::kIndexedPlaces : 1;
        if (place.firstFlag == KitchenPlaces::kNoFlag || i < 0 || i >= owned)
            continue;
        const KitchenPlaces::Home home = place.home(*this, i);
        ParentGoodsTouchEndRunAct(location, KitchenPlaces::Rect(*this, place, i),
                                  KitchenPlaces::Picture(*this, place, i), home.pos, home.scale);
        return;
    }
}
