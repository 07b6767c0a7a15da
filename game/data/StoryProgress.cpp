/*
 * Moves the saved story counters on by one step per closed day, choosing between the main line and
 * the epilogue by the saved main index.
 */
#include "data/StoryProgress.h"

#include "data/GameControl.h"
#include "data/SaveKeys.h"

namespace {

constexpr int kNoId = -1;

int storyPlan(int story) {
    return GameControl::GetIntDataInfoValue(SaveKeys::kIntStorySavePlan, 0, story, kNoId, kNoId);
}

void advanceStoryPlan(int story) {
    GameControl::SetAddIntDataInfoValue(SaveKeys::kIntStorySavePlan, 1, story, kNoId);
}

void advance(const char* key) {
    GameControl::SetAddIntDataInfoValue(key, 1, kNoId, kNoId);
}

} // namespace

void StoryProgress::CloseDay(int storyId, bool buffGood) {
    if (storyId == kNoStory)
        return;
    const int mainIndex =
        GameControl::GetIntDataInfoValue(SaveKeys::kIntStoryMainIndex, 0, kNoId, kNoId, kNoId);
    // An index of 79 still counts as main line and becomes 80; from 80 on, only story 5's plan can
    // still grow here.
    if (mainIndex > kLastMainIndex) {
        if (storyId == kStoryFive && buffGood)
            advanceStoryPlan(kStoryFive);
        advance(SaveKeys::kIntStoryEndIndex);
        return;
    }
    if (storyId == kStoryFour) {
        // A plan of 7 still moves to 8 and then stays, while the main index below keeps advancing.
        if (storyPlan(kStoryFour) <= kStoryFourLastPlan)
            advanceStoryPlan(kStoryFour);
    } else if (storyId == kStoryFive) {
        if (buffGood)
            advanceStoryPlan(kStoryFive);
    } else {
        advanceStoryPlan(storyId);
    }
    advance(SaveKeys::kIntStoryMainIndex);
}
