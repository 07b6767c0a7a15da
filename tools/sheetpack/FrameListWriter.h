// Writes a sheet's frame list: the XML property list read by the engine's sprite-frame cache
// (format "selvarine-frames-1", described in docs/frame-lists.md).
#pragma once

#include "tools/sheetpack/SheetPacker.h"

#include <string>
#include <vector>

namespace sheetpack {

struct FrameEntry {
    std::string name;
    PackedRect rect;
};

// The whole document; `textureFile` is the sheet picture's name relative to the list's folder.
std::string frameListDocument(const std::vector<FrameEntry>& frames, const std::string& textureFile,
                              int sheetWidth, int sheetHeight);

} // namespace sheetpack
