/*
 * Turns the text of a cast file and of a story into checked data, stopping at the first broken
 * rule. parseStory feeds a Parser line by line: a directive opens a block, and the language lines
 * after it fill that block through the block_ pointer. The next directive first closes the open
 * block, which fails if a language is missing. finish must come last, since it closes the final
 * block and chapter and checks the story as a whole. The cast has to be parsed beforehand, because
 * dialogue lines look up their speakers in it.
 */
#include "StorySource.h"

#include <charconv>
#include <sstream>

namespace storytext {
namespace {

// The position of a tag is the language index into Texts, so the order must match the numbering in
// the header.
constexpr std::array<const char*, kLanguageCount> kLanguageTags = {"zh-Hans", "zh-Hant", "en", "th"};
constexpr std::array<const char*, 4> kExpressionNames = {"calm", "happy", "sad", "surprised"};

// Also strips "\r", which getline leaves at the end of a line when the file has Windows line ends.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The whole string must be a number: "12x", "+5" and values too large for int fail. On those that
// do not parse, value may be left as it was, so callers test the result.
bool toInt(const std::string& s, int& value) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && end == s.data() + s.size();
}

// Parser state: which block the next language lines belong to.
class Parser {
public:
    Parser(int storyId, const Cast& cast) : cast_(cast) { story_.id = storyId; }

    bool feed(const std::string& raw, int lineNo) {
        lineNo_ = lineNo;
        std::string line = trim(raw);
        // Only a leading '#' makes a comment; one inside a text is kept.
        if (line.empty() || line[0] == '#')
            return true;
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            std::string tag = std::string(kLanguageTags[lang]) + ":";
            if (line.compare(0, tag.size(), tag) == 0)
                return text(lang, trim(line.substr(tag.size())));
        }
        auto w = words(line);
        // A second title block fails at its first text, because the title's texts are already
        // filled by then.
        if (w[0] == "title" && w.size() == 1)
            return open(&story_.title);
        if (w[0] == "chapter")
            return chapter(w);
        if (w[0] == "line")
            return dialogueLine(w);
        if (w[0] == "fortune")
            return fortune(w);
        return fail("unknown directive '" + w[0] + "'");
    }

    std::optional<Story> finish(std::string& error) {
        if (!(closeBlock() && closeChapter() && complete())) {
            error = error_;
            return std::nullopt;
        }
        return story_;
    }

    const std::string& error() const { return error_; }

private:
    // Returns false so that a check can report and leave in one statement. Only the first message
    // is kept.
    bool fail(const std::string& message) {
        if (error_.empty())
            error_ = "line " + std::to_string(lineNo_) + ": " + message;
        return false;
    }

    bool open(Texts* block) {
        if (!closeBlock())
            return false;
        block_ = block;
        return true;
    }

    // A block is complete when it has a text in every language.
    bool closeBlock() {
        // The error carries the number of the directive that follows, or of the last line at the
        // end of the input, hence "the block above".
        if (block_ != nullptr) {
            for (int lang = 0; lang < kLanguageCount; ++lang)
                if ((*block_)[lang].empty())
                    return fail(std::string("the block above lacks its ") + kLanguageTags[lang] + " text");
        }
        block_ = nullptr;
        return true;
    }

    bool complete() {
        if (story_.chapters.size() != kChapterCount)
            return fail("the story has " + std::to_string(story_.chapters.size()) + " chapters, not 10");
        // One language is enough to test: a title block that was opened has passed closeBlock, so
        // it has all four texts or none.
        if (story_.title[0].empty())
            return fail("the story has no title");
        if (story_.id == kOldManStory && story_.fortunes.size() != kFortuneCount)
            return fail("story 6 needs the six fortunes 0..5");
        return true;
    }

    bool closeChapter() {
        // Nothing to close yet when the first chapter directive arrives.
        if (story_.chapters.empty())
            return true;
        const Chapter& c = story_.chapters.back();
        if (c.lines.empty())
            return fail("chapter " + std::to_string(story_.chapters.size() - 1) + " has no lines");
        return true;
    }

    bool text(int lang, const std::string& value) {
        if (block_ == nullptr)
            return fail("a text outside a title, line or fortune block");
        // An empty string means "not given yet", here and in closeBlock. That is why an empty text
        // is refused below.
        if (!(*block_)[lang].empty())
            return fail(std::string("a second ") + kLanguageTags[lang] + " text in one block");
        if (value.empty())
            return fail("an empty text");
        (*block_)[lang] = value;
        return true;
    }

