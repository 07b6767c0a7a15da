// Which part of the repository may include which: the layering the build holds, as rules over
// paths and include lines, so that a check can read every source file and name each include
// that crosses a forbidden direction.
//
//   engine/ (core)       the engine only; no platform header
//   engine/backend/<b>   the engine core and its own backend; platform headers
//   game/                the engine core and the game; no platform header
//   player/              the engine core, the game and the player; no platform header
//   platforms/<p>        all of the above and platforms/
//   tools/               the engine, the game, the player and tools/
//   tests/, bench/       anything (they drive and measure the backends directly)
//
// Platform headers are SDL's, JNI's, FreeType's, HarfBuzz's, libthai's and Android's: the
// libraries only the backends and the platforms link.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace layers {

enum class Layer { EngineCore, EngineBackend, Game, Player, Platforms, Tools, Tests, Bench, Other };

struct Place {
    Layer layer = Layer::Other;
    std::string part; // the backend's folder for EngineBackend, else empty
};

// The place of a file given by its path relative to the repository root ('/' separators).
Place placeOf(std::string_view path);
// A layer's name as the check's messages spell it.
std::string nameOf(const Place& place);

// One include line of a source file.
struct Include {
    enum class Kind { Quoted, Angled, Macro } kind;
    std::string name; // between the quotes or brackets, or the macro's name
};
// The include of a source line, if the line is one.
std::optional<Include> parseInclude(std::string_view line);

// Whether an angled or macro include names a platform header.
bool isPlatformHeader(const Include& include);

// The file a quoted include names, relative to the repository root: looked for beside the
// including file, then from the include roots the libraries expose (the repository for
// "engine/", "player/" and "tools/", game/ for the game's folders, tests/ for "support/" and
// the tests' fixtures, and the folders of the desktop driver, the JNI glue, the balance
// simulator and the soak runner). Empty when none exists.
using Exists = std::function<bool(const std::string& path)>;
std::string resolveInclude(std::string_view includingFile, std::string_view name, const Exists& exists);

// Empty when `from` may include a file of `to`, else the rule the include breaks.
std::string forbiddenInclude(const Place& from, const Place& to);
// Empty when a file of `from` may include a platform header, else the rule.
std::string forbiddenPlatformHeader(const Place& from);

// The verdict on one include line of a file: empty when allowed, else a message naming the
// rule (or that the quoted file cannot be found, which a check cannot judge).
std::string checkInclude(std::string_view includingFile, const Include& include, const Exists& exists);

} // namespace layers
