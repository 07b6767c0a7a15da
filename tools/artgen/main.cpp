// artgen: draws the game's pictures from the manifest (assets/pictures/*.csv).
//   artgen --manifest DIR --resources DIR --contact DIR --sheet INDEX   one sprite sheet
//   artgen --manifest DIR --resources DIR --contact DIR --files K/N     file pictures, group K of N
//   artgen --manifest DIR --resources DIR --contact DIR --preview       the day scene put together
// Options: --stamp FILE (touched on success), --label-names (writes each name over its art, for
// debugging layouts). A sheet becomes Resources/<sheet>.qdn (scrambled PNG) and <sheet>.plist.
#include "tools/artgen/ContactSheet.h"
#include "tools/artgen/KitchenPreview.h"
#include "tools/artgen/RecipeBook.h"
#include "tools/sheetpack/FrameListWriter.h"
#include "tools/sheetpack/ScrambledPng.h"
#include "tools/sheetpack/SheetPacker.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

// A sheet or group of -1 means that job was not asked for. The default of one group lets the range
// checks pass when --files is absent.
struct Options {
    std::string manifest, resources, contact, stamp;
    int sheet = -1;
    int group = -1, groups = 1;
    bool labelNames = false;
    bool preview = false;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves the loop's index past it. At the end of the line it
        // gives an empty string, which for a required folder fails the final check.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--manifest")
            options.manifest = value();
        else if (arg == "--resources")
            options.resources = value();
        else if (arg == "--contact")
            options.contact = value();
        else if (arg == "--stamp")
            options.stamp = value();
        else if (arg == "--sheet")
            options.sheet = std::atoi(value().c_str());
        else if (arg == "--files") {
            std::string spec = value();
            // Both numbers are needed, and K counts from zero: "2/8" is the third of eight groups.
            if (std::sscanf(spec.c_str(), "%d/%d", &options.group, &options.groups) != 2)
                return false;
        } else if (arg == "--preview")
            options.preview = true;
        else if (arg == "--label-names")
            options.labelNames = true;
        else
            return false;
    }
    // Exactly one of the three jobs must be chosen. The size is cast to int because a sheet of -1
    // compared with an unsigned size would turn into a huge number and fail the range check.
    bool oneJob = int(options.sheet >= 0) + int(options.group >= 0) + int(options.preview) == 1;
    return oneJob && !options.manifest.empty() && !options.resources.empty() && !options.contact.empty() &&
           options.sheet < int(art::sheetNames().size()) && options.groups > 0 &&
           options.group < options.groups;
}

// Draws one picture with its recipe; null (with a message) when the recipe is unknown.
std::unique_ptr<art::Canvas> drawPicture(const art::PictureEntry& picture, bool labelName) {
    auto it = art::recipeBook().find(picture.recipe);
    if (it == art::recipeBook().end()) {
        std::fprintf(stderr, "%s: %s: unknown recipe '%s'\n", picture.origin.c_str(), picture.name.c_str(),
                     picture.recipe.c_str());
        return nullptr;
    }
    auto canvas = std::make_unique<art::Canvas>(picture.width, picture.height);
    // Saves the untouched transform. Recipes are free to move and scale the canvas, and the pop
    // below brings pixel coordinates back for the label.
    canvas->push();
    try {
        it->second(*canvas, picture);
    } catch (const std::exception& error) {
        // A recipe refuses parameters it does not know (a misspelt kind would draw the wrong thing).
        std::fprintf(stderr, "%s: %s: %s\n", picture.origin.c_str(), picture.name.c_str(), error.what());
        return nullptr;
    }
    canvas->pop();
    // Only the part after the last slash is written: "a/b" gives "b". Without a slash,
    // find_last_of returns npos, which plus 1 is 0, so the whole name is used.
    if (labelName)
        canvas->text(picture.name.substr(picture.name.find_last_of('/') + 1), picture.width / 2.0,
                     picture.height / 2.0, 10, art::palette::white, art::palette::ink, 1.5);
    return canvas;
}

// Turns folders in a name into underscores, so that the contact sheet lands directly in the
// contact folder.
std::string slug(const std::string& name) {
    std::string out = name;
    for (char& ch : out)
        if (ch == '/')
            ch = '_';
    return out;
}

