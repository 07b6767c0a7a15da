// The base of every gtest fixture that touches the engine's or the game's globals: each test
// begins and ends as a program that has just started (engine::resetGlobals() runs every reset
// the globals registered where they are defined). The reset runs in the constructor, so the
// members a fixture declares (a SaveSandbox opening the store) are built on the fresh state,
// and again in the destructor, after they are gone.
#pragma once

#include "engine/base/GlobalReset.h"

#include <gtest/gtest.h>

class FreshProcessTest : public ::testing::Test {
protected:
    FreshProcessTest() { engine::resetGlobals(); }
    ~FreshProcessTest() override { engine::resetGlobals(); }
};
