// The store's file form against a strict XML 1.0 reader: whatever is written is well-formed,
// what is kept reads back exactly, and what cannot be kept is left out and counted.
#include "engine/platform/StoreFile.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::string storeText(const std::string& lines) {
    return "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n" + lines + "</map>\n";
}

} // namespace

TEST(StoreFile, KeysWithTabsAndLineBreaksComeBackExactly) {
    StoreEntries entries;
    for (std::string key :
         {"tab\there", "line\nbreak", "carriage\rreturn", "  spaces  ", "caf\xc3\xa9 \xe4\xb8\xad"})
        entries[key].intValue = static_cast<int>(key.size());
    const std::string written = formatStoreText(entries);
    EXPECT_TRUE(isStrictXmlText(written));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2 + 5 + 1) << "one entry per line";
    StoreParse back = parseStoreText(written);
    EXPECT_TRUE(back.intact);
    ASSERT_EQ(back.entries.size(), entries.size());
    for (const auto& [key, entry] : entries)
        EXPECT_EQ(back.entries.at(key).intValue, entry.intValue) << key;
}

TEST(StoreFile, KeysThatXmlCannotHoldAreRefusedByTheStore) {
    testing_support::TempDir dir;
    UserDefault store;
    store.open(dir.path().string());
    const std::string refused[] = {
        std::string("nul\0cut", 7),
        "bell\x07",
        "escape\x1b[0m",
        "bad byte \xff",
        "overlong \xc0\xaf",
        "surrogate \xed\xa0\x80",
        "not a character \xef\xbf\xbe",
        "cut \xe4\xb8",
    };
    LogCapture log;
    for (const std::string& key : refused)
        store.setIntegerForKey(key, 1);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(log.count("refused a key that cannot be stored"), std::size(refused));
}

// Entries of other kinds: each comes back as a reader saw it, written on one line.
TEST(StoreFile, OtherEntriesAreKeptExactlyOnOneLine) {
    struct Case {
        const char* read;
        const char* written;
    };
    const Case cases[] = {
        {"<string name=\"Nick/>\">Sam &amp; Co</string>", "<string name=\"Nick/>\">Sam &amp; Co</string>"},
        {"<string name=\"spaces\">   </string>", "<string name=\"spaces\">   </string>"},
        {"<string name=\"cr\">a&#13;b</string>", "<string name=\"cr\">a&#13;b</string>"},
        {"<string name=\"tab\">a\tb</string>", "<string name=\"tab\">a&#9;b</string>"},
        {"<string name=\"lines\">one\ntwo</string>", "<string name=\"lines\">one&#10;two</string>"},
        {"<float name=\"t&#9;ab\" value=\"0.5\" />", "<float name=\"t&#9;ab\" value=\"0.5\" />"},
        {"<string name=\"cdata\">a<![CDATA[<b> & c]]></string>",
         "<string name=\"cdata\">a&lt;b&gt; &amp; c</string>"},
        {"<set name=\"set\">\n        <string>a</string>\n        <string> </string>\n    </set>",
         "<set name=\"set\"><string>a</string><string> </string></set>"},
        {"<string name=\"empty\"></string>", "<string name=\"empty\" />"},
    };
    std::string lines;
    for (const Case& c : cases)
        lines += std::string("    ") + c.read + "\n";
    StoreParse first = parseStoreText(storeText(lines));
    ASSERT_TRUE(first.intact);
    EXPECT_EQ(first.refused, 0u);
    const std::string written = formatStoreText(first.entries);
    EXPECT_TRUE(isStrictXmlText(written));
    for (const Case& c : cases)
        EXPECT_NE(written.find(std::string("    ") + c.written + "\n"), std::string::npos)
            << c.written << "\n"
            << written;
    // And again: the written form is a fixed point.
    EXPECT_EQ(formatStoreText(parseStoreText(written).entries), written);
}

// A strict reader refuses such a file whole; the store salvages it by lines and leaves out
// each line it cannot keep as it reads.
TEST(StoreFile, LinesThatAreNotXmlAreLeftOutAndCounted) {
    const std::string text = storeText("    <int name=\"Kept\" value=\"1\" />\n"
                                       "    <int name=\"a&#0;b\" value=\"2\" />\n"
                                       "    <string name=\"c\">&#1;</string>\n"
                                       "    <string name=\"d\">raw \xff byte</string>\n"
                                       "    <string name=\"e\">&nbsp;</string>\n"
                                       "    <boolean name=\"Also_Kept\" value=\"true\" />\n");
    StoreParse parse = parseStoreText(text);
    EXPECT_FALSE(parse.intact);
    EXPECT_EQ(parse.refused, 4u);
    ASSERT_EQ(parse.entries.size(), 2u);
    EXPECT_EQ(parse.entries.at("Kept").intValue, 1);
    EXPECT_TRUE(parse.entries.at("Also_Kept").boolValue);
    EXPECT_TRUE(isStrictXmlText(formatStoreText(parse.entries)));
}

