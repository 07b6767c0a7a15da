/*
 * Turns an amount into a signed, outlined label, adds it to the caller's node and hands it to the
 * vanish animation; the loss form takes the same path with fixed colours.
 */
#include "floor/FloatingMoney.h"

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "host/GameControlHost.h"
#include "ui/GameControlLabels.h"

#include <string>

namespace FloatingMoney {

namespace {
constexpr const char* kFont = "Fonts_Sea";
constexpr int kOutlineWidth = 2;
} // namespace

void Show(engine::Node* parent, int zOrder, const engine::Vec2& position, int amount, bool gained,
          const Style& style) {
    // The sign comes from gained alone, so amount must be a magnitude: 30 with gained false shows
    // "-30", but -30 would show "--30".
    std::string shown = gained ? "+" : "-";
    shown += std::to_string(amount); // appended: joining onto the literal trips -Wrestrict in release builds
    engine::Label* text =
        GameControl::GetNumLabel(shown, kFont, style.fontSize, style.colour, style.outline, kOutlineWidth);
    if (!text)
        return;
    text->setPosition(position);
    parent->addChild(text, zOrder);
    GameControl::LabelMoveHintTextVanish(text);
}

void ShowLoss(engine::Node* parent, int zOrder, const engine::Vec2& position, int loss, int fontSize) {
    // The loss goes in unnegated because false already supplies the minus.
    Show(parent, zOrder, position, loss, false, {fontSize, kLossColour, kLossOutline});
}

} // namespace FloatingMoney
