/*
 * Creates text labels, places them and applies their colours. The GetNumLabel overloads build on
 * one another, from a bare font label to an outlined and attached one, and pass a null label
 * through. The SetLablePostColorShadow overloads style a label the caller already has, while
 * CreateLabelUtilsInfo and CreateLableAddText fetch a text by key before they place it and lay it
 * out. The current language in PublicDataBase is shared state, read for the lift whenever an
 * overload that takes a parent places a label.
 */
#include "ui/GameControlLabels.h"

#include "data/PublicDataBase.h"
#include "ui/BuilderColours.h"
#include "ui/GameControlText.h"
#include "ui/Language.h"
#include "ui/TextTables.h"

using namespace engine;

namespace {

constexpr int kLabelZOrder = 2;
// Free texts sit this much above the position they are given.
constexpr float kFreeTextRaise = 2;

void addPlaced(Node* parent, Label* label, int z, const Vec2& position) {
    if (parent)
        parent->addChild(label, z);
    // The position is set even without a parent, so the label can be attached later and keep its
    // place.
    label->setPosition(position);
}

void applyLayout(Label* label, float maxLineWidth, float lineHeight) {
    // Zero means that the label keeps the layout it has, so passing 0 cannot reset a width or
    // height set earlier.
    if (maxLineWidth != 0)
        label->setMaxLineWidth(maxLineWidth);
    if (lineHeight != 0)
        label->setLineHeight(lineHeight);
}

Label* mainTableLabel(const std::string& keyFormat, int fontSize) {
    return GameControl::GetLabelUtilsNameNoXml(fontSize, keyFormat, TextTables::kNoId, TextTables::kNoId,
                                               TextTables::kNoId);
}

} // namespace

float GameControl::LanguageTwoLift() {
    // The language is read at the moment of the call, so labels already placed do not move when it
    // changes. A text given y 64 is placed at 65 in English and at 64 otherwise.
    return PublicDataBase.LanguageId == kLangEnglish ? kLanguageTwoLift : 0;
}

Label* GameControl::GetNumLabel(const std::string& text, const std::string& fontName, int fontSize) {
    return CreateFontLabel(text, fontName, fontSize);
}

Label* GameControl::GetNumLabel(int number, const std::string& fontName, int fontSize) {
    // The number is written in plain decimal without grouping: 1500 becomes "1500" and -5 becomes
    // "-5".
    return CreateFontLabel(std::to_string(number), fontName, fontSize);
}

Label* GameControl::GetNumLabel(const std::string& text, const std::string& fontName, int fontSize,
                                const Color4B& textColour) {
    Label* label = CreateFontLabel(text, fontName, fontSize);
    if (label)
        label->setTextColor(textColour);
    return label;
}

Label* GameControl::GetNumLabel(const std::string& text, const std::string& fontName, int fontSize,
                                const Color4B& textColour, const Color4B& outlineColour, int outlineWidth) {
    // The shorter overload creates and colours the label, and its null result is checked again
    // before the outline is added.
    Label* label = GetNumLabel(text, fontName, fontSize, textColour);
    if (label)
        label->enableOutline(outlineColour, outlineWidth);
    return label;
}

Label* GameControl::GetNumLabel(const std::string& text, Node* parent, const Vec2& position,
                                const std::string& fontName, int fontSize, const Color4B& textColour,
                                const Color4B& outlineColour, int outlineWidth) {
    Label* label = GetNumLabel(text, fontName, fontSize, textColour, outlineColour, outlineWidth);
    // This path places the label exactly at the given position, without the language lift that
    // SetLablePostColorShadow adds.
    if (label)
        addPlaced(parent, label, kLabelZOrder, position);
    return label;
}

void GameControl::SetLablePostColorShadow(Node* parent, Label* label, const Vec2& position,
                                          const Color4B& textColour) {
    if (!label)
        return;
    // The lift comes with this overload and not with the parent itself, so it is applied even when
    // parent is null.
    addPlaced(parent, label, kLabelZOrder, position + Vec2(0, LanguageTwoLift()));
    label->setTextColor(textColour);
}

void GameControl::SetLablePostColorShadow(Node* parent, Label* label, const Vec2& position,
                                          const Color4B& textColour, const Color4B& outlineColour,
                                          int width) {
    if (!label)
        return;
    // Placing is left wholly to the shorter overload, which already adds the lift. Adding it here
    // as well would raise English texts by 2 and not by 1.
    SetLablePostColorShadow(parent, label, position, textColour);
    label->enableOutline(outlineColour, width);
}

void GameControl::SetLablePostColorShadow(Label* label, const Vec2& position, const Color4B& textColour) {
    if (!label)
        return;
    label->setPosition(position);
    label->setTextColor(textColour);
}

void GameControl::SetLablePostColorShadow(Label* label, const Vec2& position, const Color4B& textColour,
                                          const Color4B& outlineColour, int width) {
    if (!label)
        return;
    SetLablePostColorShadow(label, position, textColour);
    label->enableOutline(outlineColour, width);
}

Label* GameControl::CreateLabelUtilsInfo(const std::string& keyFormat, int kind, Node* parent, int z,
                                         const Vec2& position, int fontSize, float maxLineWidth,
                                         float lineHeight, TextHAlignment alignment, float kerning) {
    Label* label = mainTableLabel(keyFormat, fontSize);
    if (!label)
        return nullptr;
    // Any other kind keeps the colour the label was created with and gets no shadow.
    if (kind == BuilderColours::kInfoKindLight) {
        label->setTextColor(BuilderColours::kInfoLightTextColour);
        label->enableShadow(BuilderColours::kInfoLightShadow, BuilderColours::kInfoLightShadowOffset, 0);
    }
    addPlaced(parent, label, z, position);
    applyLayout(label, maxLineWidth, lineHeight);
    if (kerning != 0)
        label->setAdditionalKerning(kerning);
    label->setAlignment(alignment);
    return label;
}

Label* GameControl::CreateLableAddText(const std::string& keyFormat, int kind, Node* parent,
                                       const Vec2& position, int fontSize, int z, float maxLineWidth,
                                       float lineHeight) {
    Label* label = mainTableLabel(keyFormat, fontSize);
    if (!label)
        return nullptr;
    label->setTextColor(BuilderColours::LabelKindColour(kind));
    // The raise is the same in every language: a text given (10, 20) sits at (10, 22).
    addPlaced(parent, label, z, position + Vec2(0, kFreeTextRaise));
    applyLayout(label, maxLineWidth, lineHeight);
    label->setAlignment(TextHAlignment::Center);
    return label;
}
