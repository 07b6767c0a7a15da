// The common ground of the host bridge tests: the toolkit fixture (a running scene, the built
// resources, recording audio, the harness's log) with a saved store of its own, a wall clock
// set by hand and the recording host installed.
#pragma once

#include "game/ui/UiFixture.h"

#include "data/GameControl.h"
#include "engine/platform/Clock.h"
#include "engine/platform/UserDefault.h"
#include "host/GameControlHost.h"
#include "support/RecordingHost.h"
#include "support/SaveSandbox.h"

class HostFixture : public UiFixture {
protected:
    // 2026-03-01 12:00 UTC.
    static constexpr int64_t kStartTime = 1772366400;

    void SetUp() override {
        UiFixture::SetUp();
        clock_ = static_cast<engine::ManualClock*>(
            engine::Clock::setSource(std::make_unique<engine::ManualClock>(kStartTime)));
        host_ = &RecordingHost::install();
    }

    engine::UserDefault& store() { return engine::UserDefault::getInstance(); }
    RecordingHost& host() { return *host_; }
    void passWallSeconds(int seconds) { clock_->set(engine::Clock::now().seconds + seconds); }
    engine::Node* shield() const { return GameControl::GetNowGetRunningScene(GameControl::kPayShieldTag); }

    testing_support::SaveSandbox save_;
    engine::ManualClock* clock_ = nullptr;
    RecordingHost* host_ = nullptr;
};
