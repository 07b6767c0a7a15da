/*
 * Checks the change history a texture keeps, which lets a holder of an older copy refresh only
 * part of it. Each test notes a version, edits the picture through updateRegion or setImage, then
 * asks changedSince about that version. The answer is a list of blocks, an empty list when nothing
 * changed, or nullopt when no list can bridge the gap.
 */
#include "engine/platform/Texture.h"
#include "engine/base/Ref.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class TextureTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

// What a renderer holding an older copy learns: the blocks changed since, oldest first, or that
// it must take the whole picture again.
TEST_F(TextureTest, ChangedSinceNamesTheBlocksChangedAfterAVersion) {
    Texture* texture = Texture::create(testing_support::solidImage(8, 8, {0, 0, 0, 0}));
    const std::vector<uint8_t> texels(4 * 4 * 4, 255);
    const uint64_t start = texture->version();
    texture->updateRegion(0, 0, 2, 3, texels.data());
    const uint64_t afterFirst = texture->version();
    texture->updateRegion(4, 5, 3, 2, texels.data());
    // Column 9 lies beyond the width of 8, so the expected lists below hold only the two earlier
    // blocks.
    texture->updateRegion(9, 0, 2, 2, texels.data()); // outside: nothing changes
    using Regions = std::vector<Texture::Region>;
    struct Case {
        uint64_t version;
        std::optional<Regions> expected;
    };
    const Case cases[] = {
        {start, Regions{{0, 0, 2, 3}, {4, 5, 3, 2}}},
        {afterFirst, Regions{{4, 5, 3, 2}}},
        {texture->version(), Regions{}},
        {texture->version() + 1, std::nullopt}, // a version it never had
    };
    for (const Case& c : cases)
        EXPECT_EQ(texture->changedSince(c.version), c.expected) << "since version " << c.version;
}

TEST_F(TextureTest, AReplacedOrLongChangedPictureMustBeTakenWhole) {
    Texture* replaced = Texture::create(testing_support::solidImage(4, 4, {0, 0, 0, 0}));
    const std::vector<uint8_t> texel(4, 255);
    replaced->updateRegion(1, 1, 1, 1, texel.data());
    const uint64_t beforeReplacing = replaced->version();
    replaced->setImage(testing_support::solidImage(2, 2, {9, 9, 9, 9}));
    EXPECT_EQ(replaced->changedSince(beforeReplacing), std::nullopt);
    replaced->updateRegion(0, 0, 1, 1, texel.data());
    // Adding 1 gives the version just after setImage, so this relies on a replacement raising the
    // version by exactly one.
    EXPECT_EQ(replaced->changedSince(beforeReplacing + 1), (std::vector<Texture::Region>{{0, 0, 1, 1}}))
        << "changes after the new picture are told again";

    Texture* busy = Texture::create(testing_support::solidImage(4, 4, {0, 0, 0, 0}));
    const uint64_t start = busy->version();
    // The <= makes one change more than is remembered, so the step from start is the one
    // forgotten.
    for (size_t i = 0; i <= Texture::kRememberedChanges; ++i)
        busy->updateRegion(int(i % 4), 0, 1, 1, texel.data());
    EXPECT_EQ(busy->changedSince(start), std::nullopt);
    // Blocks repeat from i = 4 on, yet each update counts as its own entry.
    EXPECT_EQ(busy->changedSince(start + 1)->size(), Texture::kRememberedChanges);
}

} // namespace
