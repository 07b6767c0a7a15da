// The ground of the between-days tests: an install that has seen its cutscene, with a save
// prepared as earlier days left it, started through the real launch to the home screen. From
// there a test opens the upgrade screen with the home's upgrade button, or closes a day by
// building the results with the day's totals in the records, as the day scene leaves them.
#pragma once

#include "app/SceneLoadingData.h"
#include "data/GameRecords.h"
#include "data/MoneySum.h"
#include "data/SaveKeys.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "floor/SceneGameOver.h"
#include "progression/GoodsUpLayer.h"
#include "support/GameScenario.h"
#include "support/RecordingHost.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class BetweenDays : public GameScenario {
public:
    using SaveEdit = std::function<void(engine::UserDefault&)>;

protected:
    struct DayTotals {
        int income = 0;
        int storyMoney = 0;
        int trashLoss = 0;
        int leaveLoss = 0;
        int storyId = -1;
        bool buffGood = true;
        int64_t sum() const { return int64_t{income} + storyMoney + trashLoss + leaveLoss; }
    };
    void SetUp() override {
        GameScenario::SetUp();
        host_ = &RecordingHost::install();
    }

    // Launches an install with this money on this day in the language, plus the edit, and
    // waits for the home screen with its buttons up.
    SceneLoadingData* goHome(int money, int day, const SaveEdit& edit = {}, int language = 2) {
        editSave([=](engine::UserDefault& store) {
            store.setBoolForKey(SaveKeys::kBoolGamePlayCg, false);
            store.setBoolForKey(SaveKeys::kSelvarineSaveData, true);
            store.setIntegerForKey(SaveKeys::kIntSaveUpVersionsId, 1);
            store.setIntegerForKey(SaveKeys::kIntSettingLanguage, language);
            store.setIntegerForKey(SaveKeys::kGameMoneyValue, money);
            store.setIntegerForKey(SaveKeys::kGameTimeDayInt, day);
            if (edit)
                edit(store);
        });
        launch();
        if (!advanceUntilLayer<SceneLoadingData>(8))
            return nullptr;
        harness().advance(1.5f);
        return runningLayer<SceneLoadingData>();
    }

    // The home's upgrade button, then the window's opening.
    GoodsUpLayer* openUpgrades(SceneLoadingData* home) {
        if (!home)
            return nullptr;
        harness().tapNode(home->upgradeButton());
        harness().advance(1.2f);
        return Goods_UpGoods_This;
    }

    // The end of a day: its totals in the records and the money moved by them, then the results.
    SceneGameOver* closeDay(const DayTotals& day) {
        DataStructGameScene.DayIncome = day.income;
        DataStructGameScene.DayStoryMoney = day.storyMoney;
        DataStructGameScene.DayTrashLoss = day.trashLoss;
        DataStructGameScene.DayLeaveLoss = day.leaveLoss;
        DataStructGameScene.StoryId = day.storyId;
        DataStructGameScene.BuffGood = day.buffGood;
        SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, day.sum());
        engine::Director::getInstance()->replaceScene(SceneGameOver::scene());
        harness().step();
        return runningLayer<SceneGameOver>();
    }

    // The loading screen starts the wait between videos; a minute later a video may play.
    void letVideoWaitPass() { clock().advance(60); }

    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    int savedInt(const char* key, int fallback = -1) { return store().getIntegerForKey(key, fallback); }
    RecordingHost& host() { return *host_; }

    // Labels anywhere under the running scene whose text is the given one.
    int labelsReading(const std::string& text) {
        int count = 0;
        countLabels(engine::Director::getInstance()->getRunningScene(), text, count);
        return count;
    }

private:
    static void countLabels(engine::Node* node, const std::string& text, int& count) {
        if (!node)
            return;
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text)
            ++count;
        for (engine::Node* child : node->getChildren())
            countLabels(child, text, count);
    }

    RecordingHost* host_ = nullptr;
};
