// The press convention of every button of the game, in one place: grey while the finger holds
// the button (and while it moves over it), white when it leaves or the touch is cancelled. A
// handler calls it first and runs its action only on the ended touch.
#pragma once

#include "engine/scene/ui/Widget.h"

namespace GameControl {

// The look for the touch phase; true when the touch ended on the button and the action runs
// (the caller restores the look there, after its ended step).
bool ButtonPressFollow(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type);

} // namespace GameControl
