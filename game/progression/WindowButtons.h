// The touch patterns of the buttons of the game's windows: a plain button turns grey while held
// and runs its action on release (the press convention of GameControlButtons.h); a window's
// close button sinks, springs and runs its action on release (McAnimation::BtnClearState).
#pragma once

#include "engine/scene/ui/Button.h"

#include <functional>

namespace WindowButtons {

// On release the button sounds (when sound is set) and stays enabled or is disabled (so that a
// second tap cannot run the action twice), then the action runs.
void OnRelease(engine::ui::Button* button, bool sound, bool enabled, std::function<void()> action);
// The close button: on release it is disabled and the action runs.
void OnClose(engine::ui::Button* button, std::function<void()> action);

} // namespace WindowButtons
