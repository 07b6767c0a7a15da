// Checks node files (".csb") and particle files (".plist") with the engine's own readers, so a
// faulty resource stops the build with the reader's message instead of failing in the game.
// Usage: nodefile_check FILE...   (exit status 1 when any file is faulty)
#include "engine/platform/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/studio/NodeFileParser.h"

#include <cstdio>
#include <string>

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The reader's verdict on one file: empty when it is sound.
std::string checkFile(const std::string& path) {
    auto bytes = engine::FileUtils::readWholeFile(path);
    if (!bytes)
        return "cannot be read";
    const std::string text(bytes->begin(), bytes->end());
    if (endsWith(path, ".csb"))
        return engine::parseNodeFile(text).error;
    if (endsWith(path, ".plist")) {
        auto dictionary = engine::parseDictionary(text);
        if (!dictionary)
            return "not a property-list dictionary";
        return engine::particleConfigFromDictionary(*dictionary).error;
    }
    return "neither a .csb nor a .plist file";
}

} // namespace

int main(int argc, char** argv) {
    int faulty = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string error = checkFile(argv[i]);
        if (error.empty())
            continue;
        std::fprintf(stderr, "%s: %s\n", argv[i], error.c_str());
        ++faulty;
    }
    return faulty == 0 ? 0 : 1;
}
