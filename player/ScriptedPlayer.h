// ScriptedPlayer: plays the game through the screen as a person would. Before each frame it
// looks at the running scene: in a new install's opening story it taps on; on the home screen it
// taps the start button; in a story day's dialogue it taps on and picks an ending by its
// StoryEnding (never a choice that plays a video); on a working day it reads the FloorView and taps stations
// at their screen positions, through the real touch dispatch (the director's input queue); when the results
// show, it is done.
//
//   ScriptedPlayer player(ScriptedPlayer::Policy::Good);
//   while (!player.reachedResults()) { player.beforeFrame(); driver.stepFrame(); }
//
// The good policy serves as fast as the kitchen allows and throws away what nobody wants; the
// average one plays the same moves slower and with a person's mistakes (AveragePolicy); the
// careless one taps stations and the floor at random. Its own random generator leaves the
// game's (the C library's) draws alone.
#pragma once

#include "engine/base/Math.h"
#include "player/AveragePolicy.h"
#include "player/GoodPolicy.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine::ui {
class Button;
}

class ScriptedPlayer {
public:
    enum class Policy { Good, Average, Careless };
    // How a story's ending is picked among the choices that play no video.
    //   First:   the first choice; when that does not end the story (a demand the money does not
    //            cover, a button still springing in) the last one, then the first again.
    //   Last:    the last choice (a demand refused, the question answered no).
    //   Thrifty: the first choice, unless the ending asks for money: then the last.
    enum class StoryEnding { First, Last, Thrifty };
    // A person's pace: one tap every four frames (15 a second); the taps of a throw come quicker.
    static constexpr int kFramesPerTap = 4;
    static constexpr int kFramesPerTrashTap = 2;
    static constexpr int kFramesPerCutsceneTap = 60;
    static constexpr int kFramesPerStoryTap = 30;

    explicit ScriptedPlayer(Policy policy, unsigned seed = 1);

    void beforeFrame();
    void setStoryEnding(StoryEnding ending) { storyEnding_ = ending; }
    bool reachedResults() const { return reachedResults_; }
    bool playedADay() const { return daysPlayed_ > 0; }
    uint64_t taps() const { return taps_; }

private:
    void onCutscene();
    void onHome(class SceneLoadingData& home);
    void onStory(class ScenePlot& story);
    engine::ui::Button* pickEnding(const class ScenePlot& story,
                                   const std::vector<engine::ui::Button*>& choices);
    void onDay(const class SceneGame& day);
    engine::Vec2 carelessPoint(const FloorView& view);
    void tap(const engine::Vec2& at);

    Policy policy_;
    GoodPolicy good_;
    AveragePolicy average_;
    std::mt19937 random_;
    uint64_t startedAt_ = ~uint64_t(0); // the scene change that showed the home screen last tapped
    const void* day_ = nullptr;
    int wait_ = 0;
    int cutsceneFrames_ = 0;
    const void* story_ = nullptr;
    int storyFrames_ = 0;
    int storyChoices_ = 0;
    StoryEnding storyEnding_ = StoryEnding::First;
    PlayerMove series_;
    int seriesLeft_ = 0;
    int daysPlayed_ = 0;
    bool reachedResults_ = false;
    uint64_t taps_ = 0;
};
