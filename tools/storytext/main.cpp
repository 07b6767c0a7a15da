// storytext: builds the story text tables from the readable sources in assets/stories and
// keeps the story CSVs in assets/DataCsv/PlotData in step with them.
//
//   storytext <sources dir> <xml out dir> <csv dir>              write the XML, check the CSVs
//   storytext <sources dir> <xml out dir> <csv dir> --write-csv   also rewrite the CSVs
//
// The CSVs are committed (they ship as they are); the check makes the build fail when a
// CSV and its story source disagree, so that line counts and speakers never drift apart.
#include "StorySource.h"
#include "StoryTables.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace storytext;

namespace {

constexpr int kStoryCount = 8; // story ids 0..7; the content tests demand all of them

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool writeFile(const fs::path& path, const std::string& text) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush())
            return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "storytext: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && !(argc == 5 && std::string(argv[4]) == "--write-csv"))
        return fail("usage: storytext <sources dir> <xml out dir> <csv dir> [--write-csv]");
    const fs::path sources = argv[1], xmlDir = argv[2], csvDir = argv[3];
    const bool writeCsv = argc == 5;

    std::string castText, error;
    Cast cast;
    if (!readFile(sources / "cast.txt", castText))
        return fail("cannot read " + (sources / "cast.txt").string());
    if (!parseCast(castText, cast, error))
        return fail(error);

    std::error_code ec;
    fs::create_directories(xmlDir, ec);
    for (int id = 0; id < kStoryCount; ++id) {
        const fs::path source = sources / ("story_" + std::to_string(id) + ".txt");
        std::string text;
        if (!fs::exists(source))
            continue;
        if (!readFile(source, text))
            return fail("cannot read " + source.string());
        auto story = parseStory(text, id, cast, error);
        if (!story)
            return fail(source.string() + ": " + error);

        const fs::path xml = xmlDir / ("Plot_ID_" + std::to_string(id) + ".xml");
        if (!writeFile(xml, storyXml(*story)))
            return fail("cannot write " + xml.string());

        const fs::path csv = csvDir / ("Plot_Name_Id_" + std::to_string(id) + ".csv");
        const std::string wanted = storyCsv(*story, cast);
        if (writeCsv) {
            if (!writeFile(csv, wanted))
                return fail("cannot write " + csv.string());
            continue;
        }
        std::string present;
        if (!readFile(csv, present) || present != wanted)
            return fail(csv.string() + " does not match " + source.string() +
                        "; refresh it with the target stories_csv");
    }
    return 0;
}
