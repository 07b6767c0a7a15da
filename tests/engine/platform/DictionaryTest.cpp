#include "engine/platform/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <cmath>
#include <optional>

using namespace engine;

namespace {

// The body goes in unescaped, so callers write entities such as &amp; themselves and may also pass
// broken XML on purpose.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
           "</dict>\n</plist>\n";
}

} // namespace

TEST(Dictionary, ReadsEveryValueKindAndNesting) {
    auto map = parseDictionary(plist(R"(
        <key>name</key><string>Pause &amp; play</string>
        <key>count</key><integer>-42</integer>
        <key>big</key><integer>5000000000</integer>
        <key>asReal</key><integer>12.0</integer>
        <key>huge</key><integer>1e400</integer>
        <key>scale</key><real>0.25</real>
        <key>on</key><true/>
        <key>off</key><false/>
        <key>blank</key><string>  </string>
        <key>frames</key><dict>
            <key>a.png</key><dict><key>x</key><integer>3</integer><key>rotated</key><false/></dict>
        </dict>
        <key>list</key><array><integer>1</integer><string>two</string><array/></array>
    )"));
    ASSERT_TRUE(map);
    const ValueMap& m = *map;
    EXPECT_EQ(m.at("name").asString(), "Pause & play");
    EXPECT_EQ(m.at("count").getType(), Value::Type::Integer);
    EXPECT_EQ(m.at("count").asInt(), -42);
    // The number is above the 32-bit maximum of 2147483647, so only the 64-bit getter can return
    // it whole.
    EXPECT_EQ(m.at("big").asInt64(), 5000000000);
    // An integer element written with a fraction part is still read as a number, here 12.
    EXPECT_EQ(m.at("asReal").asInt64(), 12);
    EXPECT_EQ(m.at("huge").asInt64(), INT64_MAX); // saturates instead of overflowing
    EXPECT_DOUBLE_EQ(m.at("scale").asDouble(), 0.25);
    EXPECT_TRUE(m.at("on").asBool());
    EXPECT_EQ(m.at("off").getType(), Value::Type::Bool);
    EXPECT_FALSE(m.at("off").asBool());
    // Whitespace inside a string element is content and must survive, unlike the indentation
    // between elements.
    EXPECT_EQ(m.at("blank").asString(), "  ");
    const ValueMap& frame = m.at("frames").asValueMap().at("a.png").asValueMap();
    EXPECT_EQ(frame.at("x").asInt(), 3);
    EXPECT_FALSE(frame.at("rotated").asBool());
    const ValueVector& list = m.at("list").asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_TRUE(list[2].asValueVector().empty());
}

TEST(Dictionary, AcceptsBareDictRootAndSkipsKeysWithoutValues) {
    // The key "lonely" is followed by another key and "tail" by the end of the dictionary, so
    // neither has a value. Only "k" is kept, and "lonely" must not take the "v" that belongs to
    // it.
    auto map = parseDictionary("<dict><key>lonely</key><key>k</key><string>v</string><key>tail</key></dict>");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->size(), 1u);
    EXPECT_EQ(map->at("k").asString(), "v");
}

TEST(Dictionary, RefusesWhatIsNotADictionary) {
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist version=\"1.0\"><array/></plist>",
        "<plist><dict><key>a</key><string>unclosed</dict></plist>",
        "<other/>",
    };
    for (const char* text : cases)
        EXPECT_FALSE(parseDictionary(text)) << text;

    LogCapture log;
    // The same kind of failure seen through the reading function: the caller gets an empty map,
    // and the log line is what tells it from a dictionary with no entries.
    EXPECT_TRUE(readDictionaryFromString("<broken").empty());
    EXPECT_TRUE(log.contains("not a property-list dictionary"));
}

TEST(Dictionary, RefusesNestingDeeperThanSixtyFourLevels) {
    // Wraps the given number of dictionaries in one more, so 60 makes 61 levels and 200 makes 201.
    // The two calls fall on either side of the limit without touching its exact edge.
    auto nested = [](int depth) {
        std::string open, close;
        for (int i = 0; i < depth; ++i) {
            open += "<key>k</key><dict>";
            close += "</dict>";
        }
        return "<dict>" + open + close + "</dict>";
    };
    EXPECT_TRUE(parseDictionary(nested(60)));
    EXPECT_FALSE(parseDictionary(nested(200)));
}

