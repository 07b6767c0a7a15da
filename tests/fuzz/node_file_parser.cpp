// Any bytes given to the node-file reader give a description or an error, never a crash; a
// description it returns is well formed (keys in order, animations inside the timeline).
#include "engine/studio/NodeFileParser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void checkNode(const engine::NodeFileNode& node, int duration) {
    for (const engine::Track& track : node.tracks) {
        if (track.keys.empty())
            std::abort();
        for (size_t i = 0; i < track.keys.size(); ++i) {
            if (track.keys[i].frame > duration)
                std::abort();
            if (i > 0 && track.keys[i].frame <= track.keys[i - 1].frame)
                std::abort();
        }
        engine::evaluateTrack(track, static_cast<float>(duration) * 0.5f);
    }
    for (const engine::NodeFileNode& child : node.children)
        checkNode(child, duration);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::NodeFileParseResult result =
        engine::parseNodeFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.description) {
        for (const engine::AnimationInfo& info : result.description->animations)
            if (info.startIndex > info.endIndex || info.endIndex > result.description->duration)
                std::abort();
        checkNode(result.description->root, result.description->duration);
    } else if (result.error.empty()) {
        std::abort();
    }
    return 0;
}
