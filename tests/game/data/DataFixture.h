// The common ground of the game-data tests: a saved store in a fresh folder, a clock set by
// hand, the log captured, every global as a program starts with it and the search paths
// pointing at a folder the test fills with tables.
#pragma once

#include "data/GameRecords.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "support/FreshProcess.h"
#include "support/SaveSandbox.h"
#include "support/TempDir.h"

class DataFixture : public FreshProcessTest {
protected:
    // 2026-03-01 12:00 UTC, day 59 of the year.
    static constexpr int64_t kStartTime = 1772366400;

    void SetUp() override {
        clock_ = static_cast<engine::ManualClock*>(
            engine::Clock::setSource(std::make_unique<engine::ManualClock>(kStartTime)));
        engine::FileUtils::getInstance().setSearchPaths({resources_.path().string()});
    }

    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }

    testing_support::SaveSandbox save_;
    testing_support::TempDir resources_;
    engine::ManualClock* clock_ = nullptr;
    engine::LogCapture log_;
};