TEST(Dictionary, WrittenDocumentReadsBackEqual) {
    // The name holds the characters XML gives a meaning to, so it comes back equal only if writing
    // escapes them and reading undoes that.
    ValueMap frame{{"x", 12}, {"y", 0}, {"rotated", false}, {"offsetX", -0.5}, {"name", "a<b>&\"c\""}};
    ValueMap root{{"frames", ValueMap{{"PublicRes/Btn_Green_Com.png", frame}}},
                  {"metadata", ValueMap{{"format", "selvarine-frames-1"}, {"width", 1024}}},
                  {"list", ValueVector{Value(1.5), Value(true), Value("")}},
                  {"third", 0.1 + 0.2}};
    std::string text = writeDictionary(root);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << text;
    auto back = parseDictionary(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, root) << text;
    // The sum is the double 0.30000000000000004, not the one nearest 0.3. It takes 17 significant
    // digits to write it so that the same bits come back.
    EXPECT_EQ(back->at("third").asDouble(), 0.1 + 0.2); // reals keep every bit
}

TEST(Dictionary, ReadsFilesThroughTheSearchPaths) {
    testing_support::TempDir dir;
    dir.write("GameFonts/SelvaGame.xml", plist("<key>Pause_Name_Lang_2</key><string>Pause</string>"));
    auto saved = FileUtils::getInstance().getSearchPaths();
    // The search paths belong to a shared instance, so the old list is saved first and put back
    // once the relative names have been read.
    FileUtils::getInstance().setSearchPaths({dir.path().string()});
    EXPECT_EQ(readDictionaryFromFile("GameFonts/SelvaGame.xml").at("Pause_Name_Lang_2").asString(), "Pause");
    LogCapture log;
    EXPECT_TRUE(readDictionaryFromFile("GameFonts/Missing.xml").empty());
    EXPECT_TRUE(log.contains("cannot read GameFonts/Missing.xml"));
    FileUtils::getInstance().setSearchPaths(saved);

    ASSERT_TRUE(writeDictionaryToFile({{"k", "v"}}, dir.file("out.plist")));
    EXPECT_EQ(readDictionaryFromFile(dir.file("out.plist")).at("k").asString(), "v");
    // The parent folders do not exist, and the write reports that by its result and does not
    // create them.
    EXPECT_FALSE(writeDictionaryToFile({}, dir.file("no/such/folder/out.plist")));
}

// One key read from a file gives what the whole read holds under it, for every shape of file.
TEST(Dictionary, OneEntryReadFromAFileIsWhatTheWholeReadHoldsUnderIt) {
    std::string deep;
    for (int i = 0; i < 70; ++i)
        deep = "<dict><key>k</key>" + deep + "</dict>";
    const struct {
        const char* what;
        std::string text;
    } files[] = {
        {"plain entries", plist("<key>a</key><string>A &amp; B</string><key>n</key><integer>7</integer>")},
        {"a key given twice", plist("<key>a</key><string>first</string><key>a</key><string>last</string>")},
        {"keys without values", "<dict><key>lonely</key><key>a</key><string>v</string><key>n</key></dict>"},
        {"nested values", plist("<key>a</key><dict><key>x</key><array><true/></array></dict>")},
        {"too deep elsewhere", plist("<key>a</key><string>v</string><key>d</key>" + deep)},
        {"not a dictionary", "<plist><array/></plist>"},
        // The plain forms the one-pass scan reads, and the others it leaves to the full parse.
        {"a text table's form",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//x//y\" \"z.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n\t<!-- a comment -->\n\t<key>a</key><string>&lt;&gt; "
         "&quot;x&apos; "
         "\xE0\xB8\x81</string>\n\t<key>n</key><string/>\n</dict>\n</plist>\n<!-- end -->\n"},
        {"a bare dictionary", "<dict><key>a</key><string>  </string><key/><string>empty key</string></dict>"},
        {"a string without a key", plist("<string>stray</string><key>a</key><string>v</string>")},
        {"the key last without a value", plist("<key>a</key><string>v</string><key>n</key>")},
        {"character references", plist("<key>a</key><string>&#65;&#x42;</string>")},
        {"CDATA", plist("<key>a</key><string><![CDATA[<raw>]]></string>")},
        {"a comment in a value", plist("<key>a</key><string>x<!-- c -->y</string>")},
        {"carriage returns", plist("<key>a</key><string>one\r\ntwo\rthree</string>")},
        {"an unknown entity", plist("<key>a</key><string>&nbsp;</string>")},
        {"attributes on a key", plist("<key id=\"1\">a</key><string>v</string>")},
        {"a key with a space in its tag", plist("<key >a</key ><string>v</string>")},
        {"a stray text between entries", plist("<key>a</key>text<string>v</string>")},
        {"mismatched tags", plist("<key>a</key><string>v</strin></string>")},
        {"an element left open", "<plist><dict><key>a</key><string>v</string>"},
        {"something after the root", plist("<key>a</key><string>v</string>") + "<more/>"},
        {"a byte order mark", "\xEF\xBB\xBF" + plist("<key>a</key><string>v</string>")},
        {"an empty plist", "<plist/>"},
        {"an integer among strings", plist("<key>a</key><string>v</string><key>n</key><integer>3</integer>")},
    };
    testing_support::TempDir dir;
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        dir.write("table.xml", file.text);
        const std::string path = dir.file("table.xml");
        const ValueMap whole = readDictionaryFromFile(path);
        for (const char* key : {"a", "n", "lonely", "missing"}) {
            std::optional<Value> one = readDictionaryEntryFromFile(path, key);
            auto found = whole.find(key);
            ASSERT_EQ(one.has_value(), found != whole.end()) << key;
            if (one) {
                EXPECT_EQ(*one, found->second) << key;
            }
        }
    }
    LogCapture log;
    EXPECT_FALSE(readDictionaryEntryFromFile(dir.file("missing.xml"), "a"));
    EXPECT_TRUE(log.contains("cannot read"));
}

