// A new install's first three days, played by the scripted player from the home screen's start
// button through the opening story, the story days' dialogues and the tutorial to the results.
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "engine/platform/UserDefault.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "player/ScriptedPlayer.h"
#include "progression/ScenePlot.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

namespace {

class FirstDays : public GameScenario {};

TEST_F(FirstDays, ANewPlayerPlaysTheStoryDaysAndTheTutorialToTheResults) {
    constexpr float kMaxSecondsPerDay = 600;
    std::srand(5);
    for (int day = 1; day <= 3; ++day) {
        launch({1560, 720}); // each day from a fresh start of the same install
        ScriptedPlayer player(ScriptedPlayer::Policy::Good, static_cast<unsigned>(day));
        bool sawStory = false, sawTutorial = false, tutorialEnded = false;
        const bool done = harness().advanceUntil(
            [&] {
                player.beforeFrame();
                sawStory |= runningLayer<ScenePlot>() != nullptr;
                if (const SceneGame* game = runningLayer<SceneGame>()) {
                    sawTutorial |= game->TeachRunning;
                    tutorialEnded |= sawTutorial && !game->TeachRunning;
                }
                return player.reachedResults();
            },
            kMaxSecondsPerDay);
        ASSERT_TRUE(done) << "day " << day << " never reached its results";
        EXPECT_EQ(sawStory, GlobalDataSave::BoolStoryDay(day)) << "day " << day;
        EXPECT_TRUE(sawTutorial) << "day " << day;
        EXPECT_TRUE(tutorialEnded) << "day " << day << ": the tutorial let the day go on";
        // The results close the day before any press: the next start opens the next day.
        EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameTimeDayInt, 0), day + 1);
        EXPECT_GE(SceneGoodsInfoData.MoneyValue, 0);
        quit();
    }
}

} // namespace