// Draws everything before packing, so a bad recipe stops the job before a file is written. The
// same index i is used for pictures, drawn canvases and packed rectangles, so the three lists must
// keep one order.
int buildSheet(const Options& options, const std::vector<art::PictureEntry>& all) {
    const std::string& sheetName = art::sheetNames()[options.sheet];
    // Points into the manifest's list, which must stay unchanged while the sheet is built.
    std::vector<const art::PictureEntry*> pictures;
    for (const auto& picture : all)
        if (picture.place == sheetName)
            pictures.push_back(&picture);
    std::vector<std::unique_ptr<art::Canvas>> drawn;
    std::vector<sheetpack::PackItem> items;
    for (const auto* picture : pictures) {
        drawn.push_back(drawPicture(*picture, options.labelNames));
        if (!drawn.back())
            return 1;
        items.push_back({picture->name, picture->width, picture->height});
    }
    sheetpack::SheetLayout layout;
    if (items.empty()) {
        // A sheet without pictures skips the packer and still gets both its files, as an 8 x 8
        // image with no frames.
        layout = {8, 8, {}};
    } else if (!sheetpack::packSheet(items, layout)) {
        std::fprintf(stderr, "%s: the pictures do not fit on one %d x %d sheet\n", sheetName.c_str(),
                     sheetpack::kMaxSheetSide, sheetpack::kMaxSheetSide);
        return 1;
    }
    art::Canvas sheet(layout.width, layout.height);
    std::vector<sheetpack::FrameEntry> frames;
    std::vector<art::ContactItem> contact;
    for (size_t i = 0; i < pictures.size(); ++i) {
        cairo_set_source_surface(sheet.cr(), drawn[i]->surface(), layout.rects[i].x, layout.rects[i].y);
        cairo_paint(sheet.cr());
        frames.push_back({pictures[i]->name, layout.rects[i]});
        contact.push_back({pictures[i]->name, drawn[i]->surface()});
    }
    std::string base = options.resources + "/" + sheetName;
    // The frame list names its texture without folders: for a sheet "a/b" it says "b.qdn", while
    // both files are written under a/ in the resources folder.
    std::string textureFile = std::filesystem::path(sheetName).filename().string() + ".qdn";
    std::string list = sheetpack::frameListDocument(frames, textureFile, layout.width, layout.height);
    // The list is written only if the image was, since || stops at the first failure.
    if (!sheetpack::writeScrambledPng(sheet.surface(), base + ".qdn") ||
        !sheetpack::writeFileBytes(base + ".plist", std::vector<uint8_t>(list.begin(), list.end()))) {
        std::fprintf(stderr, "%s: cannot write the sheet\n", base.c_str());
        return 1;
    }
    std::printf("%s: %zu frames, %d x %d\n", sheetName.c_str(), frames.size(), layout.width, layout.height);
    art::writeContactSheet(contact, sheetName, options.contact + "/" + slug(sheetName) + ".png");
    return 0;
}

int buildFiles(const Options& options, const std::vector<art::PictureEntry>& all) {
    // Keeps the canvases alive until the contact sheet is written, as the contact items refer to
    // their surfaces. Holding them by pointer leaves each canvas in place when the vector grows.
    std::vector<std::unique_ptr<art::Canvas>> drawn;
    std::vector<art::ContactItem> contact;
    int index = 0;
    for (const auto& picture : all) {
        // The index advances only for pictures that write a file, because || skips the second half
        // for the rest. Files are thus dealt out in turn: with 3 groups, group 1 takes numbers 1,
        // 4, 7 and so on. The groups share no picture and together cover them all, provided every
        // run reads the same manifest.
        if (!picture.writesFile() || index++ % options.groups != options.group)
            continue;
        drawn.push_back(drawPicture(picture, options.labelNames));
        if (!drawn.back())
            return 1;
        if (!sheetpack::writePng(drawn.back()->surface(), options.resources + "/" + picture.name)) {
            std::fprintf(stderr, "%s: cannot write\n", picture.name.c_str());
            return 1;
        }
        contact.push_back({picture.name, drawn.back()->surface()});
    }
    // The title counts groups from one, the file name from zero as on the command line.
    std::string title =
        "File pictures, group " + std::to_string(options.group + 1) + " of " + std::to_string(options.groups);
    art::writeContactSheet(contact, title,
                           options.contact + "/Files_" + std::to_string(options.group) + ".png");
    return 0;
}

} // namespace

// Returns 2 for a wrong command line, 1 when the manifest or the drawing fails and 0 on success.
int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: artgen --manifest DIR --resources DIR --contact DIR "
                             "(--sheet INDEX | --files K/N | --preview) [--stamp FILE] [--label-names]\n");
        return 2;
    }
    art::ManifestResult manifest = art::readManifestFolder(options.manifest);
    // Prints all the manifest's errors before stopping, so they can be corrected in one go.
    for (const std::string& error : manifest.errors)
        std::fprintf(stderr, "manifest: %s\n", error.c_str());
    if (!manifest.errors.empty())
        return 1;
    std::filesystem::create_directories(options.contact);
    int status = 0;
    if (options.preview) {
        // Previews levels 0 to 2 and stops at the first that fails.
        for (int level = 0; level < 3 && status == 0; ++level)
            if (!art::writeKitchenPreview(manifest.pictures, level,
                                          options.contact + "/Kitchen_Level_" + std::to_string(level) +
                                              ".png"))
                status = 1;
    } else {
        // The option check has left only two jobs here, so a negative sheet means a file group was
        // asked for.
        status = options.sheet >= 0 ? buildSheet(options, manifest.pictures)
                                    : buildFiles(options, manifest.pictures);
    }
    // Written last and only on success, so a failed run leaves the stamp as it was.
    if (status == 0 && !options.stamp.empty())
        std::ofstream(options.stamp) << "done\n";
    return status;
}
