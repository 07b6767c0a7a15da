/*
 * Turns a source path and one of its include lines into a verdict: an empty string when the
 * include is allowed, else the rule it breaks. parseInclude splits the line, and checkInclude
 * takes the result: platform headers are judged by the including file's layer alone, while a
 * quoted name is first resolved to a repository path, so that both ends can be mapped to a Place
 * and compared. No state is kept between calls, and the disk is consulted only through the
 * caller's `exists`.
 */
#include "tools/layercheck/LayerRules.h"

#include <array>
#include <utility>

namespace layers {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A path without a slash has no folder, so a file lying directly in the root gets an empty name
// and ends up as Layer::Other.
std::string_view firstFolder(std::string_view path) {
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
}

// The trailing slash is kept so that an include's name can be appended directly; a file in the
// root gives an empty prefix.
std::string folderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string{} : std::string(path.substr(0, slash + 1));
}

// "a/b/../c" -> "a/c"; a path that climbs above the root stays as it is (it is not ours).
std::string normalised(const std::string& path) {
    // Whenever another part follows, `out` is either empty or ends in '/', which the ".." step
    // relies on.
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view part(path.data() + start, end - start);
        if (part == "..") {
            if (out.empty())
                return path;
            // Starting at size - 2 skips the trailing slash, so the search finds the one before
            // the last folder: "a/b/" is cut to "a/", and "a/", with no earlier slash, becomes
            // empty. A non-empty `out` holds at least one character and a slash here, so the
            // subtraction cannot wrap.
            const size_t cut = out.rfind('/', out.size() - 2);
            out.erase(cut == std::string::npos ? 0 : cut + 1);
        } else if (!part.empty() && part != ".") {
            out.append(part);
            if (end < path.size())
                out.push_back('/');
        }
        start = end + 1;
    }
    return out;
}

bool isLayer(const Place& place, std::initializer_list<Layer> layers) {
    for (Layer layer : layers)
        if (place.layer == layer)
            return true;
    return false;
}

} // namespace

Place placeOf(std::string_view path) {
    const std::string_view top = firstFolder(path);
    if (top == "engine") {
        // Backends are tested before the core because they lie under engine/ too.
        // "engine/backend/sdl/SdlRenderer.h" gives EngineBackend with part "sdl"; every other
        // engine path is core.
        constexpr std::string_view kBackends = "engine/backend/";
        if (startsWith(path, kBackends)) {
            const std::string_view rest = path.substr(kBackends.size());
            return {Layer::EngineBackend, std::string(firstFolder(rest))};
        }
        return {Layer::EngineCore, {}};
    }
    static constexpr std::array<std::pair<std::string_view, Layer>, 6> kTops = {{
        {"game", Layer::Game},
        {"player", Layer::Player},
        {"platforms", Layer::Platforms},
        {"tools", Layer::Tools},
        {"tests", Layer::Tests},
        {"bench", Layer::Bench},
    }};
    // The whole folder name must match, so "gamepad/x.h" is not taken for the game.
    for (const auto& [name, layer] : kTops)
        if (top == name)
            return {layer, {}};
    return {Layer::Other, {}};
}

std::string nameOf(const Place& place) {
    switch (place.layer) {
    case Layer::EngineCore:
        return "engine";
    case Layer::EngineBackend:
        return "engine/backend/" + place.part;
    case Layer::Game:
        return "game";
    case Layer::Player:
        return "player";
    case Layer::Platforms:
        return "platforms";
    case Layer::Tools:
        return "tools";
    case Layer::Tests:
        return "tests";
    case Layer::Bench:
        return "bench";
    case Layer::Other:
        break;
    }
    return "outside the sources";
}

// Blanks are accepted before and after the '#' and before the name. A line whose first visible
// character is not '#', such as one commented out with "//", yields nothing.
std::optional<Include> parseInclude(std::string_view line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#')
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    constexpr std::string_view kInclude = "include";
    if (at == std::string_view::npos || line.substr(at, kInclude.size()) != kInclude)
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + kInclude.size());
    if (at == std::string_view::npos)
        return std::nullopt;
    const char open = line[at];
    if (open == '"' || open == '<') {
        const size_t close = line.find(open == '"' ? '"' : '>', at + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        // In `#include "a.h"` the quotes stand at 9 and 13, so the name starts at 10 and is 13 - 9
        // - 1 = 3 characters long.
        return Include{open == '"' ? Include::Kind::Quoted : Include::Kind::Angled,
                       std::string(line.substr(at + 1, close - at - 1))};
    }
    // A macro name ends at a blank or at the slash of a trailing comment. With neither, `end` is
    // npos and the oversized length is clamped by substr to the rest of the line.
    const size_t end = line.find_first_of(" \t/", at);
    return Include{Include::Kind::Macro, std::string(line.substr(at, end - at))};
}

