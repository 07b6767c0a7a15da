// The one reset puts each engine global back to how the program started, stage by stage.
#include "engine/base/GlobalReset.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/runtime/BackKey.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One row per global. The two functions belong together: initial must be false after change, or
// the row would pass without any reset.
struct Case {
    const char* global;
    std::function<void()> change;  // away from how the program starts
    std::function<bool()> initial; // back as the program starts
};

TEST(GlobalReset, PutsEveryEngineGlobalBackAsTheProgramStarts) {
    testing_support::TempDir folder;
    // Read before a row changes the language, since this is the value the reset has to bring back.
    const std::string localeLanguage = Device::getLanguageCode();
    RecordingAudioEngine* changedAudio = nullptr;
    const Case cases[] = {
        {"director",
         [] {
             Director::getInstance()->setView(View::create("test", {640, 360}));
             Director::getInstance()->runWithScene(Scene::create());
         },
         [] { return !Director::getInstance()->getRunningScene() && !Director::getInstance()->getView(); }},
        {"search paths", [] { FileUtils::getInstance().setSearchPaths({"/nowhere"}); },
         [] { return FileUtils::getInstance().getSearchPaths().empty(); }},
        {"wall clock", [] { Clock::setSource(std::make_unique<ManualClock>(5)); },
         [] { return Clock::now().seconds != 5; }},
        {"device language", [] { Device::setLanguageCode(Device::getLanguageCode() == "th" ? "zh" : "th"); },
         [&] { return Device::getLanguageCode() == localeLanguage; }},
        {"saved store", [&] { UserDefault::getInstance().open(folder.path().string()); },
         [] { return !UserDefault::getInstance().isOpen(); }},
        {"audio engine",
         [&] {
             // The raw pointer is kept for comparing addresses only. The reset may destroy the
             // engine, so it must not be dereferenced afterwards.
             auto audio = std::make_unique<RecordingAudioEngine>();
             changedAudio = audio.get();
             AudioEngine::setInstance(std::move(audio));
         },
         [&] { return &AudioEngine::instance() != changedAudio; }},
        {"back key handler", [] { setBackKeyHandler([] {}); }, [] { return !dispatchBackKey(); }},
        {"textures",
         [] {
             // Both settings are moved off their defaults; the check also wants an empty cache.
             TextureCache& cache = TextureCache::getInstance();
             cache.setDecodeOnDemand(true);
             cache.setCompletionMode(TextureCache::CompletionMode::Asynchronous);
         },
         [] {
             const TextureCache& cache = TextureCache::getInstance();
             return !cache.decodeOnDemand() &&
                    cache.completionMode() == TextureCache::CompletionMode::Deterministic &&
                    cache.cachedCount() == 0;
         }},
    };
    // The globals are changed together, reset by one call and only then checked. The clock row,
    // for example, sets 5 seconds and passes once now() reads anything else.
    for (const Case& c : cases)
        c.change();
    resetGlobals();
    for (const Case& c : cases)
        EXPECT_TRUE(c.initial()) << c.global;
}

// A registration lives in the file of its global, so a program holds those of the globals it
// links: here the ones this test uses.
TEST(GlobalReset, RunsTheScenesFirstAndTheDeviceLast) {
    const std::vector<std::string> names = registeredGlobalResets();
    // Fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "director") << "nodes go before the globals their destructors reach";
    // A missing name fails the test and yields names.size() as its position, so the comparison
    // below still runs without reading past the end.
    const auto position = [&](const char* name) {
        const auto found = std::find(names.begin(), names.end(), name);
        EXPECT_NE(found, names.end()) << name << " is not registered";
        return found - names.begin();
    };
    // Compares each of the 4 device globals with each of the 3 others, 12 pairs in all. The order
    // inside either group is left free.
    for (const char* device : {"wall clock", "device language", "search paths", "saved store"})
        for (const char* earlier : {"textures", "audio engine", "back key handler"})
            EXPECT_LT(position(earlier), position(device)) << earlier << " before " << device;
}

// A relaunch keeps the device: what stands for it outlives resetRunGlobals().
TEST(GlobalReset, ARunResetKeepsTheDevice) {
    // Two globals that stand for the device and one that belongs to the run, so that the reset is
    // seen to keep the former and clear the latter.
    FileUtils::getInstance().setSearchPaths({"/package"});
    Clock::setSource(std::make_unique<ManualClock>(5));
    TextureCache::getInstance().setDecodeOnDemand(true);
    resetRunGlobals();
    EXPECT_EQ(FileUtils::getInstance().getSearchPaths(), std::vector<std::string>{"/package"});
    EXPECT_EQ(Clock::now().seconds, 5);
    EXPECT_FALSE(TextureCache::getInstance().decodeOnDemand());
    // The run reset left the search path and the clock changed on purpose; the full reset clears
    // them before another test in the process reads them.
    resetGlobals();
}

} // namespace
