// DayRecord: one played day as the balance simulator saw it, a row of its CSV. Money columns
// are what the screens showed; losses are counted as positive amounts.
#pragma once

#include "kitchen/DishCatalogue.h"

#include <array>
#include <string>

struct DayRecord {
    int day = 0;
    bool story = false;    // the day opened with a story scene
    int moneyBefore = 0;   // when the day began, before its story
    int storyMoney = 0;    // the story's change of money (may be below 0)
    int income = 0;        // what the day earned, before losses
    int trashLoss = 0;     // food thrown away (>= 0)
    int leaveLoss = 0;     // customers who left unserved (>= 0)
    int moneyAfterDay = 0; // on the results
    int spent = 0;         // on the upgrade screen that evening
    int moneyAfter = 0;    // when the next day begins
    int served = 0;
    int lost = 0;
    int turnedAway = 0;                                  // arrived before the clock ran out, never came in
    std::array<int, DishCatalogue::kKindCount> dishes{}; // served, by order kind
    int restaurantLevel = 0;                             // after the evening's buying
    int levelsBought = 0;
    std::string bought;     // codes separated by spaces ("F0 D3 R")
    double gameSeconds = 0; // from the day's start tap to the next day's start tap
    double wallSeconds = 0;
    long rssKb = 0; // resident memory after the evening
    // Not a column: how often the day scene began (above 1 when the player left a day for the
    // home screen and started it again).
    int dayStarts = 1;
};
