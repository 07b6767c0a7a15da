// A working day reached as a player reaches it: the install starts (its cutscene seen), the
// home screen loads the save, and the start of the day goes through GlobalDataSave into the
// real day scene. A test can change the save first and the day's records before the start.
#pragma once

#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "floor/PeopleClass.h"
#include "floor/PeopleNeedFood.h"
#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameStatus.h"
#include "support/GameScenario.h"
#include "support/SaveSetup.h"

#include "engine/platform/Image.h"
#include "engine/runtime/Director.h"
#include "support/RenderCapture.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

class FloorScenario : public GameScenario {
protected:
    static constexpr int kOrdinaryDay = 4;

    struct DayStart {
        int day = kOrdinaryDay;
        unsigned seed = 1;
        engine::Size frameSize = kDefaultFrameSize;
        // Every decoration's effect value 0: a 20 s day, 4 s between arrivals, patience 16.
        bool baseDay = true;
        // Every level 9: every order has three dishes.
        bool fullOrders = false;
        std::function<void(engine::UserDefault&)> editSave;
        std::function<void()> beforeStart; // after the home screen has loaded the save
    };

    // Launches the install of `start` up to its loaded home screen, with the day's records set.
    bool openHome(const DayStart& start) {
        editSave([&start](engine::UserDefault& store) {
            testing_support::WriteReturningPlayer(store, start.day);
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, 2);
            if (start.fullOrders)
                setAllLevels(store, 9);
            if (start.editSave)
                start.editSave(store);
        });
        launch(start.frameSize);
        if (!advanceUntilLayer<SceneLoadingData>(10))
            return false;
        if (start.baseDay)
            for (int& value : DataGoodsInfo.DecorValue)
                value = 0;
        if (start.beforeStart)
            start.beforeStart();
        std::srand(start.seed);
        return true;
    }

    SceneGame* startDay(const DayStart& start) {
        if (!openHome(start))
            return nullptr;
        GlobalDataSave::NewBeginGameScene(0);
        // The day's timers run from the next frame on, while the fade still shows the home.
        dayStart_ = harness().elapsedSeconds();
        if (!advanceUntilLayer<SceneGame>(2))
            return nullptr;
        game_ = runningLayer<SceneGame>();
        return game_;
    }
    SceneGame* startDay() { return startDay(DayStart{}); }

    static void setAllLevels(engine::UserDefault& store, int level) {
        testing_support::WriteItemLevels(store, level, level);
    }

    // Seconds the day has run.
    double daySeconds() { return harness().elapsedSeconds() - dayStart_; }
    // Steps until the day has run `seconds` (nothing when it already has).
    void advanceToDaySecond(double seconds) {
        const double left = seconds - daySeconds();
        if (left > 0)
            harness().advance(static_cast<float>(left));
    }
    PeopleNeedFood* need(int slot) const { return game_->PeopleNeed[slot]; }
    PeopleClass* customer(int slot) const { return game_->PeopleSlot[slot]; }

    // Steps until the slot's order takes dishes; false when maxSeconds pass first.
    bool waitForOrder(int slot, float maxSeconds) {
        return harness().advanceUntil([this, slot] { return need(slot) && need(slot)->AcceptFood; },
                                      maxSeconds);
    }
    // Steps until the slot's patience countdown has begun.
    bool waitForCountdown(int slot, float maxSeconds) {
        return harness().advanceUntil(
            [this, slot] { return need(slot) && need(slot)->isScheduled(PeopleNeedFood::kTickKey); },
            maxSeconds);
    }
    // The first open dish of the slot's order, -1 when none.
    int openDish(int slot) const {
        if (!need(slot) || !need(slot)->NeedMenu)
            return -1;
        for (int dish : need(slot)->NeedMenu->FoodId)
            if (dish != -1)
                return dish;
        return -1;
    }
    // Serves the slot's first open dish through the day scene; the position it returned.
    engine::Vec2 serveOpenDish(int slot) { return game_->PostPeopleShortTimeFood(openDish(slot)); }

    // With SELVARINE_SHOTS set to a folder, the running scene as the player sees it, drawn by
    // the software renderer into <folder>/<name>.png (for looking at, not for asserting).
    static void shoot(const char* name) {
        const char* folder = std::getenv("SELVARINE_SHOTS");
        if (!folder)
            return;
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::Image image =
            testing_support::renderNode(engine::Director::getInstance()->getRunningScene(),
                                        static_cast<int>(visible.width), static_cast<int>(visible.height));
        image.savePng(std::string(folder) + "/" + name + ".png");
    }

    SceneGame* game_ = nullptr;
    double dayStart_ = 0;
};