// The file parses, but two entries cannot be kept: the store leaves them out, says so, and
// keeps the original file aside since its next write will not hold them.
TEST(StoreFile, TheStoreLogsWhatItLeftOutAndKeepsTheOriginal) {
    testing_support::TempDir dir;
    const std::string text = storeText("    <int name=\"A\" value=\"1\" />\n"
                                       "    <int name=\"a&#0;b\" value=\"2\" />\n"
                                       "    <string name=\"bad\">&#0;</string>\n");
    dir.write(UserDefault::kFileName, text);
    LogCapture log;
    UserDefault store;
    store.open(dir.path().string());
    EXPECT_EQ(store.getIntegerForKey("A", 0), 1);
    EXPECT_EQ(store.entries().size(), 1u) << "no NUL-cut name \"a\" either";
    EXPECT_TRUE(log.contains("left out 2 entries of " + dir.file(UserDefault::kFileName)));
    EXPECT_TRUE(log.contains("the damaged file is kept as"));
}

namespace {

// The UTF-8 text in UTF-16 of the given byte order, after its byte-order mark.
std::string utf16(std::string_view utf8, bool bigEndian) {
    std::u16string units;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (c >= 0x10000) {
            units += char16_t(0xD800 + ((c - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += char16_t(c);
        }
    }
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t unit : units) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

} // namespace

// A store another tool wrote in UTF-16, or in UTF-8 with a byte-order mark: the mark says how
// to read it, and it reads as the same whole store.
TEST(StoreFile, AByteOrderMarkSaysHowTheFileIsRead) {
    const std::string lines = "    <int name=\"Game_Money_Value\" value=\"1200\" />\n"
                              "    <boolean name=\"caf\xc3\xa9 \xf0\x9f\x8d\x9a\" value=\"true\" />\n";
    const std::string utf16Declared =
        "<?xml version='1.0' encoding='utf-16' standalone='yes' ?>\n<map>\n" + lines + "</map>\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + storeText(lines)},
        {"UTF-16 little-endian", utf16(storeText(lines), false)},
        {"UTF-16 big-endian", utf16(storeText(lines), true)},
        {"UTF-16 that says so", utf16(utf16Declared, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreParse parse = parseStoreText(c.bytes);
        EXPECT_TRUE(parse.intact);
        EXPECT_EQ(parse.refused, 0u);
        ASSERT_EQ(parse.entries.size(), 2u);
        EXPECT_EQ(parse.entries.at("Game_Money_Value").intValue, 1200);
        EXPECT_TRUE(parse.entries.at("caf\xc3\xa9 \xf0\x9f\x8d\x9a").boolValue);
    }
}

// Damage in a UTF-16 file is damage like any other: a cut file, or a surrogate without its
// pair, leaves out only the entries it touches.
TEST(StoreFile, ADamagedUtf16FileIsSalvagedByLines) {
    const std::string lines = "    <int name=\"A\" value=\"1\" />\n    <int name=\"B\" value=\"2\" />\n";
    const std::string whole = utf16(storeText(lines), false);
    const std::string cutOdd = whole.substr(0, whole.size() - 11); // inside "</map>", odd length
    std::string loneSurrogate = utf16(storeText(lines + "    <int name=\"C?\" value=\"3\" />\n"), false);
    const size_t mark = loneSurrogate.find(std::string("C\0?\0", 4));
    ASSERT_NE(mark, std::string::npos);
    loneSurrogate[mark + 2] = '\x00';
    loneSurrogate[mark + 3] = '\xD8'; // U+D800 alone
    for (const std::string& bytes : {cutOdd, loneSurrogate}) {
        StoreParse parse = parseStoreText(bytes);
        EXPECT_FALSE(parse.intact);
        ASSERT_EQ(parse.entries.size(), 2u);
        EXPECT_EQ(parse.entries.at("A").intValue, 1);
        EXPECT_EQ(parse.entries.at("B").intValue, 2);
    }
}
