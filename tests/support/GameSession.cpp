#include "support/GameSession.h"

#include "app/GameApplication.h"
#include "engine/base/GlobalReset.h"
#include "engine/platform/AudioEngine.h"

#include <array>

using namespace engine;

namespace {

// The beginnings of the engine's and the game's log lines for a resource or text that is not
// there (the wordings are agreed on the project's notice board).
constexpr std::array<std::string_view, 14> kMissingResourceWordings = {
    "Texture not loaded: ",
    "No sprite frame ",
    "Frame list not loaded: ",
    "Frame list not registered: ",
    "Node file ",
    "Timeline: no animation",
    "Font not found: ",
    "Font not readable: ",
    "missing text ",
    "audio: cannot load ",
    "Button picture not found: ",
    "Particle file ",
    "Particle texture ",
    "dictionary: cannot read ",
};

} // namespace

bool GameSession::reportsMissingResource(std::string_view line) {
    // The wording must stand at the very start of the line; a line shorter than the wording cannot
    // match, since substr stops at its end.
    for (std::string_view wording : kMissingResourceWordings)
        if (line.substr(0, wording.size()) == wording)
            return true;
    return false;
}

std::string_view GameSession::fileOfAudioCall(std::string_view call) {
    for (std::string_view verb : {"playEffect ", "preloadEffect ", "playMusic "}) {
        if (call.substr(0, verb.size()) == verb) {
            std::string_view rest = call.substr(verb.size());
            // "playEffect sfx/a.ogg 0.5" leaves "sfx/a.ogg 0.5" after the verb, and the cut at the
            // space gives "sfx/a.ogg". Without a space find returns npos and the whole rest is
            // kept. The result points into call, which must outlive it.
            return rest.substr(0, rest.find(' '));
        }
    }
    return {};
}

GameSession::GameSession() = default;

GameSession::~GameSession() {
    quit();
}

bool GameSession::launch(Size frameSize, testing_support::SaveSandbox& save) {
    quit();
    engine::resetRunGlobals(); // a new process: nothing of an earlier run, the device as it is
    auto audio = std::make_unique<RecordingAudioEngine>();
    audio_ = audio.get();
    AudioEngine::setInstance(std::move(audio));
    save.restart(); // the store as the last run left it on disk
    harness_ = std::make_unique<HeadlessHarness>(frameSize);
    application_ = std::make_unique<GameApplication>();
    application_->initContextAttributes();
    const bool launched = application_->applicationDidFinishLaunching();
    harness_->step(1);
    return launched;
}

void GameSession::quit() {
    if (!harness_)
        return;
    collectFromRun();
    application_.reset();
    harness_.reset();
    audio_ = nullptr;
    engine::resetRunGlobals(); // what the exit of the process forgets
}

void GameSession::collectFromRun() {
    const auto& lines = harness_->log().lines();
    earlierLines_.insert(earlierLines_.end(), lines.begin(), lines.end());
    if (audio_)
        earlierAudioCalls_.insert(earlierAudioCalls_.end(), audio_->calls().begin(), audio_->calls().end());
}

std::vector<std::string> GameSession::linesSoFar() const {
    std::vector<std::string> lines = earlierLines_;
    if (harness_)
        lines.insert(lines.end(), harness_->log().lines().begin(), harness_->log().lines().end());
    return lines;
}

std::vector<std::string> GameSession::audioCallsSoFar() const {
    std::vector<std::string> calls = earlierAudioCalls_;
    if (audio_)
        calls.insert(calls.end(), audio_->calls().begin(), audio_->calls().end());
    return calls;
}
