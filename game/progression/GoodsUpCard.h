// One card of the upgrade screen: the nodes that change when the item is bought, and whether
// its upgrade button is shown (the red hints count only cards whose button is shown).
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"

struct GoodsUpCard {
    engine::Sprite* Card = nullptr;     // the open card (null while a food or appliance is locked)
    engine::Sprite* LockCard = nullptr; // the locked card (tools keep both at one place)
    engine::Sprite* Picture = nullptr;  // the item picture inside its frame
    engine::Node* StarNode = nullptr;   // stars and badges
    engine::Node* ValueNode = nullptr;  // the value texts
    engine::Node* HintNode = nullptr;   // the level-cap message
    engine::Sprite* RedDot = nullptr;
    engine::Label* CostLabel = nullptr;
    engine::ui::Button* UpButton = nullptr;
    engine::Node* MaxPlate = nullptr; // shown from the highest level on
    bool ButtonShown = false;
};
