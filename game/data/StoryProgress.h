// The story's saved progress after a day: which chapter each story has reached (its plan),
// how far the main line has come and, once the main line is through, the epilogue counter.
// The results call it once per closed day with the story that was played before that day.
#pragma once

namespace StoryProgress {

// The main line holds this many chapters; from then on only the epilogue counter grows.
inline constexpr int kLastMainIndex = 79;
// Story 4's plan stops growing after this chapter.
inline constexpr int kStoryFourLastPlan = 7;
inline constexpr int kStoryFour = 4;
// Story 5 moves on only when its choice went well.
inline constexpr int kStoryFive = 5;
inline constexpr int kNoStory = -1;

// Advances the saved plan and index keys for a day that opened with story storyId (kNoStory
// for a day without one) whose choice went well or not (buffGood).
void CloseDay(int storyId, bool buffGood);

} // namespace StoryProgress
