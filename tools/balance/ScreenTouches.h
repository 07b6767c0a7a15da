// ScreenTouches: a finger on the headless game's screen. Taps and drags go through the
// director's input queue and the real touch dispatch, as a person's would; a press waits only
// until the button takes touches and until the screen shows that it acted, never a fixed time.
#pragma once

#include "HeadlessGame.h"

#include "engine/base/Math.h"

#include <functional>

namespace engine {
class Node;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace engine

class ScreenTouches {
public:
    static constexpr int kFinger = 1;
    // Presses that do not act are tried again this often before the run gives up.
    static constexpr int kPressAttempts = 3;
    // How long a button may take to come on screen, and the screen to answer a press.
    static constexpr float kReadySeconds = 5;
    static constexpr float kAnswerSeconds = 1;
    // A finger held still this long before it lifts leaves the list where it was dragged.
    static constexpr int kHoldFrames = 8;
    static constexpr float kSettleSeconds = 3;

    explicit ScreenTouches(HeadlessGame& game) : game_(game) {}

    // Whether a tap at the button's centre reaches it now: no scene change running, the button
    // enabled, shown with all its parents, and its centre inside every list around it.
    static bool takesTouches(const engine::ui::Button* button);

    // Down and up at one place, delivered in the next frame (stepped here).
    bool tap(engine::Vec2 at);
    // Taps the button once it takes touches until answered() holds; false when it never comes
    // on screen or never answers.
    bool press(const engine::ui::Button* button, const std::function<bool()>& answered);
    // Taps a place on the screen until answered() holds.
    bool pressAt(engine::Vec2 at, const std::function<bool()>& answered);
    // Steps until the node runs no action any more (an opening animation has ended).
    bool settle(const engine::Node& node);
    // Puts a finger down at `from`, moves it by `by`, holds it still, lifts it and waits for
    // the list to come to rest.
    bool drag(const engine::ui::ScrollView& list, engine::Vec2 from, engine::Vec2 by);

private:
    HeadlessGame& game_;
};
