/*
 * Builds the frame list of a packed sheet as nested maps and hands them to the engine's dictionary
 * writer, which returns the document text. The root holds "frames", keyed by picture name, and
 * "metadata", which names the texture and gives the sheet's size.
 */
#include "tools/sheetpack/FrameListWriter.h"

#include "engine/platform/Dictionary.h"

namespace sheetpack {

std::string frameListDocument(const std::vector<FrameEntry>& frames, const std::string& textureFile,
                              int sheetWidth, int sheetHeight) {
    engine::ValueMap frameMap;
    // The name is the key, so names must be unique within a sheet: a second entry of the same name
    // takes the place of the first.
    for (const FrameEntry& frame : frames) {
        // Pictures are stored untrimmed and unturned: no offset, source size = stored size.
        frameMap[frame.name] = engine::ValueMap{
            {"x", frame.rect.x},
            {"y", frame.rect.y},
            {"width", frame.rect.width},
            {"height", frame.rect.height},
            {"rotated", false},
            {"offsetX", 0.0},
            {"offsetY", 0.0},
            {"sourceWidth", frame.rect.width},
            {"sourceHeight", frame.rect.height},
        };
    }
    engine::ValueMap metadata{
        {"format", "selvarine-frames-1"},
        {"texture", textureFile},
        {"width", sheetWidth},
        {"height", sheetHeight},
    };
    return engine::writeDictionary(
        engine::ValueMap{{"frames", std::move(frameMap)}, {"metadata", std::move(metadata)}});
}

} // namespace sheetpack