    bool chapter(const std::vector<std::string>& w) {
        if (!closeBlock() || !closeChapter())
            return false;
        int number = -1;
        if (w.size() < 3 || !toInt(w[1], number))
            return fail("expected 'chapter <n> none|gift <amount>|charge <amount>|question'");
        // Numbers must run 0, 1, 2 without gaps, since the index in the vector is the chapter
        // number. Too many chapters are noticed only in complete.
        if (number != static_cast<int>(story_.chapters.size()))
            return fail("chapter " + w[1] + " out of order");
        Chapter c;
        const std::string& kind = w[2];
        bool withAmount = kind == "gift" || kind == "charge";
        if (w.size() != (withAmount ? 4u : 3u))
            return fail("wrong number of words for ending '" + kind + "'");
        if (kind == "none")
            c.ending = Ending::None;
        else if (kind == "question")
            c.ending = Ending::Question;
        else if (withAmount) {
            int amount = 0;
            // The source gives the size and the keyword gives the sign: "gift 50" stores 50,
            // "charge 50" stores -50.
            if (!toInt(w[3], amount) || amount <= 0)
                return fail("the amount must be a positive whole number");
            c.ending = kind == "gift" ? Ending::Gift : Ending::Charge;
            c.amount = kind == "gift" ? amount : -amount;
        } else
            return fail("unknown ending '" + kind + "'");
        story_.chapters.push_back(c);
        return true;
    }

    bool dialogueLine(const std::vector<std::string>& w) {
        if (!closeBlock())
            return false;
        if (story_.chapters.empty())
            return fail("a line before the first chapter");
        if (w.size() != 4)
            return fail("expected 'line <speaker> left|right <expression>'");
        Line l;
        auto who = cast_.find(w[1]);
        if (who == cast_.end())
            return fail("unknown speaker '" + w[1] + "'");
        l.speaker = who->second;
        if (w[2] != "left" && w[2] != "right")
            return fail("the side is left or right");
        l.side = w[2] == "left" ? 0 : 1;
        l.expression = -1;
        for (int e = 0; e < static_cast<int>(kExpressionNames.size()); ++e)
            if (w[3] == kExpressionNames[e])
                l.expression = e;
        if (l.expression < 0)
            return fail("unknown expression '" + w[3] + "'");
        Chapter& c = story_.chapters.back();
        // Checked before the line is added, so a chapter never exceeds the line columns in the CSV
        // header.
        if (c.lines.size() == kMaxLinesPerChapter)
            return fail("more than 10 lines in one chapter");
        c.lines.push_back(l);
        // Taken after push_back and from the stored element: growth may move the lines, and the
        // local l is only a copy.
        block_ = &c.lines.back().text;
        return true;
    }

    bool fortune(const std::vector<std::string>& w) {
        if (!closeBlock())
            return false;
        int number = -1;
        if (story_.id != kOldManStory)
            return fail("only story 6 has fortunes");
        // Matching the current size forces the order 0 to 5 and rules out duplicates; the upper
        // bound refuses a seventh.
        if (w.size() != 2 || !toInt(w[1], number) || number != static_cast<int>(story_.fortunes.size()) ||
            number >= kFortuneCount)
            return fail("fortunes are numbered 0..5 in order");
        story_.fortunes.emplace_back();
        block_ = &story_.fortunes.back();
        return true;
    }

    const Cast& cast_;
    Story story_;
    Texts* block_ = nullptr; // stays valid: a block is closed before its vector grows
    int lineNo_ = 0;
    std::string error_;
};

} // namespace

// Names must be unique, but two names may share an id. Entries are added to cast as they are read,
// so those before a bad line remain when this returns false.
bool parseCast(const std::string& text, Cast& cast, std::string& error) {
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        auto w = words(line);
        int id = -1;
        if (w.size() != 2 || !toInt(w[0], id) || id < 0 || id > 8 || cast.count(w[1])) {
            error = "cast line " + std::to_string(lineNo) + ": expected '<id 0..8> <unique name>'";
            return false;
        }
        cast[w[1]] = id;
    }
    return true;
}

std::optional<Story> parseStory(const std::string& text, int storyId, const Cast& cast, std::string& error) {
    Parser parser(storyId, cast);
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counts from 1 and includes blank and comment lines, so messages match what an editor
        // shows.
        if (!parser.feed(raw, ++lineNo)) {
            error = parser.error();
            return std::nullopt;
        }
    }
    return parser.finish(error);
}

} // namespace storytext
