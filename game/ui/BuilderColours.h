// The game's look in numbers: the colours, outlines and shadows of the texts that the
// GameControl builders put on buttons, titles and panels, and the grey of a pressed button.
#pragma once

#include "engine/base/Math.h"
#include "ui/DataGame.h"
#include "ui/PublicDataGame.h"

#include <array>
#include <optional>

namespace BuilderColours {

// Buttons and their texts turn this grey while pressed, and back to white when released.
inline constexpr engine::Color3B kPressedGrey{166, 166, 166};
inline constexpr engine::Color3B kReleasedWhite{255, 255, 255};

// Texts on buttons (CreateAddNodeColorText): one text colour, an outline by BtnColorType 0..3.
inline constexpr engine::Color3B kButtonTextColour{247, 255, 242};
inline constexpr int kButtonOutlineWidth = 3;
inline constexpr std::array<engine::Color4B, 4> kButtonOutlineColours = {
    engine::Color4B(40, 122, 40, 255), // PublicDataGame::BtnColor_Green
    engine::Color4B(0, 88, 191, 255),  // PublicDataGame::BtnColor_Blue
    engine::Color4B(160, 11, 11, 255), // PublicDataGame::BtnColor_Red
    engine::Color4B(146, 66, 0,
                    255), // PublicDataGame::BtnColor_Yellow: dark, or light text fades into yellow
};

// Shadowed button texts (CreateButtonCharNode): green and grey buttons.
inline constexpr engine::Color3B kCharNodeTextColour{255, 248, 235};
inline constexpr engine::Color4B kCharNodeGreenShadow{26, 121, 8, 255};
inline constexpr engine::Color4B kCharNodeGrayShadow{67, 67, 67, 255};
inline constexpr engine::Size kCharNodeShadowOffset{1, -1};

// Window titles (CreatePlankNameNode).
inline constexpr engine::Color3B kPlankTextColour{255, 192, 77};
inline constexpr engine::Color4B kPlankShadow{69, 32, 0, 255};
inline constexpr engine::Size kPlankShadowOffset{2, -3};

// Information texts (CreateLabelUtilsInfo) of kind 2, the payment wait text.
inline constexpr int kInfoKindLight = 2;
inline constexpr engine::Color3B kInfoLightTextColour{255, 240, 225};
inline constexpr engine::Color4B kInfoLightShadow{32, 32, 32, 255};
inline constexpr engine::Size kInfoLightShadowOffset{2, -2};

// Free texts (CreateLableAddText) by DataGame::LabelKindType.
inline constexpr engine::Color3B kLabelKindBrownColour{159, 71, 2};

// The loading screen's hint strip.
inline constexpr engine::Color4B kLoadingHintOutline{70, 70, 70, 255};
inline constexpr int kLoadingHintOutlineWidth = 1;

// The outline of a button text of a colour type; none for a type outside 0..3 (grey buttons
// carry shadowed texts instead).
constexpr std::optional<engine::Color4B> ButtonOutlineColour(int colourType) {
    if (static_cast<unsigned>(colourType) >= kButtonOutlineColours.size())
        return std::nullopt;
    return kButtonOutlineColours[static_cast<size_t>(colourType)];
}

// The text colour of a free text of a label kind.
constexpr engine::Color3B LabelKindColour(int kind) {
    return kind == DataGame::LabelKind_Brown ? kLabelKindBrownColour : kReleasedWhite;
}

} // namespace BuilderColours
