/*
 * Checks that a file's bytes can be reached through a mapping, or bytes already in memory through
 * the same type, and that an empty, missing or unsuitable source gives null instead of an object
 * without bytes.
 */
#include "engine/platform/MappedFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The length is passed along because the bytes carry no terminating zero.
std::string textOf(const MappedFile& file) {
    return std::string(reinterpret_cast<const char*>(file.data()), file.size());
}

TEST(MappedFile, GivesTheFilesBytesOrNothing) {
    testing_support::TempDir dir;
    dir.write("font.ttf", "the bytes of a font");
    dir.write("empty.ttf", "");
    auto mapped = MappedFile::map(dir.file("font.ttf"));
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(textOf(*mapped), "the bytes of a font");
    EXPECT_EQ(MappedFile::map(dir.file("empty.ttf")), nullptr);
    EXPECT_EQ(MappedFile::map(dir.file("missing.ttf")), nullptr);
    EXPECT_EQ(MappedFile::map(dir.path().string()), nullptr) << "a folder";

    auto held = MappedFile::hold({'a', 'b'});
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(textOf(*held), "ab");
    EXPECT_EQ(MappedFile::hold({}), nullptr);
}

} // namespace
