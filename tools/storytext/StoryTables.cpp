/*
 * Writes a parsed story as two texts: a CSV with the layout of its chapters and an XML dictionary
 * with its wording. The two share no text, only positions: the chapter and line numbers that place
 * a cell in the CSV also go into the XML keys. Both walk the story in stored order, so equal input
 * gives equal output, which the tool relies on when it compares a CSV with the file on disk.
 */
#include "StoryTables.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace storytext {
namespace {

const char* endingName(Ending e) {
    switch (e) {
    case Ending::Gift:
        return "gift";
    case Ending::Charge:
        return "charge";
    case Ending::Question:
        return "question";
    case Ending::None:
        // None leaves the switch for the shared return, which also catches a value outside the
        // enum.
        break;
    }
    return "none";
}

template <typename Field>
void perLineRow(std::ostringstream& out, int chapter, const char* name, const Chapter& c, Field field) {
    out << "Plan " << chapter << ',' << name << ",,";
    for (const Line& l : c.lines)
        out << ',' << field(l);
    out << '\n';
}

// A property list pairs a key with the element right after it, so these two appends must stay
// together and in this order.
void addEntry(pugi::xml_node dict, const std::string& key, const std::string& value) {
    dict.append_child("key").text().set(key.c_str());
    dict.append_child("string").text().set(value.c_str());
}

} // namespace

std::string lineKey(int story, int chapter, int line, int lang) {
    return "Plot_Story_" + std::to_string(story) + "_PlanId_" + std::to_string(chapter) + "_Text_" +
           std::to_string(line) + "_Lang_" + std::to_string(lang);
}

// Carries no story number, which works because only one story has fortunes.
std::string fortuneKey(int fortune, int lang) {
    return "Plot_Story_Rand_" + std::to_string(fortune) + "_Lang_" + std::to_string(lang);
}

std::string titleKey(int story, int lang) {
    return "Plot_Story_" + std::to_string(story) + "_Name_Lang_" + std::to_string(lang);
}

std::string storyCsv(const Story& story, const Cast& cast) {
    // Turns the cast around to look names up by id. If two names share an id, the alphabetically
    // later one wins.
    std::map<int, std::string> names;
    for (const auto& [name, id] : cast)
        names[id] = name;
    std::ostringstream out;
    out << "Plan,Lines,Ending,Amount";
    for (int i = 0; i < kMaxLinesPerChapter; ++i)
        out << ",Line " << i;
    out << '\n';
    for (int p = 0; p < static_cast<int>(story.chapters.size()); ++p) {
        const Chapter& c = story.chapters[p];
        out << "Plan " << p << ',' << c.lines.size() << ',' << static_cast<int>(c.ending) << ',' << c.amount
            << '\n';
        perLineRow(out, p, "Speaker", c, [](const Line& l) { return l.speaker; });
        perLineRow(out, p, "Side", c, [](const Line& l) { return l.side; });
        perLineRow(out, p, "Expression", c, [](const Line& l) { return l.expression; });
        // One comma fewer than in perLineRow, because the ending's name fills column 2.
        out << "Plan " << p << ",Ends with," << endingName(c.ending) << ',';
        for (const Line& l : c.lines)
            out << ',' << names[l.speaker];
        out << '\n';
    }
    return out.str();
}

std::string storyXml(const Story& story) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    // Only declares the encoding; the argument to save below sets the real one, and the two must
    // agree.
    decl.append_attribute("encoding") = "UTF-8";
    auto plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto dict = plist.append_child("dict");
    for (int lang = 0; lang < kLanguageCount; ++lang)
        addEntry(dict, titleKey(story.id, lang), story.title[lang]);
    for (int p = 0; p < static_cast<int>(story.chapters.size()); ++p) {
        const auto& lines = story.chapters[p].lines;
        for (int i = 0; i < static_cast<int>(lines.size()); ++i)
            for (int lang = 0; lang < kLanguageCount; ++lang)
                addEntry(dict, lineKey(story.id, p, i, lang), lines[i].text[lang]);
    }
    for (int r = 0; r < static_cast<int>(story.fortunes.size()); ++r)
        for (int lang = 0; lang < kLanguageCount; ++lang)
            addEntry(dict, fortuneKey(r, lang), story.fortunes[r][lang]);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace storytext
