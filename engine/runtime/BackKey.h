// The system's back action (Android's back button, Escape on the desktop). The game sets one
// handler; the platform calls dispatchBackKey on the main thread when the key goes down.
#pragma once

#include <functional>

namespace engine {

void setBackKeyHandler(std::function<void()> handler);
// Runs the handler, if there is one; false when none is set.
bool dispatchBackKey();

} // namespace engine
