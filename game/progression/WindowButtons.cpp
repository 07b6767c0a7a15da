/*
 * Turns the raw touch phases of a window button into one action per ended touch. Each function
 * captures the button pointer and keeps its own copy of the action inside the listener, so the
 * caller's function object need not outlive the call.
 */
#include "progression/WindowButtons.h"

#include "ui/GameControlButtons.h"
#include "ui/McAnimation.h"

using engine::Ref;
using engine::ui::Button;
using engine::ui::Widget;

void WindowButtons::OnRelease(Button* button, bool sound, bool enabled, std::function<void()> action) {
    if (!button)
        return;
    button->addTouchEventListener([=, action = std::move(action)](Ref*, Widget::TouchEventType type) {
        if (!GameControl::FollowPressConvention(button, type))
            return;
        // The enabled state and the white colour are set before the action runs, so whatever the
        // action changes on the button is not overwritten afterwards.
        GameControl::BtnEndedSetParameter(button, sound, enabled);
        GameControl::ButtonChangeColourTextPost(false, button);
        action();
    });
}

void WindowButtons::OnClose(Button* button, std::function<void()> action) {
    if (!button)
        return;
    button->addTouchEventListener([button, action = std::move(action)](Ref*, Widget::TouchEventType type) {
        switch (type) {
        case Widget::TouchEventType::BEGAN:
            McAnimation::BtnClearState(button, McAnimation::BtnClear_Down);
            break;
        // Dragging leaves the look alone here, whereas in OnRelease the colour follows the finger.
        case Widget::TouchEventType::MOVED:
            break;
        case Widget::TouchEventType::CANCELED:
            McAnimation::BtnClearState(button, McAnimation::BtnClear_Cancel);
            break;
        case Widget::TouchEventType::ENDED:
            McAnimation::BtnClearState(button, McAnimation::BtnClear_Up);
            action();
            break;
        }
    });
}
