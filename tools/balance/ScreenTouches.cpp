/*
 * Queues finger events with the director and steps the game so that they take effect. tap() spends
 * one frame on a touch; press() and pressAt() put a wait before it and a check of the screen after
 * it, and drag() spreads its events over several frames.
 */
#include "ScreenTouches.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/ui/Button.h"
#include "engine/scene/ui/ScrollView.h"

using namespace engine;

bool ScreenTouches::takesTouches(const ui::Button* button) {
    return button && !Director::getInstance()->isTransitioning() && button->isEnabled() &&
           button->isTouchEnabled() && button->isVisibleInTree() && button->hitTest(button->getWorldCenter());
}

bool ScreenTouches::tap(Vec2 at) {
    Director* director = Director::getInstance();
    director->queueTouchEvent(TouchPhase::Began, {{kFinger, at}});
    director->queueTouchEvent(TouchPhase::Ended, {{kFinger, at}});
    return game_.step();
}

bool ScreenTouches::press(const ui::Button* button, const std::function<bool()>& answered) {
    // At most 3 rounds. A button that never becomes ready ends the press at once; only a tap
    // without an answer is repeated, so answered() must turn true on any effect, or the next tap
    // could act a second time.
    for (int attempt = 0; attempt < kPressAttempts; ++attempt) {
        if (!game_.stepUntil([button] { return takesTouches(button); }, kReadySeconds))
            return false;
        // The centre is read anew in each round, so a button that has moved is tapped where it
        // stands now.
        if (tap(button->getWorldCenter()) && game_.stepUntil(answered, kAnswerSeconds))
            return true;
    }
    return false;
}

bool ScreenTouches::pressAt(Vec2 at, const std::function<bool()>& answered) {
    for (int attempt = 0; attempt < kPressAttempts; ++attempt) {
        // There is no button to ask here, so a running scene change is all it can wait for.
        if (!game_.stepUntil([] { return !Director::getInstance()->isTransitioning(); }, kReadySeconds))
            return false;
        if (tap(at) && game_.stepUntil(answered, kAnswerSeconds))
            return true;
    }
    return false;
}

bool ScreenTouches::drag(const ui::ScrollView& list, Vec2 from, Vec2 by) {
    Director* director = Director::getInstance();
    director->queueTouchEvent(TouchPhase::Began, {{kFinger, from}});
    director->queueTouchEvent(TouchPhase::Moved, {{kFinger, from + by}});
    for (int frame = 0; frame < kHoldFrames; ++frame)
        if (!game_.step())
            return false;
    director->queueTouchEvent(TouchPhase::Ended, {{kFinger, from + by}});
    return game_.step() && game_.stepUntil([&list] { return !list.isScrolling(); }, kSettleSeconds);
}

bool ScreenTouches::settle(const Node& node) {
    return game_.stepUntil([&node] { return node.getNumberOfRunningActions() == 0; }, kSettleSeconds);
}
