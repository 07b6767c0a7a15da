/*
 * Runs the start of a game day through the real director and checks which scene fades in, whether
 * the map music plays and which records are reset. The fixture registers two scene makers that
 * return empty scenes named "story" and "day", so the name of the incoming scene tells which way
 * was taken. A recording audio engine stands in for sound. Time passes only through frames(),
 * which the director needs to put a new scene in place and to finish a fade.
 */
#include "DataFixture.h"
#include "data/GlobalDataSave.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "ui/McAudio.h"

using engine::Director;

namespace {

class NewBeginGameSceneTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Director::getInstance()->setView(engine::View::create("test", {1920, 1080}));
        // A scene must already be running before a fade can lead away from it; the single frame
        // puts this one in place.
        Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
        GlobalDataSave::SetNextDayScenes({[] { return named("story"); }, [] { return named("day"); }});
        auto audio = std::make_unique<engine::RecordingAudioEngine>();
        // The raw pointer is taken before ownership moves to AudioEngine. It is valid only as long
        // as that instance stays set.
        audio_ = audio.get();
        engine::AudioEngine::setInstance(std::move(audio));
        PublicDataBase.SettingSwitch[0] = true; // music on
    }
    static engine::Scene* named(const char* name) {
        engine::Scene* scene = engine::Scene::create();
        scene->setName(name);
        return scene;
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    // The scene being faded to, or the running scene once the fade is over.
    static std::string incomingName() {
        engine::Scene* running = Director::getInstance()->getRunningScene();
        // During a fade the running scene is the transition itself, so the name has to come from
        // the scene it leads to.
        if (auto* transition = dynamic_cast<engine::TransitionScene*>(running))
            return transition->getInScene()->getName();
        return running->getName();
    }

    engine::RecordingAudioEngine* audio_ = nullptr;
};

} // namespace

TEST_F(NewBeginGameSceneTest, StoryDaysFadeToTheStoryAndOtherDaysToAFreshDay) {
    struct Case {
        int day;
        int playMapMusic;
        const char* scene;
        int musicPlays;
    };
    // Music needs both a story day and the argument 1: day 2 stays silent although it asks for it,
    // and day 1 with 0 is silent too.
    const Case cases[] = {
        {1, 1, "story", 1}, {1, 0, "story", 0}, {2, 1, "day", 0}, {166, 1, "story", 1}, {168, 0, "day", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        audio_->clearCalls();
        DataStructGameScene.DayNum = c.day;
        DataStructGameScene.DayIncome = 70;
        SceneGoodsInfoData.MoneyValue = 5; // unsaved: a fresh day reloads 0 from the store
        GlobalDataSave::NewBeginGameScene(c.playMapMusic);
        frames(1);
        EXPECT_NE(dynamic_cast<engine::TransitionScene*>(Director::getInstance()->getRunningScene()),
                  nullptr);
        EXPECT_EQ(incomingName(), c.scene);
        EXPECT_EQ(audio_->count("playMusic " + McAudio::MusicPath(McAudio::kBgmMap)),
                  static_cast<size_t>(c.musicPlays));
        bool dayScene = std::string(c.scene) == "day";
        // The story way leaves the day's income and the unsaved money alone; the day way clears
        // the one and reloads the other.
        EXPECT_EQ(DataStructGameScene.DayIncome, dayScene ? 0 : 70);
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, dayScene ? 0 : 5);
        // At 60 frames a second the fade takes 60 frames; the extra ones cover its start and the
        // change to the final scene.
        frames(62); // the 1 s fade is over
        EXPECT_EQ(Director::getInstance()->getRunningScene()->getName(), c.scene);
    }
}

TEST_F(NewBeginGameSceneTest, WithoutARegisteredSceneNothingChangesAndTheLogSaysSo) {
    // Replaces both makers registered in SetUp with empty ones.
    GlobalDataSave::SetNextDayScenes({});
    engine::Scene* before = Director::getInstance()->getRunningScene();
    DataStructGameScene.DayNum = 2;
    GlobalDataSave::NewBeginGameScene(0);
    // Frames are run so that a scene change, had one been queued, would have taken effect before
    // the comparison.
    frames(2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), before);
    EXPECT_TRUE(log_.contains("no day scene to start the day with"));
}
