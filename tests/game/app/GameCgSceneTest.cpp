// The opening cutscene on a first start: its steps, taps, sounds and arrow.
#include "app/GameCgScene.h"
#include "data/GameRecords.h"
#include "data/SaveKeys.h"
#include "engine/scene/Label.h"
#include "support/GameScenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kAnywhere{100, 100};
// The recorder keeps calls as text, so this is both the filter for effects and the part cut off to
// leave the bare file name.
const std::string kEffects = "playEffect sfx/GameSound/SoundOgg/";

class Cutscene : public GameScenario {
protected:
    void SetUp() override {
        GameScenario::SetUp();
        launch();
        // This wait has to end before the cutscene appears. The search after it then finds the
        // layer as it arrives, and startFrame_ marks its beginning; a later start would shift the
        // times checked in the tests.
        harness().advance(2.0f);
        ASSERT_TRUE(advanceUntilLayer<GameCgScene>(0.2f));
        scene_ = runningLayer<GameCgScene>();
        // Drops what the launch played, so that the first call recorded from here on belongs to
        // the cutscene.
        audio().clearCalls();
        startFrame_ = harness().frames();
    }
    // Seconds since the cutscene started.
    double now() { return double(harness().frames() - startFrame_) / 60.0; }
    // The effects played since the last call, by file name.
    std::vector<std::string> effectsPlayed() {
        std::vector<std::string> names;
        for (const std::string& call : audio().calls())
            if (call.starts_with(kEffects))
                names.push_back(call.substr(kEffects.size()));
        // Clearing drops the other recorded calls too, so each list holds only what was played
        // since the last one.
        audio().clearCalls();
        return names;
    }
    void advanceUntilStep(int step, float maxSeconds) {
        ASSERT_TRUE(harness().advanceUntil([&] { return scene_->step() == step; }, maxSeconds));
    }

    GameCgScene* scene_ = nullptr;
    uint64_t startFrame_ = 0;
};

TEST_F(Cutscene, PageOnePlaysItsSoundsThenTheArrowInvitesATap) {
    EXPECT_TRUE(PublicDataBase.SettingSwitch[0] && PublicDataBase.SettingSwitch[1]) << "music and sound on";
    EXPECT_EQ(scene_->arrow()->getString(), ">>");
    EXPECT_EQ(scene_->arrow()->getOpacity(), 0);
    EXPECT_FLOAT_EQ(scene_->arrow()->getPositionY(), GameCgScene::kArrowY + 1)
        << "one unit higher in English";

    struct Cue {
        double at;
        const char* file;
    };
    for (Cue cue : {Cue{1, "ButtonSound.ogg"}, Cue{2, "Kitchen_Coffee.ogg"}, Cue{4.25, "ButtonSound.ogg"},
                    Cue{5.5, "ButtonSound.ogg"}, Cue{7, "GetKey.ogg"}}) {
        // Waits for the next recorded call of whatever kind, so an extra sound between two cues
        // fails on its time or its name. The longest gap, from 2 to 4.25 seconds, fits in the
        // limit of 3.
        ASSERT_TRUE(harness().advanceUntil([&] { return !audio().calls().empty(); }, 3));
        // The tolerance is one and a half frames, 25 milliseconds.
        EXPECT_NEAR(now(), cue.at, 1.5 / 60) << cue.file;
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{cue.file});
    }
    EXPECT_EQ(scene_->step(), GameCgScene::kPageOne);
    advanceUntilStep(GameCgScene::kFirstArrow, 2);
    EXPECT_NEAR(now(), 8.6666665, 1.5 / 60);
    // The step changes as the arrow starts to fade in; a quarter of a second later it is fully
    // opaque.
    harness().advance(0.25f);
    EXPECT_EQ(scene_->arrow()->getOpacity(), 255);
    EXPECT_GT(scene_->arrow()->getNumberOfRunningActions(), 0u) << "it breathes";
}

