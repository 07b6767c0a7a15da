// DayTally: counts, while a working day runs, what the counter shows happen: each dish served
// (by its order kind, when a line of a bubble is ticked off) and each customer who leaves,
// served (every line ticked) or not. It looks at the three order bubbles once a frame and
// writes nothing.
#pragma once

#include "floor/PeopleNeedMenu.h"
#include "floor/SceneGame.h"
#include "kitchen/DishCatalogue.h"

#include <array>

struct DayCounts {
    int served = 0; // customers who left with their whole order
    int lost = 0;   // customers who left with dishes still open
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

    std::array<Bubble, SceneGame::kSlotCount> bubbles_{};
    DayCounts counts_;
};
