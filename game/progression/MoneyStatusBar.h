// The money bar of the upgrade screen and the story scene: the bar, its add-money button (which
// opens the money shop), the coin logo and the player's money in the thousands format.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"

struct MoneyStatusBar {
    engine::Sprite* Bar = nullptr;
    engine::ui::Button* AddButton = nullptr;
    engine::Label* MoneyLabel = nullptr;
};

// Builds the bar centred at position in parent, showing SceneGoodsInfoData.MoneyValue.
MoneyStatusBar CreateMoneyStatusBar(engine::Node* parent, int zOrder, const engine::Vec2& position);
