#include "support/GameScenario.h"

#include "app/GameApplication.h"
#include "app/GameReset.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <array>
#include <filesystem>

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

// The file of an audio call ("playEffect sfx/...", "preloadEffect sfx/...", "playMusic sfx/...").
std::string_view fileOfAudioCall(std::string_view call) {
    for (std::string_view verb : {"playEffect ", "preloadEffect ", "playMusic "}) {
        if (call.substr(0, verb.size()) == verb) {
            std::string_view rest = call.substr(verb.size());
            return rest.substr(0, rest.find(' '));
        }
    }
    return {};
}

} // namespace

bool GameScenario::reportsMissingResource(std::string_view line) {
    for (std::string_view wording : kMissingResourceWordings)
        if (line.substr(0, wording.size()) == wording)
            return true;
    return false;
}

GameScenario::GameScenario() = default;
GameScenario::~GameScenario() = default;

void GameScenario::SetUp() {
    savedSearchPaths_ = FileUtils::getInstance().getSearchPaths();
    FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    clock_ = static_cast<ManualClock*>(Clock::setSource(std::make_unique<ManualClock>(kStartTime)));
    Device::setLanguageCode("en");
}

void GameScenario::TearDown() {
    quit();
    for (const std::string& line : earlierLines_)
        if (reportsMissingResource(line) &&
            std::find(expectedMissing_.begin(), expectedMissing_.end(), line) == expectedMissing_.end())
            ADD_FAILURE() << "the game asked for something that is missing: " << line;
    for (const std::string& call : earlierAudioCalls_) {
        std::string_view file = fileOfAudioCall(call);
        if (!file.empty() && !FileUtils::getInstance().isFileExist(file))
            ADD_FAILURE() << "no sound file for: " << call;
    }
    ResetGameGlobals();
    Device::setLanguageCode("");
    Clock::setSource(nullptr);
    FileUtils::getInstance().setSearchPaths(savedSearchPaths_);
}

void GameScenario::launch(Size frameSize) {
    quit();
    ResetGameGlobals();
    auto audio = std::make_unique<RecordingAudioEngine>();
    audio_ = audio.get();
    AudioEngine::setInstance(std::move(audio));
    save_.restart(); // the store as the last run left it on disk
    harness_ = std::make_unique<HeadlessHarness>(frameSize);
    application_ = std::make_unique<GameApplication>();
    application_->initContextAttributes();
    application_->applicationDidFinishLaunching();
    harness_->step(1);
}

void GameScenario::quit() {
    if (!harness_)
        return;
    collectFromRun();
    application_.reset();
    harness_.reset();
    clearEngineCaches();
    AudioEngine::setInstance(std::make_unique<RecordingAudioEngine>());
    audio_ = nullptr;
}

void GameScenario::collectFromRun() {
    const auto& lines = harness_->log().lines();
    earlierLines_.insert(earlierLines_.end(), lines.begin(), lines.end());
    if (audio_)
        earlierAudioCalls_.insert(earlierAudioCalls_.end(), audio_->calls().begin(), audio_->calls().end());
}

void GameScenario::clearEngineCaches() {
    TextureCache& textures = TextureCache::getInstance();
    textures.shutdown();
    textures.removeAllTextures();
    SpriteFrameCache::getInstance().removeSpriteFrames();
}

void GameScenario::wipeSave() {
    quit();
    for (const auto& entry : std::filesystem::directory_iterator(save_.folder()))
        std::filesystem::remove_all(entry.path());
    save_.restart();
}

void GameScenario::editSave(const std::function<void(UserDefault&)>& edit) {
    quit();
    save_.restart();
    edit(UserDefault::getInstance());
}

void GameScenario::setDeviceLanguage(const std::string& code) {
    Device::setLanguageCode(code);
}

std::vector<std::string> GameScenario::loggedLines() const {
    std::vector<std::string> lines = earlierLines_;
    if (harness_)
        lines.insert(lines.end(), harness_->log().lines().begin(), harness_->log().lines().end());
    return lines;
}

std::vector<std::string> GameScenario::audioCalls() const {
    std::vector<std::string> calls = earlierAudioCalls_;
    if (audio_)
        calls.insert(calls.end(), audio_->calls().begin(), audio_->calls().end());
    return calls;
}
