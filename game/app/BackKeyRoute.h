// What the back key (Android's back button, Escape on the desktop) does in the game: it closes
// the top-most window on screen as that window's close button would (settings, pause, upgrade
// screen, shop, menu card); with no window open in a working day it opens the pause window, as
// the pause button does. Elsewhere (the home screen alone, a story, the results, a scene change,
// a payment in progress) it does nothing. GameApplication installs it at launch.
#pragma once

namespace BackKeyRoute {

void Press();

} // namespace BackKeyRoute
