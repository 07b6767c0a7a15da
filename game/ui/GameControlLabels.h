// GameControl labels: literal texts in a named font ("GameFonts/<name>.ttf"), the placing of
// texts with their colours (one unit higher in language 2 when they are added to a parent), and
// the free and information texts of "SelvaGame" with their colour presets.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextLayout.h"
#include "ui/DataGame.h"

#include <string>

namespace GameControl {

// Texts added to a parent in language 2 sit this much higher.
inline constexpr float kLanguageTwoLift = 1;
// kLanguageTwoLift in language 2, else 0.
float LanguageTwoLift();

// A label of the literal text (or "%d" of the number); not attached.
engine::Label* GetNumLabel(const std::string& text, const std::string& fontName, int fontSize);
engine::Label* GetNumLabel(int number, const std::string& fontName, int fontSize);
engine::Label* GetNumLabel(const std::string& text, const std::string& fontName, int fontSize,
                           const engine::Color4B& textColour);
engine::Label* GetNumLabel(const std::string& text, const std::string& fontName, int fontSize,
                           const engine::Color4B& textColour, const engine::Color4B& outlineColour,
                           int outlineWidth);
// The same added to parent at z 2, then placed.
engine::Label* GetNumLabel(const std::string& text, engine::Node* parent, const engine::Vec2& position,
                           const std::string& fontName, int fontSize, const engine::Color4B& textColour,
                           const engine::Color4B& outlineColour, int outlineWidth);

// The label added to parent at z 2, placed (one unit higher in language 2) and coloured.
void SetLablePostColorShadow(engine::Node* parent, engine::Label* label, const engine::Vec2& position,
                             const engine::Color4B& textColour);
void SetLablePostColorShadow(engine::Node* parent, engine::Label* label, const engine::Vec2& position,
                             const engine::Color4B& textColour, const engine::Color4B& outlineColour,
                             int width);
// A label already placed: position (no lift) and colour.
void SetLablePostColorShadow(engine::Label* label, const engine::Vec2& position,
                             const engine::Color4B& textColour);
void SetLablePostColorShadow(engine::Label* label, const engine::Vec2& position,
                             const engine::Color4B& textColour, const engine::Color4B& outlineColour,
                             int width);

// An information text of a "SelvaGame" key added to parent at z; kind 2 is light with a dark
// shadow. Max line width, line height and kerning apply only when not 0.
engine::Label* CreateLabelUtilsInfo(const std::string& keyFormat, int kind, engine::Node* parent, int z,
                                    const engine::Vec2& position, int fontSize, float maxLineWidth,
                                    float lineHeight, engine::TextHAlignment alignment, float kerning);
// A free text of a "SelvaGame" key in the colour of its kind, centred at (x, y + 2), added to
// parent at z; kind is a DataGame::LabelKindType. Max line width and line height apply only
// when not 0.
engine::Label* CreateLableAddText(const std::string& keyFormat, int kind, engine::Node* parent,
                                  const engine::Vec2& position, int fontSize, int z, float maxLineWidth,
                                  float lineHeight);

} // namespace GameControl
