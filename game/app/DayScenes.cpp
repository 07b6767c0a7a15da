/*
 * Passes GlobalDataSave two scene makers by position: ScenePlot's first, SceneGame's second.
 */
#include "app/DayScenes.h"

#include "data/GlobalDataSave.h"
#include "floor/SceneGame.h"
#include "progression/ScenePlot.h"

void RegisterDayScenes() {
    GlobalDataSave::SetNextDayScenes({[] { return ScenePlot::scene(); }, [] { return SceneGame::scene(); }});
}
