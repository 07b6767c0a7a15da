#include "app/DayScenes.h"

#include "data/GlobalDataSave.h"
#include "floor/SceneGame.h"

void RegisterDayScenes() {
    // No story scene yet: a story day opens on its working day, with the day's values reset as
    // the story scene would.
    auto storyDay = [] {
        GlobalDataSave::NewGameInitValue();
        return SceneGame::scene();
    };
    GlobalDataSave::SetNextDayScenes({storyDay, [] { return SceneGame::scene(); }});
}
