// GameControl hints: the short floating texts that tell the player why something was refused
// (not enough money, not enough decoration). A hint sits on the running scene above every
// window, rises and fades, and then removes itself.
#pragma once

#include "engine/scene/Label.h"

namespace GameControl {

// Hints sit on the running scene at this z-order, above every window.
inline constexpr int kHintZOrder = 100;

// The refusal sound, then "Need_More_Money_Lang_%d" (money) or "Need_More_Decorate_Lang_%d"
// floating up from just above the centre of the screen.
void NeedMoreMoneyHintText(bool money);

// The label rises by 50 and fades out over 1.2 s, then leaves its parent.
void LabelMoveHintTextVanish(engine::Label* label);

} // namespace GameControl
