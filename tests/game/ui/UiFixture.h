// The common ground of the presentation-toolkit tests: a headless director with a running scene
// whose root layer the test builds on, the built resources (pictures, fonts, text tables, node
// and particle files) found first after a folder of the test's own files, the recording audio
// engine and every global as a program starts with it, with music and sound switched on.
#pragma once

#include "data/GameRecords.h"
#include "data/PublicDataBase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/FreshProcess.h"
#include "support/Harness.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

class UiFixture : public FreshProcessTest {
protected:
    static constexpr engine::Size kScreen{1280, 720};

    void SetUp() override {
        prepareGlobals();
        startScreen(kScreen);
    }

    void TearDown() override { harness_.reset(); }

    // Music and sound on, the resources found, the recording audio engine installed.
    void prepareGlobals() {
        PublicDataBase.SettingSwitch[0] = PublicDataBase.SettingSwitch[1] = true;
        engine::FileUtils::getInstance().setSearchPaths({own_.path().string(), SELVARINE_TEST_RESOURCES});
        auto recording = std::make_unique<engine::RecordingAudioEngine>();
        audio_ = recording.get();
        engine::AudioEngine::setInstance(std::move(recording));
    }

    // A fresh director on a screen of this size (the visible size) running a scene with an
    // empty root layer.
    void startScreen(engine::Size frame) {
        harness_.reset();
        harness_ = std::make_unique<HeadlessHarness>(frame);
        engine::Scene* scene = engine::Scene::create();
        root_ = engine::Layer::create();
        scene->addChild(root_);
        harness_->runScene(scene);
    }

    // The frames of the shared sheet ("PublicRes/...").
    void loadPublicFrames() {
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(
            "PublicRes/PublicResPlist.plist"));
    }

    void setLanguage(int id) { PublicDataBase.LanguageId = id; }
    HeadlessHarness& harness() { return *harness_; }
    engine::LogCapture& log() { return harness_->log(); }

    testing_support::TempDir own_;
    std::unique_ptr<HeadlessHarness> harness_;
    engine::Layer* root_ = nullptr;
    engine::RecordingAudioEngine* audio_ = nullptr;
};
