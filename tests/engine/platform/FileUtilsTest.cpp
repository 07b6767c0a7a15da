#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TempDir;

namespace {

class FileUtilsTest : public FreshProcessTest {
protected:
    void SetUp() override {
        FileUtils::getInstance().setSearchPaths({first_.path().string(), second_.path().string()});
    }

    TempDir first_, second_;
};

// Works on its own copy of the text. Scrambling is an XOR, so a second call would give the plain
// text again.
std::string scrambled(std::string text) {
    scrambleBytes(reinterpret_cast<uint8_t*>(text.data()), text.size());
    return text;
}

} // namespace

TEST_F(FileUtilsTest, FindsTheFirstMatchAlongTheSearchPaths) {
    first_.write("a/both.txt", "first");
    second_.write("a/both.txt", "second");
    std::string onlySecond = second_.write("only.txt", "x");
    FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(files.fullPathForFilename("a/both.txt"), first_.file("a/both.txt"));
    EXPECT_EQ(files.getStringFromFile("a/both.txt"), "first");
    EXPECT_EQ(files.fullPathForFilename("only.txt"), onlySecond);
    EXPECT_EQ(files.fullPathForFilename(onlySecond), onlySecond); // absolute paths as given
    EXPECT_TRUE(files.isFileExist("only.txt"));
    // The name "a" does exist, but as a folder in both search paths, and a folder does not count
    // as a file.
    for (const char* missing : {"", "nothing.txt", "a", "/no/such/file"}) {
        EXPECT_EQ(files.fullPathForFilename(missing), "") << missing;
        EXPECT_FALSE(files.isFileExist(missing));
        EXPECT_FALSE(files.getDataFromFile(missing)) << missing;
        EXPECT_EQ(files.getStringFromFile(missing), "");
    }
    // The flag puts the path at the front, so the second folder now wins although it was already
    // listed last.
    files.addSearchPath(second_.path().string(), true);
    EXPECT_EQ(files.getStringFromFile("a/both.txt"), "second");
}

// Where a name was found is remembered (the package's files stay put while the game runs); a
// name not found is looked for again, and new search paths are searched anew.
TEST_F(FileUtilsTest, ANameNotFoundIsLookedForAgainAndANewSearchPathIsSearchedAnew) {
    FileUtils& files = FileUtils::getInstance();
    EXPECT_EQ(files.fullPathForFilename("late.txt"), "");
    const std::string late = second_.write("late.txt", "late");
    EXPECT_EQ(files.fullPathForFilename("late.txt"), late);
    first_.write("late.txt", "earlier path");
    EXPECT_EQ(files.fullPathForFilename("late.txt"), late) << "a name found stays where it was found";
    files.setSearchPaths({first_.path().string(), second_.path().string()});
    EXPECT_EQ(files.getStringFromFile("late.txt"), "earlier path");
    TempDir third;
    const std::string front = third.write("late.txt", "front");
    files.addSearchPath(third.path().string(), true);
    EXPECT_EQ(files.fullPathForFilename("late.txt"), front);
}

// A whole-file read gets every byte, whatever the size, and an empty file reads as no bytes.
TEST_F(FileUtilsTest, AWholeFileReadGetsEveryByte) {
    for (size_t size : {size_t(0), size_t(1), size_t(4095), size_t(4096), size_t(70000)}) {
        std::string text(size, '\0');
        for (size_t i = 0; i < size; ++i)
            text[i] = static_cast<char>('a' + i % 26);
        const std::string path = first_.write("sized.bin", text);
        const auto bytes = FileUtils::readWholeFile(path);
        ASSERT_TRUE(bytes) << size;
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text) << size;
    }
    EXPECT_FALSE(FileUtils::readWholeFile(first_.file("none.bin")));
}

// Only a name whose last four characters are exactly ".qdn" is unscrambled.
TEST_F(FileUtilsTest, UnscramblesOnlyNamesEndingInLowerCaseQdn) {
    // The explicit length of 8 fixes the signature's size, and the zero bytes after it show that
    // reading does not stop at a NUL.
    const std::string plain = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0') + "IEND";
    struct Case {
        const char* name;
        bool unscrambled;
    };
    // ".qdn" is the shortest name that qualifies, being nothing but the suffix. "qdn" and "dn" are
    // shorter than the suffix, so a comparison of the last four characters has to check the length
    // first.
    const Case cases[] = {
        {"PublicRes/PublicResPlist.qdn", true},
        {".qdn", true},
        {"Sheet.QDN", false},
        {"Sheet.Qdn", false},
        {"picture.png", false},
        {"qdn", false},
        {"dn", false},
        {"x.qdn.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        first_.write(c.name, scrambled(plain));
        auto bytes = FileUtils::getInstance().getDataFromFile(c.name);
        ASSERT_TRUE(bytes);
        std::string read(bytes->begin(), bytes->end());
        EXPECT_EQ(read, c.unscrambled ? plain : scrambled(plain));
        EXPECT_EQ(hasScrambledName(c.name), c.unscrambled);
        // Text reads return the file as stored.
        EXPECT_EQ(FileUtils::getInstance().getStringFromFile(c.name), scrambled(plain));
    }
    // Unlike hasScrambledName, this check accepts ".qdn" before a further extension, yet it is
    // just as strict about case.
    EXPECT_TRUE(isScrambledReloadPath("/res/x.qdn.png"));
    EXPECT_FALSE(isScrambledReloadPath("/res/x.QDN"));
}

TEST(Scramble, IsItsOwnInverseAtEveryLengthAndAlignment) {
    std::vector<uint8_t> original(67);
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<uint8_t>(i * 37);
    // Offsets 0 to 7 cover each position within an eight-byte word, and the lengths run from
    // nothing to the end of the 67 bytes. Bytes outside the range must stay as they were, which
    // would catch a word-wise loop that starts early or runs over its tail.
    for (size_t offset = 0; offset < 8; ++offset) {
        for (size_t length = 0; length + offset <= original.size(); ++length) {
            std::vector<uint8_t> data = original;
            scrambleBytes(data.data() + offset, length);
            for (size_t i = 0; i < data.size(); ++i) {
                bool inside = i >= offset && i < offset + length;
                ASSERT_EQ(data[i], inside ? (original[i] ^ kScrambleKey) : original[i])
                    << offset << " " << length;
            }
            scrambleBytes(data.data() + offset, length);
            ASSERT_EQ(data, original);
        }
    }
}