bool isPlatformHeader(const Include& include) {
    const std::string_view name = include.name;
    if (include.kind == Include::Kind::Macro)
        return startsWith(name, "FT_"); // FreeType names its headers by macros
    if (include.kind != Include::Kind::Angled)
        return false;
    // These are matched as prefixes, so "SDL" covers both <SDL.h> and <SDL2/SDL.h>.
    static constexpr std::array<std::string_view, 12> kPrefixes = {
        "SDL", "jni.h",     "jni_md.h", "ft2build.h", "freetype/", "hb.h",
        "hb-", "harfbuzz/", "thai/",    "android/",   "EGL/",      "GLES",
    };
    for (std::string_view prefix : kPrefixes)
        if (startsWith(name, prefix))
            return true;
    return false;
}

// The first existing candidate wins, so a file beside the including one hides a file of the same
// name under a root. The result is normalised because placeOf reads only the leading folders:
// "../../engine/Node.h" included from game/ui/ must come back as "engine/Node.h", or it would be
// judged as part of the game.
std::string resolveInclude(std::string_view includingFile, std::string_view name, const Exists& exists) {
    const std::string spelled(name);
    std::string beside = normalised(folderOf(includingFile) + spelled);
    if (exists(beside))
        return beside;
    // The include roots of the libraries (each CMakeLists.txt exposes one); a new one not listed
    // here shows as an include the check cannot place.
    static constexpr std::array<std::string_view, 7> kRoots = {
        "",       // engine/, player/ and tools/ spelled from the repository
        "game/",  // the game's folders
        "tests/", // the harness (support/) and the tests' fixtures
        "platforms/android/jni/",
        "platforms/desktop/",
        "tools/balance/",
        "tests/soak/",
    };
    for (std::string_view root : kRoots) {
        std::string candidate = normalised(std::string(root) + spelled);
        if (exists(candidate))
            return candidate;
    }
    return {};
}

// The including side picks the case, and each restricted layer lists what it may reach; anything
// else, Layer::Other included, is refused with a message.
std::string forbiddenInclude(const Place& from, const Place& to) {
    switch (from.layer) {
    case Layer::EngineCore:
        if (to.layer == Layer::EngineCore)
            return {};
        if (to.layer == Layer::EngineBackend)
            return "the engine core does not know its backends (they plug into it)";
        return "the engine knows nothing of " + nameOf(to);
    case Layer::EngineBackend:
        // Comparing `part` is what keeps backends apart: two files of the same layer pass only
        // when their backend folders are equal.
        if (to.layer == Layer::EngineCore || (to.layer == Layer::EngineBackend && to.part == from.part))
            return {};
        if (to.layer == Layer::EngineBackend)
            return "a backend does not use another backend";
        return "a backend knows nothing of " + nameOf(to);
    case Layer::Game:
        if (isLayer(to, {Layer::EngineCore, Layer::Game}))
            return {};
        if (to.layer == Layer::EngineBackend)
            return "the game uses the engine, never a backend directly";
        return "the game knows nothing of " + nameOf(to);
    case Layer::Player:
        if (isLayer(to, {Layer::EngineCore, Layer::Game, Layer::Player}))
            return {};
        return "the scripted player plays the game through the engine and knows nothing of " + nameOf(to);
    case Layer::Platforms:
        // `part` is empty for platforms, so one platform's folder may include another's.
        if (isLayer(to,
                    {Layer::EngineCore, Layer::EngineBackend, Layer::Game, Layer::Player, Layer::Platforms}))
            return {};
        return "what ships knows nothing of " + nameOf(to);
    case Layer::Tools:
        if (isLayer(to, {Layer::EngineCore, Layer::EngineBackend, Layer::Game, Layer::Player, Layer::Tools}))
            return {};
        return "the tools know nothing of " + nameOf(to);
    case Layer::Tests:
    case Layer::Bench:
    case Layer::Other:
        return {};
    }
    return {};
}

std::string forbiddenPlatformHeader(const Place& from) {
    switch (from.layer) {
    case Layer::EngineCore:
        return "only the engine's backends include platform headers";
    case Layer::Game:
        return "the game uses the engine, never a platform directly";
    case Layer::Player:
        return "the scripted player uses the engine, never a platform directly";
    default:
        return {};
    }
}

std::string checkInclude(std::string_view includingFile, const Include& include, const Exists& exists) {
    const Place from = placeOf(includingFile);
    // This comes before the kind test below, which lets through every remaining angled or macro
    // include, such as <vector>, without looking for its file.
    if (isPlatformHeader(include))
        return forbiddenPlatformHeader(from);
    if (include.kind != Include::Kind::Quoted)
        return {};
    const std::string target = resolveInclude(includingFile, include.name, exists);
    // An unresolved name is reported instead of passed, since without a path there is no layer to
    // judge.
    if (target.empty())
        return "\"" + include.name + "\" is not a file of the sources: the check cannot place it";
    return forbiddenInclude(from, placeOf(target));
}

} // namespace layers
