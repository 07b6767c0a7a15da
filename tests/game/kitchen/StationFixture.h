// The station mechanics on their own: a headless director running a scene whose root is a
// kitchen of the common pieces only (a table and bar holders, no stations), with the built
// resources and sheets, a save of its own and the recording audio engine: the toolkit
// fixture's ground on a floor-sized screen. The day scene's kitchen is tested through the real
// game in the scenario tests.
#pragma once

#include "CookStatePrint.h"
#include "engine/scene/ProgressTimer.h"
#include "game/ui/UiFixture.h"
#include "kitchen/GameSceneCommon.h"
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

class StationFixture : public UiFixture {
protected:
    void SetUp() override {
        prepareGlobals();
        harness_ = std::make_unique<HeadlessHarness>(engine::Size{1560, 720});
        for (const char* sheet :
             {"SceneGame/SceneGameUIPlist.plist", "SceneGame/Scene_0_House/PileFoods/PileFoodsPlist.plist"})
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet));
        engine::Scene* scene = engine::Scene::create();
        kitchen_ = BareKitchen::create();
        scene->addChild(kitchen_);
        harness_->runScene(scene);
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

    testing_support::SaveSandbox save_;
    BareKitchen* kitchen_ = nullptr;
};
