// PlotOrder: which story and chapter a story day plays, from the saved story keys. The first 80
// story days follow the main order; after them the stories come round again in one of two
// shorter orders, by whether story 5 has been played to its end. Story 4 waits at its last
// chapter once story 5 is complete.
#pragma once

#include "data/StoryProgress.h"

#include <array>

class PlotOrder {
public:
    static constexpr int kMainOrderLength = StoryProgress::kLastMainIndex + 1;
    static constexpr std::array<int, kMainOrderLength> kMainOrder = {
        0, 0, 4, 1, 2, 6, 3, 1, 0, 5, 7, 6, 2, 3, 4, 5, 0, 1, 7, 3, 2, 4, 6, 5, 7, 1, 2,
        3, 4, 5, 6, 7, 0, 6, 4, 2, 1, 3, 5, 7, 5, 2, 0, 7, 6, 1, 4, 3, 1, 0, 2, 5, 6, 3,
        7, 4, 3, 5, 4, 0, 6, 1, 2, 7, 6, 1, 5, 0, 3, 4, 7, 2, 5, 4, 1, 6, 7, 0, 2, 3};
    // After the main order, story 5 complete.
    static constexpr std::array<int, 7> kAfterOrderComplete = {0, 2, 4, 6, 1, 3, 7};
    // After the main order, story 5 not complete: it comes last, at its own chapter.
    static constexpr std::array<int, 8> kAfterOrderOpen = {0, 2, 4, 6, 1, 3, 7, 5};

    static constexpr int kLastPlan = 9;
    static constexpr int kPlanComplete = 10;

    int Story = 0;
    int Plan = 0;

    // Reads "Int_Story_Main_Index", the stories' "Int_Story_%d_Save_Plan" and
    // "Int_Story_End_Index"; an end index that ran past its order is stored back as 0.
    static PlotOrder Choose();

private:
    static PlotOrder ChooseInMainOrder(int main);
    static PlotOrder ChooseAfterMainOrder();
};
