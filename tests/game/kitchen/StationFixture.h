// The station mechanics on their own: a headless director running a scene whose root is a
// kitchen of the common pieces only (a table and bar holders, no stations), with the built
// resources and sheets, a save of its own and the recording audio engine. The day scene's
// kitchen is tested through the real game in the scenario tests.
#pragma once

#include "CookStatePrint.h"
#include "data/GameRecords.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "kitchen/GameSceneCommon.h"
#include "support/Harness.h"
#include "support/SaveSandbox.h"

#include <gtest/gtest.h>

#include <memory>

// The common kitchen with its protected state open to the test.
class BareKitchen : public GameSceneCommon {
public:
    static BareKitchen* create() { return engine::makeAutoreleased<BareKitchen>(); }
    bool init() {
        if (!GameSceneCommon::init())
            return false;
        InitCreateInfo(nullptr, SceneHouse_0);
        CreateGameSceneTable();
        return true;
    }
    void setCookTimeRate(float rate) { CookTimeRate = rate; }
    float barScale() const { return BarScale; }
    GoodsInfoStruct station;
};

class StationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameRecords();
        PublicDataBase.SettingSwitch[0] = PublicDataBase.SettingSwitch[1] = true;
        savedSearchPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
        harness_ = std::make_unique<HeadlessHarness>(engine::Size{1560, 720});
        for (const char* sheet :
             {"SceneGame/SceneGameUIPlist.plist", "SceneGame/Scene_0_House/PileFoods/PileFoodsPlist.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
        engine::Scene* scene = engine::Scene::create();
        kitchen_ = BareKitchen::create();
        scene->addChild(kitchen_);
        harness_->runScene(scene);
    }

    void TearDown() override {
        harness_.reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AudioEngine::setInstance(nullptr);
        engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        ResetGameRecords();
    }

    // The sweep of the bar built in a holder, or null.
    static engine::ProgressTimer* sweepOf(engine::Node* holder) {
        if (!holder || holder->getChildren().empty())
            return nullptr;
        for (engine::Node* part : holder->getChildren()[0]->getChildren())
            if (auto* timer = dynamic_cast<engine::ProgressTimer*>(part))
                return timer;
        return nullptr;
    }
    // The background frame of the bar in a holder ("" when empty).
    static std::string backgroundOf(engine::Node* holder) {
        if (!holder || holder->getChildren().empty())
            return "";
        auto* sprite = dynamic_cast<engine::Sprite*>(holder->getChildren()[0]);
        return sprite ? sprite->getPictureName() : "";
    }

    HeadlessHarness& harness() { return *harness_; }

    testing_support::SaveSandbox save_;
    std::unique_ptr<HeadlessHarness> harness_;
    BareKitchen* kitchen_ = nullptr;
    engine::RecordingAudioEngine* audio_ = nullptr;

private:
    std::vector<std::string> savedSearchPaths_;
};
