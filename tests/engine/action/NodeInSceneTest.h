// A fixture for action tests: one plain node inside a running headless scene.
#pragma once

#include "support/Harness.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

struct NodeInSceneTest : ::testing::Test {
    HeadlessHarness harness;
    engine::Node* node = nullptr;

    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        node = engine::Node::create();
        scene->addChild(node);
        harness.runScene(scene);
    }
};
