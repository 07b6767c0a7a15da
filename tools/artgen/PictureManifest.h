// The picture manifest: every picture the game names, where it lives (a plain file or a frame of
// one of the sprite sheets), its size and the recipe that draws it. Format in docs/pictures.md.
// Header-only so that the resource tests read the manifest exactly as the generator does.
#pragma once

#include "app/SpriteSheets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace art {

// The twelve sprite sheets, in loading order; a frame's place names one of them.
inline const std::vector<std::string>& sheetNames() {
    static const std::vector<std::string> names(kSpriteSheetNames.begin(), kSpriteSheetNames.end());
    return names;
}

inline constexpr const char* kFilePlace = "file";

struct PictureEntry {
    std::string name;      // e.g. "PublicRes/Btn_Green_Com.png"
    std::string place;     // kFilePlace or a sheet name
    bool alsoFile = false; // a frame that is also written as a plain file ("<sheet> + file")
    int width = 0;
    int height = 0;
    std::string recipe;
    std::map<std::string, std::string> params;
    std::string origin; // "file:line", for messages

    bool isFile() const { return place == kFilePlace; }
    bool writesFile() const { return isFile() || alsoFile; }
    std::string param(const std::string& key, const std::string& fallback = "") const {
        auto it = params.find(key);
        return it == params.end() ? fallback : it->second;
    }
    double number(const std::string& key, double fallback = 0) const {
        auto it = params.find(key);
        return it == params.end() ? fallback : std::stod(it->second);
    }
};

struct ManifestResult {
    std::vector<PictureEntry> pictures;
    std::vector<std::string> errors;
};

namespace manifest_detail {

inline std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return "";
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(trim(part));
    if (!text.empty() && text.back() == separator)
        parts.push_back("");
    return parts;
}

// Expands the first "{a..b}" or "{x|y|z}" group of `pattern`, recursively, collecting the chosen
// values in order ($1, $2, ... in the parameters).
inline void expand(const std::string& pattern, std::vector<std::string> values,
                   std::vector<std::pair<std::string, std::vector<std::string>>>& out, std::string& error) {
    size_t open = pattern.find('{');
    if (open == std::string::npos) {
        out.emplace_back(pattern, values);
        return;
    }
    size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        error = "unclosed '{' in " + pattern;
        return;
    }
    std::string body = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> choices;
    size_t dots = body.find("..");
    if (dots != std::string::npos) {
        int first = std::stoi(body.substr(0, dots));
        int last = std::stoi(body.substr(dots + 2));
        for (int i = first; i <= last; ++i)
            choices.push_back(std::to_string(i));
    } else {
        choices = split(body, '|');
    }
    for (const std::string& choice : choices) {
        std::vector<std::string> next = values;
        next.push_back(choice);
        expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), next, out, error);
    }
}

inline std::string substitute(std::string text, const std::vector<std::string>& values) {
    for (size_t i = values.size(); i-- > 0;) {
        const std::string token = std::string(1, '$').append(std::to_string(i + 1));
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
            text.replace(at, token.size(), values[i]);
    }
    return text;
}

inline bool knownPlace(const std::string& place) {
    const auto& sheets = sheetNames();
    return place == kFilePlace || std::find(sheets.begin(), sheets.end(), place) != sheets.end();
}

} // namespace manifest_detail

// Parses one manifest file. Lines: "name, place, WxH, recipe, key=value key=value ...";
// place is "file", a sheet name, or "<sheet> + file" for both; '#' starts a comment line.
inline void readManifestFile(const std::filesystem::path& path, ManifestResult& result) {
    using namespace manifest_detail;
    std::ifstream in(path);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::string origin = path.filename().string() + ":" + std::to_string(lineNumber);
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields = split(line, ',');
        if (fields.size() < 4 || fields.size() > 5) {
            result.errors.push_back(origin + ": expected 4 or 5 fields");
            continue;
        }
        bool alsoFile = false;
        if (size_t plus = fields[1].find('+'); plus != std::string::npos) {
            alsoFile = trim(fields[1].substr(plus + 1)) == kFilePlace;
            fields[1] = trim(fields[1].substr(0, plus));
            if (!alsoFile || fields[1] == kFilePlace) {
                result.errors.push_back(origin + ": a place can only add \"+ file\" to a sheet");
                continue;
            }
        }
        if (!knownPlace(fields[1])) {
            result.errors.push_back(origin + ": unknown place " + fields[1]);
            continue;
        }
        int width = 0, height = 0;
        if (std::sscanf(fields[2].c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            result.errors.push_back(origin + ": bad size " + fields[2]);
            continue;
        }
        std::vector<std::pair<std::string, std::vector<std::string>>> names;
        std::string error;
        expand(fields[0], {}, names, error);
        if (!error.empty()) {
            result.errors.push_back(origin + ": " + error);
            continue;
        }
        for (const auto& [name, values] : names) {
            PictureEntry entry{name, fields[1], alsoFile, width, height, fields[3], {}, origin};
            if (fields.size() == 5) {
                for (const std::string& pair : split(substitute(fields[4], values), ' ')) {
                    size_t eq = pair.find('=');
                    if (pair.empty())
                        continue;
                    if (eq == std::string::npos)
                        entry.params[pair] = "1";
                    else
                        entry.params[pair.substr(0, eq)] = pair.substr(eq + 1);
                }
            }
            result.pictures.push_back(std::move(entry));
        }
    }
}

// Reads every "*.csv" of the folder in name order; a picture named twice is an error.
inline ManifestResult readManifestFolder(const std::filesystem::path& folder) {
    ManifestResult result;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.path().extension() == ".csv")
            files.push_back(item.path());
    if (error)
        result.errors.push_back("cannot read " + folder.string());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        readManifestFile(file, result);
    std::map<std::string, std::string> seen;
    for (const PictureEntry& picture : result.pictures) {
        auto [it, inserted] = seen.emplace(picture.name, picture.origin);
        if (!inserted)
            result.errors.push_back(picture.origin + ": " + picture.name + " already listed at " +
                                    it->second);
    }
    return result;
}

} // namespace art
