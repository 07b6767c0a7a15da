#include "HeadlessGame.h"

#include "app/GameApplication.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "host/GameHost.h"
#include "host/SimulatedHost.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {
// The language the run plays in: the story types at its pace.
constexpr const char* kLanguage = "en";
} // namespace

HeadlessGame::HeadlessGame(Setup setup) : setup_(std::move(setup)) {}

HeadlessGame::~HeadlessGame() {
    application_.reset();
    resetGlobals(); // the scenes go while the driver that ran them is still there
    driver_.reset();
    setLogSink({});
}

bool HeadlessGame::launch() {
    resetGlobals();
    if (setup_.logLine)
        setLogSink(setup_.logLine);
    FileUtils::getInstance().setSearchPaths({setup_.resourcesFolder});
    clock_ = static_cast<ManualClock*>(Clock::setSource(std::make_unique<ManualClock>(kStartTime)));
    Device::setLanguageCode(kLanguage);
    auto audio = std::make_unique<RecordingAudioEngine>();
    audio_ = audio.get();
    AudioEngine::setInstance(std::move(audio));
    UserDefault::getInstance().open(setup_.saveFolder);
    GameHost::setInstance(std::make_unique<SimulatedHost>());
    driver_ = std::make_unique<HeadlessDriver>(kFrameSize);
    application_ = std::make_unique<GameApplication>();
    application_->initContextAttributes();
    if (!application_->applicationDidFinishLaunching())
        return false;
    // After the game's own seeding at launch, as the desktop driver's --seed does.
    std::srand(setup_.seed);
    return true;
}

bool HeadlessGame::step() {
    // A frame that was not stepped is not counted, so frames_ and gameSeconds stay at what was
    // really played.
    if (!driver_ || !driver_->stepFrame())
        return false;
    // The wall clock moves in whole seconds with the game's time.
    if (++frames_ % kFramesPerSecond == 0)
        clock_->advance(1);
    return true;
}

bool HeadlessGame::stepUntil(const std::function<bool()>& done, float maxSeconds,
                             const std::function<void()>& beforeFrame) {
    // Rounded up, so a limit that is no whole number of frames still gets its last part: 0.51 s is
    // 30.6 frames and becomes 31.
    const auto frames = static_cast<uint64_t>(std::ceil(maxSeconds * kFramesPerSecond));
    for (uint64_t i = 0; i < frames; ++i) {
        if (beforeFrame)
            beforeFrame();
        // Tested before stepping, so a condition that already holds costs no frame.
        if (done())
            return true;
        if (!step())
            return false;
    }
    // The last step may have brought the condition about; beforeFrame is not called again for this
    // check.
    return done();
}

void HeadlessGame::forgetAudio() {
    if (audio_)
        audio_->clearCalls();
}
