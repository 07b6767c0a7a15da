// The common ground of the game-data tests: a saved store in a fresh folder, a clock set by
// hand, the log captured, the global records at their initial values and the search paths
// pointing at a folder the test fills with tables.
#pragma once

#include "data/GameRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/SaveSandbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

class DataFixture : public ::testing::Test {
protected:
    // 2026-03-01 12:00 UTC, day 59 of the year.
    static constexpr int64_t kStartTime = 1772366400;

    void SetUp() override {
        ResetGameRecords();
        clock_ = static_cast<engine::ManualClock*>(
            engine::Clock::setSource(std::make_unique<engine::ManualClock>(kStartTime)));
        savedSearchPaths_ = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().setSearchPaths({resources_.path().string()});
    }

    void TearDown() override {
        engine::FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
        engine::Clock::setSource(nullptr);
        ResetGameRecords();
    }

    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

    testing_support::SaveSandbox save_;
    testing_support::TempDir resources_;
    engine::ManualClock* clock_ = nullptr;
    engine::LogCapture log_;
    std::vector<std::string> savedSearchPaths_;
};
