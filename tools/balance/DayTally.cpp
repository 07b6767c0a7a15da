#include "DayTally.h"

#include "floor/PeopleNeedFood.h"
#include "kitchen/DishCatalogue.h"

#include <algorithm>

void DayTally::observe(const SceneGame& day) {
    for (int slot = 0; slot < SceneGame::kSlotCount; ++slot) {
        Bubble& bubble = bubbles_[slot];
        const PeopleNeedFood* order = day.PeopleNeed[slot];
        if (order != bubble.order) {
            orderLeft(bubble);
            bubble = Bubble{order};
        }
        if (order && order->NeedMenu)
            readLines(bubble, *order->NeedMenu);
    }
    watchDoor(day);
}

// The frame that ends the day may also place a customer, or count an arrival tick that came at
// the close itself; the smaller of the counts before and after that frame is neither.
void DayTally::watchDoor(const SceneGame& day) {
    if (closed_)
        return;
    if (!day.DayEnd) {
        waitingWhileOpen_ = day.PeopleWaitNum;
        return;
    }
    closed_ = true;
    counts_.turnedAway = std::max(0, std::min(waitingWhileOpen_, day.PeopleWaitNum));
}

// A line that held a dish and holds none now was served.
void DayTally::readLines(Bubble& bubble, const PeopleNeedMenu& menu) {
    for (int line = 0; line < PeopleNeedMenu::kLineCount; ++line) {
        const int now = menu.FoodId[line];
        const int before = bubble.open[line];
        if (bubble.menuSeen && before >= 0 && now < 0) {
            const int kind = DishCatalogue::OrderKind(before);
            if (kind >= 0 && kind < static_cast<int>(counts_.dishes.size()))
                ++counts_.dishes[kind];
        }
        bubble.open[line] = now;
    }
    bubble.menuSeen = true;
}

void DayTally::orderLeft(const Bubble& bubble) {
    if (!bubble.order || !bubble.menuSeen)
        return;
    const bool anyOpen =
        std::any_of(bubble.open.begin(), bubble.open.end(), [](int dish) { return dish >= 0; });
    ++(anyOpen ? counts_.lost : counts_.served);
}
