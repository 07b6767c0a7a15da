// layercheck: reads every C++ source of the repository and names each include that crosses a
// forbidden direction (LayerRules.h has the rules). Exit status 1 when there is one.
//
//   layercheck REPOSITORY_ROOT
#include "tools/layercheck/LayerRules.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;
constexpr int kBroken = 1;

// The folders that hold our sources; the build trees and everything else are not looked at.
constexpr const char* kSourceFolders[] = {"engine", "game", "player", "platforms", "tools", "tests", "bench"};

bool isSource(const fs::path& path) {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".c", ".inl"};
    return kExtensions.count(path.extension().string()) != 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layercheck REPOSITORY_ROOT\n");
        return kUsageError;
    }
    const fs::path root = argv[1];
    const layers::Exists exists = [&](const std::string& path) { return fs::is_regular_file(root / path); };
    int files = 0, includes = 0, broken = 0;
    for (const char* folder : kSourceFolders) {
        if (!fs::is_directory(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !isSource(entry.path()))
                continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            ++files;
            while (std::getline(in, line)) {
                ++number;
                const auto include = layers::parseInclude(line);
                if (!include)
                    continue;
                ++includes;
                const std::string rule = layers::checkInclude(file, *include, exists);
                if (!rule.empty()) {
                    std::printf("%s:%d: %s: %s\n", file.c_str(), number, line.c_str(), rule.c_str());
                    ++broken;
                }
            }
        }
    }
    std::printf("layercheck: %d files, %d includes, %d across a forbidden direction\n", files, includes,
                broken);
    return broken == 0 ? 0 : kBroken;
}