TEST_F(Cutscene, PageTwoFollowsATapAndItsArrowOnlyFadesIn) {
    advanceUntilStep(GameCgScene::kFirstArrow, 9);
    harness().advance(0.25f);
    // The result is thrown away on purpose: this empties the record of page one's sounds.
    effectsPlayed();
    double tapAt = now();
    harness().tap(1, kAnywhere);
    EXPECT_EQ(scene_->step(), GameCgScene::kPageTwo);
    EXPECT_EQ(scene_->arrow()->getOpacity(), 0);
    EXPECT_EQ(scene_->arrow()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"ButtonSound.ogg"});

    // One sound falls within 1.45 seconds of the tap and another by 2.7. The arrow follows at
    // about 4.42, so the wait of 3 below is enough.
    harness().advance(1.45f);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"ButtonSound.ogg"});
    harness().advance(1.25f);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"Cg_Pleasantly.ogg"});

    advanceUntilStep(GameCgScene::kLastArrow, 3);
    EXPECT_NEAR(now() - tapAt, 4.4166665, 1.5 / 60);
    EXPECT_FLOAT_EQ(scene_->arrow()->getPositionY(), GameCgScene::kLastArrowY);
    harness().advance(0.25f);
    EXPECT_EQ(scene_->arrow()->getOpacity(), 255);
    // No breathing on the second arrow: it keeps the scale the first one stopped at.
    float scale = scene_->arrow()->getScale();
    EXPECT_EQ(scene_->arrow()->getNumberOfRunningActions(), 0u);
    harness().advance(0.5f);
    EXPECT_FLOAT_EQ(scene_->arrow()->getScale(), scale);
}

TEST_F(Cutscene, OnlyATapWhileTheArrowShowsMovesItOn) {
    // The key is true, also when absent, as long as the cutscene is still to be played.
    auto flag = [] {
        return engine::UserDefault::getInstance().getBoolForKey(SaveKeys::kBoolGamePlayCg, true);
    };
    // The waits add up, so the taps fall at 0.1, 3.1 and 8.1 seconds, all before the arrow comes
    // at about 8.67.
    for (float t : {0.1f, 3.0f, 5.0f}) {
        harness().advance(t);
        harness().tap(1, kAnywhere);
        EXPECT_EQ(scene_->step(), GameCgScene::kPageOne);
    }
    advanceUntilStep(GameCgScene::kFirstArrow, 9);
    // The tap counts as soon as the step is reached, without waiting for the arrow to finish
    // fading in.
    harness().tap(1, kAnywhere);
    // These taps come 1, 2 and 3 seconds into page two, short of the 4.42 at which its arrow
    // appears.
    for (int i = 0; i < 3; ++i) {
        harness().advance(1.0f);
        harness().tap(2, kAnywhere);
        EXPECT_EQ(scene_->step(), GameCgScene::kPageTwo);
    }
    EXPECT_TRUE(flag());
    advanceUntilStep(GameCgScene::kLastArrow, 3);
    harness().tap(1, kAnywhere);
    EXPECT_EQ(scene_->step(), GameCgScene::kLeaving);
    // Only the tap on the last arrow writes the flag; after the first one it was still true.
    EXPECT_FALSE(flag());
    harness().tap(1, kAnywhere);
    EXPECT_EQ(scene_->step(), GameCgScene::kLeaving);
}

TEST_F(Cutscene, SwitchedOffSoundAndMusicStaySilent) {
    // SetUp has already launched with sound on, so that run has to end before the save is changed
    // and read by a new launch.
    quit();
    editSave([](engine::UserDefault& store) {
        store.setBoolForKey("Bool_Setting_0_Function", false);
        store.setBoolForKey("Bool_Setting_1_Function", false);
    });
    launch();
    harness().advance(2.1f);
    ASSERT_NE(runningLayer<GameCgScene>(), nullptr);
    // Eight seconds go past page one's last cue, at 7, so each of its sounds has had its chance to
    // play.
    harness().advance(8.0f);
    EXPECT_EQ(audio().count("playMusic"), 0u);
    EXPECT_EQ(audio().count("playEffect"), 0u);
}

} // namespace
