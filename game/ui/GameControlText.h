// GameControl text labels: a label built from a text table by a key, in the font of the current
// language ("GameFonts/<font>.ttf", the font table of ui/Language.h). Every lookup reads the
// table file afresh (ui/TextTables.h): a missing table or key gives an empty label, a key whose
// ids do not fit the rules gives the key "null". The labels are new and not attached, with no
// fixed dimensions and left alignment, unless an operation says otherwise. A label is null only
// when neither the language's font nor the fallback font can be read (logged).
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

#include <string>

namespace GameControl {

// The label of one key of a table: ids first, the current language last (unused ids -1).
engine::Label* GetLabelUtilsName(const std::string& table, int fontSize, const std::string& keyFormat,
                                 int id1, int id2, int id3);
// The same on the main table "SelvaGame".
engine::Label* GetLabelUtilsNameNoXml(int fontSize, const std::string& keyFormat, int id1, int id2, int id3);
// The same with no language id in the key; the font still follows the current language.
engine::Label* GetLabelUtilsNameNoLang(const std::string& table, int fontSize, const std::string& keyFormat,
                                       int id1, int id2, int id3);
// A number text: the text of the key (language id only) filled with value1, or with value1 and
// value2 when value2 is not -1. A text that does not fit the numbers is shown unfilled and logged.
engine::Label* GetLabelUtilsNameNum(const std::string& table, int fontSize, const std::string& keyFormat,
                                    int value1, int value2);
engine::Label* GetLabelUtilsNameNum(const std::string& table, int fontSize, const std::string& keyFormat,
                                    double value1, double value2);

// The label of a key without ids added to parent at z 2; returns it.
engine::Label* AddLabelParentChild(engine::Node* parent, const std::string& table, int fontSize,
                                   const std::string& keyFormat);

// The name of a language on a language button: the key formatted with languageId alone, in the
// font of that language (not of the current one), size 46, green button colours, at (132, 64),
// one unit higher in language 2.
void CreateAddButtonTextLang(engine::Node* button, int colourType, const std::string& keyFormat,
                             int languageId);

// The loading screen's hint strip under parent: the strip picture and one of the two hints,
// chosen with rand().
void CreateLoadingHintText(engine::Node* parent);

// A label of a literal text in the font file of a font name ("GameFonts/<name>.ttf"), falling
// back to the fallback font when that file cannot be read.
engine::Label* CreateFontLabel(const std::string& text, const std::string& fontName, int fontSize);

} // namespace GameControl
