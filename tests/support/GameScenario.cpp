/*
 * Gives each gtest test one simulated install of the game, with a hand-set clock, the test
 * resources and a save folder that outlives the single runs. Starting, ending and recording a run
 * is left to the session, while the fixture owns the folder and reopens the store when the save is
 * changed between runs. What the runs logged and played is judged once, at teardown.
 */
#include "support/GameScenario.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <filesystem>

using namespace engine;

bool GameScenario::reportsMissingResource(std::string_view line) {
    return GameSession::reportsMissingResource(line);
}

GameScenario::GameScenario() = default;
GameScenario::~GameScenario() = default;

void GameScenario::SetUp() {
    FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    clock_ = static_cast<ManualClock*>(Clock::setSource(std::make_unique<ManualClock>(kStartTime)));
    Device::setLanguageCode("en");
}

void GameScenario::TearDown() {
    // Quitting first moves the last run's lines and audio calls into the earlier lists; without it
    // the loops below would miss a run still going.
    quit();
    for (const std::string& line : session_.earlierLines())
        if (reportsMissingResource(line) &&
            std::find(expectedMissing_.begin(), expectedMissing_.end(), line) == expectedMissing_.end())
            ADD_FAILURE() << "the game asked for something that is missing: " << line;
    for (const std::string& call : session_.earlierAudioCalls()) {
        std::string_view file = GameSession::fileOfAudioCall(call);
        if (!file.empty() && !FileUtils::getInstance().isFileExist(file))
            ADD_FAILURE() << "no sound file for: " << call;
    }
}

void GameScenario::launch(Size frameSize) {
    session_.launch(frameSize, save_);
}

void GameScenario::quit() {
    session_.quit();
}

void GameScenario::wipeSave() {
    quit();
    for (const auto& entry : std::filesystem::directory_iterator(save_.folder()))
        std::filesystem::remove_all(entry.path());
    save_.restart();
}

// The running game ends before the store is reopened, so the edit starts from what that run left
// on disk.
void GameScenario::editSave(const std::function<void(UserDefault&)>& edit) {
    quit();
    save_.restart();
    edit(UserDefault::getInstance());
}

void GameScenario::setDeviceLanguage(const std::string& code) {
    Device::setLanguageCode(code);
}

std::vector<std::string> GameScenario::loggedLines() const {
    return session_.linesSoFar();
}

std::vector<std::string> GameScenario::audioCalls() const {
    return session_.audioCallsSoFar();
}
