// A story day reached as a player reaches it: the home screen loads the save with the story
// keys of the case, the start goes through GlobalDataSave into the real story scene, and taps
// go through the real touch dispatch.
#pragma once

#include "game/floor/FloorScenario.h"
#include "progression/ScenePlot.h"

#include <cstdio>
#include <utility>
#include <vector>

class PlotScenario : public FloorScenario {
protected:
    static constexpr int kStoryDay = 5;

    struct StoryKeys {
        int main = 0;
        std::vector<std::pair<int, int>> plans = {}; // story, saved plan
        int end = 0;
        int money = 1000;
        int language = 2;
    };

    static void writeStoryKeys(engine::UserDefault& store, const StoryKeys& keys) {
        store.setIntegerForKey(SaveKeys::kIntStoryMainIndex, keys.main);
        store.setIntegerForKey(SaveKeys::kIntStoryEndIndex, keys.end);
        store.setIntegerForKey(SaveKeys::kGameMoneyValue, keys.money);
        char key[64];
        for (const auto& [story, plan] : keys.plans) {
            std::snprintf(key, sizeof key, SaveKeys::kIntStorySavePlan, story);
            store.setIntegerForKey(key, plan);
        }
    }

    // The story scene of the keys; null when it does not come within 2 s of the start.
    ScenePlot* startStory(const StoryKeys& keys, std::function<void()> beforeStart = {}) {
        DayStart start;
        start.day = kStoryDay;
        start.editSave = [keys](engine::UserDefault& store) {
            writeStoryKeys(store, keys);
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, keys.language);
        };
        start.beforeStart = std::move(beforeStart);
        if (!openHome(start))
            return nullptr;
        // The last video ended long ago (the start of the game counts as its end): one may play.
        engine::UserDefault::getInstance().setIntegerForKey(SaveKeys::kGameTimeVideoWaitTime,
                                                            static_cast<int>(kStartTime) - 3600);
        GlobalDataSave::NewBeginGameScene(0);
        if (!advanceUntilLayer<ScenePlot>(2))
            return nullptr;
        plot_ = runningLayer<ScenePlot>();
        return plot_;
    }

    // Steps until the scene takes taps again (a line typed); false after maxSeconds.
    bool waitForInput(float maxSeconds = 5) {
        return harness().advanceUntil([this] { return plot_->InputEnabled; }, maxSeconds);
    }
    // A tap on the dialogue, away from every button.
    void tapDialogue() { harness().tap(1, engine::Vec2(300, 600)); }
    // Taps through every line until the last one is typed.
    bool readToEnd() {
        while (true) {
            if (!waitForInput())
                return false;
            if (plot_->LineIndex >= plot_->Chapter.LineCount)
                return true;
            tapDialogue();
        }
    }
    // Reads the chapter and waits for the ending buttons to have popped in.
    bool readToButtons() {
        if (!readToEnd())
            return false;
        harness().advance(1.2f);
        return plot_->EndButton[0] != nullptr;
    }
    void press(int button) { harness().tapNode(plot_->EndButton[button]); }
    // The day scene follows; false when it has not come within maxSeconds.
    bool reachDay(float maxSeconds) {
        if (!advanceUntilLayer<SceneGame>(maxSeconds))
            return false;
        game_ = runningLayer<SceneGame>();
        return true;
    }

    ScenePlot* plot_ = nullptr;
};
