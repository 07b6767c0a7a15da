// Reads the text of a node file (docs/node-files.md) into a NodeFileDescription.
//
// The reader is strict, so that a mistyped attribute or a key out of order is found when the
// resource is built rather than seen as a wrong animation: any fault gives an error message
// naming the element, and no description. It never crashes on any input.
#pragma once

#include "engine/studio/NodeFileData.h"

#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct NodeFileParseResult {
    std::optional<NodeFileDescription> description;
    std::string error; // set when description is empty
};

NodeFileParseResult parseNodeFile(std::string_view text);

// Limits that keep hostile input from exhausting the stack or memory.
inline constexpr int kNodeFileMaxDepth = 32;
inline constexpr int kNodeFileMaxNodes = 4096;
inline constexpr int kNodeFileMaxFrame = 100000;

} // namespace engine
