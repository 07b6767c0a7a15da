/*
 * Maps a button's touch phases to its grey or white look and returns true on the ended touch
 * alone, when the colour is left as it was for the handler to restore.
 */
#include "ui/ButtonPress.h"

#include "ui/GameControlButtons.h"

using engine::ui::Widget;

bool GameControl::ButtonPressFollow(Widget* button, Widget::TouchEventType type) {
    switch (type) {
    case Widget::TouchEventType::BEGAN:
        ButtonChangeColourTextPost(true, button);
        return false;
    case Widget::TouchEventType::MOVED:
        ButtonFollowTouch(button);
        return false;
    case Widget::TouchEventType::CANCELED:
        ButtonChangeColourTextPost(false, button);
        return false;
    case Widget::TouchEventType::ENDED:
        return true;
    }
    return false;
}
