// The scenes a day opens with, plugged into the game data at every launch (after the one reset
// of the globals): the day scene, and on a story day the story scene.
#pragma once

void RegisterDayScenes();
