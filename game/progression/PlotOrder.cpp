/*
 * Turns the saved story counters into the story and chapter to play. Choose reads the main index
 * and hands over to the fixed main order or, once that is used up, to one of two repeating orders
 * picked by story 5's saved chapter. The save is written only when an end index lies outside its
 * order.
 */
#include "progression/PlotOrder.h"

#include "data/GameControl.h"
#include "data/SaveKeys.h"

namespace {

constexpr int kNoId = -1;
using StoryProgress::kStoryFive;
using StoryProgress::kStoryFour;
// In the open order: the end index where story 5 plays its own chapter, and where story 4
// plays its second-to-last one.
constexpr int kOpenOrderStoryFiveIndex = 7;
constexpr int kOpenOrderStoryFourIndex = 2;
constexpr int kStoryFourSecondLastPlan = 8;

int savedPlan(int story) {
    return GameControl::GetIntDataInfoValue(SaveKeys::kIntStorySavePlan, 0, story, kNoId, kNoId);
}

void storeEndIndex(int value) {
    GameControl::SetIntDataInfoValue(SaveKeys::kIntStoryEndIndex, value, kNoId, kNoId, kNoId);
}

} // namespace

PlotOrder PlotOrder::Choose() {
    const int main = GameControl::GetIntDataInfoValue(SaveKeys::kIntStoryMainIndex, 0, kNoId, kNoId, kNoId);
    // A negative index (a damaged save) starts the main order from its beginning.
    if (main < kMainOrderLength)
        return ChooseInMainOrder(main < 0 ? 0 : main);
    return ChooseAfterMainOrder();
}

PlotOrder PlotOrder::ChooseInMainOrder(int main) {
    PlotOrder choice;
    choice.Story = kMainOrder[main];
    choice.Plan = savedPlan(choice.Story);
    // A complete story 5 overrides story 4's own saved chapter, so story 4 then plays chapter 9
    // whatever its save says.
    if (choice.Story == kStoryFour && savedPlan(kStoryFive) >= kPlanComplete)
        choice.Plan = kLastPlan;
    return choice;
}

PlotOrder PlotOrder::ChooseAfterMainOrder() {
    PlotOrder choice;
    const int planFive = savedPlan(kStoryFive);
    int end = GameControl::GetIntDataInfoValue(SaveKeys::kIntStoryEndIndex, 0, kNoId, kNoId, kNoId);
    choice.Plan = kLastPlan;
    if (planFive >= kPlanComplete) {
        // The end index may have been counted in the longer open order: 7 is valid there but lies
        // past these 7 entries, so it starts again at 0.
        if (end < 0 || end >= static_cast<int>(kAfterOrderComplete.size())) {
            storeEndIndex(0);
            end = 0;
        }
        choice.Story = kAfterOrderComplete[end];
        return choice;
    }
    if (end < 0 || end >= static_cast<int>(kAfterOrderOpen.size())) {
        storeEndIndex(0);
        choice.Story = kAfterOrderOpen[0];
        return choice;
    }
    choice.Story = kAfterOrderOpen[end];
    if (end == kOpenOrderStoryFiveIndex)
        choice.Plan = planFive;
    else if (end == kOpenOrderStoryFourIndex)
        choice.Plan = kStoryFourSecondLastPlan;
    return choice;
}
