// The include-direction rules: each layer's allowed and forbidden includes, how a quoted include
// is placed, and which headers count as the platform's.
#include "tools/layercheck/LayerRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace layers;

namespace {

// A small repository: one file of each layer that the cases include.
const std::set<std::string> kFiles = {
    "engine/scene/Node.h",
    "engine/backend/sdl/SdlRenderer.h",
    "engine/backend/text/TextShaping.h",
    "game/ui/PublicDataGame.h",
    "game/floor/SceneGame.h",
    "player/ScriptedPlayer.h",
    "platforms/desktop/DesktopWindow.h",
    "platforms/android/jni/HostClass.h",
    "tools/balance/BalanceRun.h",
    "tools/sheetpack/SheetPacker.h",
    "tests/support/Harness.h",
    "tests/game/ui/UiFixture.h",
    "tests/soak/SoakRunner.h",
    "bench/RuntimeBench.h",
};
// Takes the place of the file system, so the rules are tested without touching the disk. A path
// exists only if it is spelled in kFiles exactly as here, from the repository's root.
const Exists kExists = [](const std::string& path) { return kFiles.count(path) != 0; };

Include quoted(const char* name) {
    return {Include::Kind::Quoted, name};
}
Include angled(const char* name) {
    return {Include::Kind::Angled, name};
}

// One include to judge: the including file by its path from the root, the include as its line
// spells it, and the expected verdict. The including file itself need not be in kFiles, since only
// its path is used.
struct Case {
    const char* file;
    Include include;
    bool allowed;
};

TEST(LayerRules, EachLayerReachesOnlyWhatItMayUse) {
    // A header in a forbidden row must be listed in kFiles. An include that resolves to nothing is
    // refused as well, so a misspelt name would make the row pass without testing its layer rule.
    // Names are written as the sources write them: "ui/PublicDataGame.h" is found under game/,
    // "DesktopWindow.h" under platforms/desktop/, and "app/../ui/PublicDataGame.h" folds to the
    // same file as the first.
    const Case cases[] = {
        // The engine core: itself only.
        {"engine/scene/Label.cpp", quoted("engine/scene/Node.h"), true},
        {"engine/scene/Label.cpp", quoted("ui/PublicDataGame.h"), false},
        {"engine/scene/Label.cpp", quoted("engine/backend/sdl/SdlRenderer.h"), false},
        {"engine/runtime/Director.cpp", quoted("player/ScriptedPlayer.h"), false},
        {"engine/runtime/Director.cpp", quoted("support/Harness.h"), false},
        {"engine/runtime/Director.cpp", quoted("tools/sheetpack/SheetPacker.h"), false},
        {"engine/runtime/Director.cpp", quoted("DesktopWindow.h"), false},
        // A backend: the core and its own folder.
        {"engine/backend/sdl/SdlRenderer.cpp", quoted("engine/backend/sdl/SdlRenderer.h"), true},
        {"engine/backend/sdl/SdlRenderer.cpp", quoted("engine/scene/Node.h"), true},
        {"engine/backend/sdl/SdlRenderer.cpp", quoted("engine/backend/text/TextShaping.h"), false},
        {"engine/backend/text/FreeTypeFace.cpp", quoted("floor/SceneGame.h"), false},
        // The game: the engine core and itself.
        {"game/floor/SceneGame.cpp", quoted("ui/PublicDataGame.h"), true},
        {"game/floor/SceneGame.cpp", quoted("engine/scene/Node.h"), true},
        {"game/floor/SceneGame.cpp", quoted("engine/backend/sdl/SdlRenderer.h"), false},
        {"game/floor/SceneGame.cpp", quoted("player/ScriptedPlayer.h"), false},
        {"game/floor/SceneGame.cpp", quoted("support/Harness.h"), false},
        {"game/floor/SceneGame.cpp", quoted("tools/balance/BalanceRun.h"), false},
        {"game/floor/SceneGame.cpp", quoted("HostClass.h"), false},
        // The scripted player: the engine and the game.
        {"player/FloorView.cpp", quoted("floor/SceneGame.h"), true},
        {"player/FloorView.cpp", quoted("support/Harness.h"), false},
        {"player/FloorView.cpp", quoted("DesktopWindow.h"), false},
        // The platforms: everything that ships.
        {"platforms/desktop/main.cpp", quoted("player/ScriptedPlayer.h"), true},
        {"platforms/desktop/main.cpp", quoted("engine/backend/sdl/SdlRenderer.h"), true},
        {"platforms/android/jni/AndroidMain.cpp", quoted("DesktopWindow.h"), true},
        {"platforms/desktop/main.cpp", quoted("support/Harness.h"), false},
        {"platforms/desktop/main.cpp", quoted("tools/balance/BalanceRun.h"), false},
        // The tools: what ships and themselves, never the tests.
        {"tools/balance/BalanceRun.cpp", quoted("player/ScriptedPlayer.h"), true},
        {"tools/artgen/PictureManifest.h", quoted("app/../ui/PublicDataGame.h"), true},
        {"tools/balance/HeadlessGame.cpp", quoted("support/Harness.h"), false},
        {"tools/balance/HeadlessGame.cpp", quoted("DesktopWindow.h"), false},
        // Tests and benchmarks may reach anything.
        {"tests/game/ui/ButtonsTest.cpp", quoted("game/ui/UiFixture.h"), true},
        {"tests/game/soak/ShortSoakTest.cpp", quoted("SoakRunner.h"), true},
        {"bench/kitchen.cpp", quoted("support/Harness.h"), true},
        {"bench/kitchen.cpp", quoted("RuntimeBench.h"), true},
    };
    for (const Case& c : cases) {
        // An empty answer means the include is allowed; otherwise the text says which rule it
        // breaks, and the failure message prints it.
        const std::string rule = checkInclude(c.file, c.include, kExists);
        EXPECT_EQ(rule.empty(), c.allowed) << c.file << " includes \"" << c.include.name << "\": " << rule;
    }
}

TEST(LayerRules, PlatformHeadersOnlyInTheBackendsThePlatformsAndOutsideWhatShips) {
    // None of these is in kFiles, so they must be recognised by name alone. The last is an include
    // through a macro, where the line holds only the macro's name and no header path.
    const Include platform[] = {
        angled("SDL.h"),         angled("SDL_mixer.h"),  angled("jni.h"),
        angled("ft2build.h"),    angled("hb.h"),         angled("hb-ft.h"),
        angled("android/log.h"), angled("thai/thbrk.h"), {Include::Kind::Macro, "FT_FREETYPE_H"}};
    for (const Include& header : platform) {
        EXPECT_TRUE(isPlatformHeader(header)) << header.name;
        // One file from each layer that must stay free of the platform: the engine core, the game
        // and the scripted player. The next list holds a backend, both platforms, a test and a
        // benchmark, where the same headers must pass.
        for (const char* file :
             {"engine/scene/Label.cpp", "game/ui/GameControlButtons.cpp", "player/FloorView.cpp"})
            EXPECT_FALSE(checkInclude(file, header, kExists).empty()) << file << " " << header.name;
        for (const char* file :
             {"engine/backend/sdl/SdlRenderer.cpp", "platforms/android/jni/HostNatives.cpp",
              "platforms/desktop/DesktopWindow.cpp", "tests/engine/audio/MixerTest.cpp",
              "bench/sprite_frame.cpp"})
            EXPECT_EQ(checkInclude(file, header, kExists), "") << file << " " << header.name;
    }
    // Being a third-party or system header is not enough to count: the standard library, the
    // parsers, the test framework and cairo are all left out of the platform's set.
    for (const char* name : {"vector", "pugixml.hpp", "stb_image.h", "gtest/gtest.h", "cairo.h"})
        EXPECT_FALSE(isPlatformHeader(angled(name))) << name;
}

TEST(LayerRules, QuotedIncludesArePlacedBesideTheFileFirstThenFromTheIncludeRoots) {
    // Beside the including file, with ".." folded.
    EXPECT_EQ(resolveInclude("tools/balance/BalanceRun.cpp", "BalanceRun.h", kExists),
              "tools/balance/BalanceRun.h");
    // Each ".." drops one folder of tools/soundgen/recipes, which leaves tools/, and
    // balance/BalanceRun.h is added to that.
    EXPECT_EQ(resolveInclude("tools/soundgen/recipes/X.cpp", "../../balance/BalanceRun.h", kExists),
              "tools/balance/BalanceRun.h");
    // From the roots the libraries expose.
    EXPECT_EQ(resolveInclude("game/floor/SceneGame.cpp", "ui/PublicDataGame.h", kExists),
              "game/ui/PublicDataGame.h");
    // Nothing lies at tests/game/x/support/Harness.h, so the search beside the file fails and the
    // tests/ root supplies the match.
    EXPECT_EQ(resolveInclude("tests/game/x/T.cpp", "support/Harness.h", kExists), "tests/support/Harness.h");
    // The tests' "game/..." fixtures are theirs: game/ has no such file.
    EXPECT_EQ(resolveInclude("tests/game/x/T.cpp", "game/ui/UiFixture.h", kExists),
              "tests/game/ui/UiFixture.h");
    // A name that is no file of the sources cannot be judged, and the check says so.
    EXPECT_EQ(resolveInclude("game/floor/SceneGame.cpp", "Missing.h", kExists), "");
    // Empty strings mean opposite things in the two functions: resolveInclude returns one when it
    // finds no file, while checkInclude returns one when all is well. An unresolved name must
    // therefore come out of the check as a non-empty message.
    EXPECT_NE(checkInclude("game/floor/SceneGame.cpp", quoted("Missing.h"), kExists), "");
}

TEST(LayerRules, IncludeLinesAreReadWhateverTheirSpacing) {
    // The preprocessor accepts blanks before and after the '#', so the parser must too, and the
    // comment behind the closing quote must not end up in the name.
    const auto q = parseInclude("  #  include \"engine/scene/Node.h\" // why");
    // The result is empty for a line that is no include, so it is tested before it is
    // dereferenced.
    ASSERT_TRUE(q);
    EXPECT_EQ(q->kind, Include::Kind::Quoted);
    EXPECT_EQ(q->name, "engine/scene/Node.h");
    const auto a = parseInclude("#include <SDL.h>");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind, Include::Kind::Angled);
    EXPECT_EQ(a->name, "SDL.h");
    // The macro's name is kept as written and not expanded; the kind is what tells a caller that
    // it is no path.
    const auto m = parseInclude("#include FT_GLYPH_H");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kind, Include::Kind::Macro);
    EXPECT_EQ(m->name, "FT_GLYPH_H");
    // Lines that must give no result: an include behind a comment sign, another directive, and a
    // word that merely begins with "include".
    EXPECT_FALSE(parseInclude("// #include <SDL.h>"));
    EXPECT_FALSE(parseInclude("#define X 1"));
    EXPECT_FALSE(parseInclude("int included = 0;"));
}

} // namespace
