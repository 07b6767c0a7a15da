/*
 * Turns text keys into labels in the font of a language. The GetLabelUtils functions format a key,
 * look its text up in a table and hand it to currentLanguageLabel, which picks the current
 * language's font and calls CreateFontLabel, where the font fallback happens. AddLabelParentChild
 * and CreateLoadingHintText build on GetLabelUtilsName and attach the result, while
 * CreateAddButtonTextLang takes its language from the caller. The current language is read from
 * PublicDataBase on each call, so existing labels do not follow a later change.
 */
#include "ui/GameControlText.h"

#include "data/PublicDataBase.h"
#include "ui/BuilderColours.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/Language.h"
#include "ui/TextTables.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int kTextZOrder = 2;

// The loading screen's hint strip.
constexpr const char* kHintStripPicture = "SceneLoading/loading_Text.png";
// Negative, so the strip sorts below siblings at z 0 and above.
constexpr int kHintStripZOrder = -1;
constexpr Vec2 kHintStripPosition{498.5f, -28};
// The first number is the hint and the second the language: hint 1 in language 2 gives
// "HintText_Id_1_Language_2".
constexpr const char* kHintKey = "HintText_Id_%d_Language_%d";
// Hint ids run from 0 to kHintCount - 1, so a higher count needs texts for the new ids in the hint
// table in each language.
constexpr int kHintCount = 2;
constexpr int kHintFontSize = 20;
// In the coordinates of the strip, not of the screen, so the text moves with the strip.
constexpr Vec2 kHintTextPosition{419, 35};

Label* currentLanguageLabel(const std::string& text, int fontSize) {
    return GameControl::CreateFontLabel(text, GameControl::GetLangFontsName(PublicDataBase.LanguageId),
                                        fontSize);
}

} // namespace

// Takes a bare font name, not a path. If "fonts_cn" cannot be read, the text is tried again in
// "Fonts_Sea"; if "Fonts_Sea" itself was asked for, a second try would read the same file, so null
// is returned at once.
Label* GameControl::CreateFontLabel(const std::string& text, const std::string& fontName, int fontSize) {
    if (Label* label = Label::createWithTTF(text, FontPathForName(fontName), float(fontSize)))
        return label;
    // The font was logged as missing; a text in the common font beats no text.
    if (fontName == kFallbackFontName)
        return nullptr;
    return Label::createWithTTF(text, FontPathForName(kFallbackFontName), float(fontSize));
}

Label* GameControl::GetLabelUtilsName(const std::string& table, int fontSize, const std::string& keyFormat,
                                      int id1, int id2, int id3) {
    std::string key = TextTables::LanguageKey(keyFormat, id1, id2, id3, PublicDataBase.LanguageId);
    return currentLanguageLabel(TextTables::Lookup(table, key), fontSize);
}

Label* GameControl::GetLabelUtilsNameNoXml(int fontSize, const std::string& keyFormat, int id1, int id2,
                                           int id3) {
    return GetLabelUtilsName(std::string(TextTables::kMainTable), fontSize, keyFormat, id1, id2, id3);
}

Label* GameControl::GetLabelUtilsNameNoLang(const std::string& table, int fontSize,
                                            const std::string& keyFormat, int id1, int id2, int id3) {
    // The language is left out of the key alone; the label below still gets the current language's
    // font.
    std::string key = TextTables::PlainKey(keyFormat, id1, id2, id3);
    return currentLanguageLabel(TextTables::Lookup(table, key), fontSize);
}

Label* GameControl::GetLabelUtilsNameNum(const std::string& table, int fontSize, const std::string& keyFormat,
                                         int value1, int value2) {
    // With no ids in use, the language is the one number that goes into the key; value1 and value2
    // are filled into the text found, not into the key.
    std::string key = TextTables::LanguageKey(keyFormat, TextTables::kNoId, TextTables::kNoId,
                                              TextTables::kNoId, PublicDataBase.LanguageId);
    return currentLanguageLabel(TextTables::LookupNumbers(table, key, value1, value2), fontSize);
}

// Both values must have the same type: a call with one int and one double fits neither overload
// better and does not compile.
Label* GameControl::GetLabelUtilsNameNum(const std::string& table, int fontSize, const std::string& keyFormat,
                                         double value1, double value2) {
    std::string key = TextTables::LanguageKey(keyFormat, TextTables::kNoId, TextTables::kNoId,
                                              TextTables::kNoId, PublicDataBase.LanguageId);
    return currentLanguageLabel(TextTables::LookupNumbers(table, key, value1, value2), fontSize);
}

// The label is returned even when parent is null, and its position is left for the caller to set.
Label* GameControl::AddLabelParentChild(Node* parent, const std::string& table, int fontSize,
                                        const std::string& keyFormat) {
    Label* label = GetLabelUtilsName(table, fontSize, keyFormat, TextTables::kNoId, TextTables::kNoId,
                                     TextTables::kNoId);
    if (label && parent)
        parent->addChild(label, kTextZOrder);
    return label;
}

void GameControl::CreateAddButtonTextLang(Node* button, int colourType, const std::string& keyFormat,
                                          int languageId) {
    std::string key = TextTables::LanguageKey(keyFormat, TextTables::kNoId, TextTables::kNoId,
                                              TextTables::kNoId, languageId);
    // The key and the font both use languageId, so the text cannot end up in a font chosen for
    // another language.
    Label* label = CreateFontLabel(TextTables::Lookup(TextTables::kMainTable, key),
                                   GetLangFontsName(languageId), kButtonTextFontSize);
    // The lift is not given languageId, so it does not depend on the language this button names.
    CreateAddNodeColorText(button, label, colourType, kButtonTextPosition + Vec2(0, LanguageTwoLift()));
}

void GameControl::CreateLoadingHintText(Node* parent) {
    // Attached to the parent already here, so the strip stays on screen without a text when the
    // label cannot be made.
    Sprite* strip =
        CreateSprite(kHintStripPicture, parent, kHintStripZOrder, kHintStripPosition, 1, Vec2(0.5f, 0.5f));
    // Gives 0 or 1, for instance 7 % 2 = 1. The generator is not seeded here, so the order of
    // hints depends on whether the program calls srand elsewhere.
    int hint = std::rand() % kHintCount;
    Label* label = GetLabelUtilsName(std::string(TextTables::kLoadingHintTable), kHintFontSize, kHintKey,
                                     hint, TextTables::kNoId, TextTables::kNoId);
    if (!strip || !label)
        return;
    strip->addChild(label, kTextZOrder);
    label->setPosition(kHintTextPosition);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->enableOutline(BuilderColours::kLoadingHintOutline, BuilderColours::kLoadingHintOutlineWidth);
}
