// The money texts that float away where money changed hands: "+N" paid on the status bar,
// "-N" lost at a counter place or at the trash. One font and outline width for all; each kind
// has its colours and size.
#pragma once

#include "engine/base/Math.h"

namespace engine {
class Node;
}

namespace FloatingMoney {

struct Style {
    int fontSize;
    engine::Color4B colour;
    engine::Color4B outline;
};

// Money lost: cream on red.
inline constexpr engine::Color4B kLossColour{255, 234, 190, 255};
inline constexpr engine::Color4B kLossOutline{213, 31, 10, 255};

// "+amount" (or "-amount" when gained is false) added to parent at the position and z-order,
// rising and fading (GameControl::LabelMoveHintTextVanish). Nothing when the font is missing.
void Show(engine::Node* parent, int zOrder, const engine::Vec2& position, int amount, bool gained,
          const Style& style);
// The loss text: "-loss" in the loss colours at this size.
void ShowLoss(engine::Node* parent, int zOrder, const engine::Vec2& position, int loss, int fontSize);

} // namespace FloatingMoney