// The game's text tables are in the plain form: each lookup reads them in one pass, and finds
// what the whole read holds.
TEST(Dictionary, TheGamesTextTablesAreReadInOnePassWithTheWholeReadsValues) {
    size_t tables = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(SELVARINE_TEST_RESOURCES) + "/GameFonts")) {
        if (entry.path().extension() != ".xml")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++tables;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const ValueMap whole = readDictionaryFromString(text);
        ASSERT_FALSE(whole.empty());
        for (const auto& [key, value] : whole) {
            std::optional<std::optional<std::string>> one = findPlainStringEntry(text, key);
            ASSERT_TRUE(one && *one) << key;
            EXPECT_EQ(**one, value.asString()) << key;
        }
        EXPECT_EQ(findPlainStringEntry(text, "No_Such_Key_Lang_2"),
                  std::optional<std::optional<std::string>>(std::optional<std::string>()));
    }
    EXPECT_GT(tables, 2u);
}

TEST(Value, ConvertsLenientlyBetweenKinds) {
    struct Case {
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Text converts by its leading number, so " 12px" gives 12. An int stops at the exponent, so
    // "-1e999" is -1 as an int but negative infinity as a double, and "1e-999" is 1 as an int, 0.0
    // as a double and still true. Numbers too large for an int saturate: 2 to the power 40 becomes
    // 2147483647.
    const Case cases[] = {
        {Value(), 0, 0.0, false, ""},
        {Value(true), 1, 1.0, true, "true"},
        {Value(7), 7, 7.0, true, "7"},
        {Value(2.75), 2, 2.75, true, "2.75"},
        {Value(" 12px"), 12, 12.0, true, " 12px"},
        {Value("3.5"), 3, 3.5, true, "3.5"},
        {Value("0"), 0, 0.0, false, "0"},
        {Value("false"), 0, 0.0, false, "false"},
        {Value(int64_t{1} << 40), 2147483647, 1099511627776.0, true, "1099511627776"},
        {Value(1e300), 2147483647, 1e300, true, "1e+300"},
        {Value("-1e999"), -1, -HUGE_VAL, true, "-1e999"},
        {Value("1e-999"), 1, 0.0, true, "1e-999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
    // Asking for a container of another kind yields an empty one, so callers can look inside
    // without checking the type first.
    EXPECT_TRUE(Value(5).asValueMap().empty());
}

TEST(Value, CopiesContainersDeeply) {
    Value original(ValueMap{{"inner", ValueVector{Value(1)}}});
    Value copy = original;
    // Replacing the original would empty or change the copy if the two shared their map or the
    // vector nested in it.
    original = Value(0);
    EXPECT_EQ(copy.asValueMap().at("inner").asValueVector().at(0).asInt(), 1);
}
