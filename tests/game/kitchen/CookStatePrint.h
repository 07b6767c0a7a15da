// A station's cooking state by name in a failed expectation, not as raw bytes.
#pragma once

#include "kitchen/GoodsInfoStruct.h"

#include <ostream>

inline void PrintTo(CookState state, std::ostream* os) {
    switch (state) {
    case CookState::Idle:
        *os << "Idle";
        return;
    case CookState::Cooking:
        *os << "Cooking";
        return;
    case CookState::Finished:
        *os << "Finished";
        return;
    case CookState::Burnt:
        *os << "Burnt";
        return;
    }
    *os << "CookState(" << static_cast<int>(state) << ")";
}
