// DayTally: counts, while a working day runs, what the counter shows happen: each dish served
// (by its order kind, when a line of a bubble is ticked off) and each customer who leaves,
// served (every line ticked) or not, and those still waiting at the door when the clock runs
// out. It looks at the three order bubbles and the door once a frame and writes nothing.
#pragma once

#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "kitchen/DishCatalogue.h"

#include <array>

struct DayCounts {
    int served = 0; // customers who left with their whole order
    int lost = 0;   // customers who left with dishes still open
    // Customers who arrived while the day was open but still waited at the door, for a free
    // place, when the clock ran out: they never come in.
    int turnedAway = 0;
    std::array<int, DishCatalogue::kKindCount> dishes{}; // dishes served by order kind
};

class DayTally {
public:
    // Looks at the day scene's bubbles; call once a frame while the day runs.
    void observe(const SceneGame& day);
    const DayCounts& counts() const { return counts_; }

private:
    struct Bubble {
        const void* order = nullptr; // the PeopleNeedFood it was read from
        bool menuSeen = false;
        std::array<int, PeopleNeedMenu::kLineCount> open{-1, -1, -1}; // dish ids still wanted
    };
    void orderLeft(const Bubble& bubble);
    void readLines(Bubble& bubble, const PeopleNeedMenu& menu);
    void watchDoor(const SceneGame& day);

    std::array<Bubble, SceneGame::kSlotCount> bubbles_{};
    DayCounts counts_;
    int waitingWhileOpen_ = 0; // at the door on the last frame before the clock ran out
    bool closed_ = false;
};
