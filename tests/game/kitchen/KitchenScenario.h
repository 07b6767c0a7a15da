// The kitchen in the real day scene: the game launched headless to its home screen (which
// loads the save into the records), the day's records set by the test, then the real day scene
// run. Touches go through the real dispatch at the screen centres of the kitchen's own touch
// rectangles.
#pragma once

#include "CookStatePrint.h"
#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/runtime/Director.h"
#include "floor/SceneGame.h"
#include "kitchen/GameScene_0_Rice.h"
#include "support/GameScenario.h"
#include "ui/McAudio.h"

#include <functional>

class KitchenScenario : public GameScenario {
protected:
    static constexpr engine::Size kScreen{1280, 720};
    static constexpr float kFrame = HeadlessHarness::kFrameSeconds;
    static constexpr int kLongDayDecorValue = 400;

    // Every station open, known times, restaurant level and tiers as given.
    static void everyStationOpen(int restaurantLevel, int tier) {
        DataStructGameScene.DayNum = 5;
        DataStructGameScene.BuffKind = -1;
        DataGoodsInfo.RestaurantLevel = restaurantLevel;
        for (int food = 0; food < kFoodCount; ++food) {
            DataGoodsInfo.FoodsOpen[food] = true;
            SceneGoodsInfoData.FoodsTextureLv[food] = tier;
        }
        const int sums[kKitCount] = {3, 3, 3, 3, 3, 3, 3, 3};
        for (int kit = 0; kit < kKitCount; ++kit) {
            SceneGoodsInfoData.KitsTextureLv[kit] = tier;
            DataGoodsInfo.KitsInfo[kit].KitsSum = sums[kit];
            DataGoodsInfo.KitsInfo[kit].KitsKeepTime = 8;
            DataGoodsInfo.KitsCookTime[kit] = 4;
        }
        for (int decor = 0; decor < kDecorCount; ++decor) {
            SceneGoodsInfoData.DecorLevel[decor] = tier * 3 + 1;
            SceneGoodsInfoData.DecorTextureLv[decor] = tier;
        }
        // A long day (about five minutes), so that no test sees the day close under it.
        DataGoodsInfo.DecorValue[0] = DataGoodsInfo.DecorValue[1] = kLongDayDecorValue;
        SceneGoodsInfoData.ToolOwned[0] = SceneGoodsInfoData.ToolOwned[1] = false;
    }

    // Launches to the home screen, lets the test set the day, then runs the day scene.
    void startDay(const std::function<void()>& setDay) {
        editSave([](engine::UserDefault& store) { store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false); });
        launch(kScreen);
        ASSERT_TRUE(advanceUntilLayer<SceneLoadingData>(10));
        setDay();
        engine::Director::getInstance()->replaceScene(SceneGame::scene());
        ASSERT_TRUE(advanceUntilLayer<SceneGame>(1));
        kitchen_ = runningLayer<SceneGame>()->KitchenLayer;
        ASSERT_NE(kitchen_, nullptr);
    }

    GameScene_0_Rice& kitchen() { return *kitchen_; }
    void tap(const engine::Node* rect, int finger = 1) {
        ASSERT_NE(rect, nullptr);
        harness().tap(finger, rect->getWorldCenter());
    }
    // Seconds of simulated time until done holds (at most limit), from now.
    float secondsUntil(const std::function<bool()>& done, float limit) {
        const double start = harness().elapsedSeconds();
        EXPECT_TRUE(harness().advanceUntil(done, limit));
        return static_cast<float>(harness().elapsedSeconds() - start);
    }
    size_t played(int sound) { return audio().count("playEffect " + McAudio::EffectPath(sound)); }

    GameScene_0_Rice* kitchen_ = nullptr;
};
