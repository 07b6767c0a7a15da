// The readable source of one story: chapters of dialogue lines, each line with its speaker,
// side, expression and its text in the four languages, plus the endings and (story 6 only)
// the old man's six fortunes. parseStory reads the text form described in docs/story.md.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace storytext {

constexpr int kLanguageCount = 4; // 0 Simplified Chinese, 1 Traditional Chinese, 2 English, 3 Thai
constexpr int kChapterCount = 10; // chapters (plans) 0..9 of every story
constexpr int kMaxLinesPerChapter = 10;
constexpr int kFortuneCount = 6; // the old man's random effects 0..5
constexpr int kOldManStory = 6;

// Ending kinds as the story scene reads them from the CSV.
enum class Ending { None = 0, Gift = 1, Charge = 2, Question = 3 };

using Texts = std::array<std::string, kLanguageCount>;

struct Line {
    int speaker = 0;
    int side = 0;       // 0 left, 1 right
    int expression = 0; // 0 calm, 1 happy, 2 sad, 3 surprised
    Texts text;
};

struct Chapter {
    Ending ending = Ending::None;
    int amount = 0; // signed: positive for a gift, negative for a charge, else 0
    std::vector<Line> lines;
};

struct Story {
    int id = -1;
    Texts title;
    std::vector<Chapter> chapters; // exactly kChapterCount once parsed
    std::vector<Texts> fortunes;   // kFortuneCount for story 6, else empty
};

// Speaker names of the cast file ("<id> <name>" per line) mapped to character ids.
using Cast = std::map<std::string, int>;

// Parses "<id> <name>" lines; '#' starts a comment. Returns false with a message on error.
bool parseCast(const std::string& text, Cast& cast, std::string& error);

// Parses one story source. The story id comes from the caller (the file name).
// Returns nothing and fills error ("line N: ...") when the source breaks a rule.
std::optional<Story> parseStory(const std::string& text, int storyId, const Cast& cast, std::string& error);

} // namespace storytext
