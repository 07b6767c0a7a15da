// Loading node files (docs/node-files.md): the node tree, and timelines that play it.
//
// A file is read and parsed once and kept by path, so the game may load the same file for each
// customer or each play without reading it again. A file that is missing or faulty is logged
// with its path and the reader's message, and gives null; the game goes on without the node.
#pragma once

#include "engine/studio/NodeFileData.h"
#include "engine/studio/Timeline.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

class NodeFile {
public:
    // The node tree of the file, autoreleased; null when the file cannot be read or parsed.
    static Node* load(const std::string& path);
    // A new timeline of the file, autoreleased, to run on a node loaded from the same file; null
    // when the file cannot be read or parsed.
    static Timeline* loadTimeline(const std::string& path);

    // The parsed file (found through FileUtils), shared; null (logged) on failure.
    static std::shared_ptr<const NodeFileDescription> description(const std::string& path);
    // Nodes for a description; never null. Missing pictures and fonts are logged and leave
    // empty sprites or plain nodes in their place, so tags and names stay where the file has them.
    static Node* build(const NodeFileDescription& file);
    // The pictures the file's sprites and picture keys name as files (sheet frames aside), each
    // once, in the order they appear: what loading and playing it may decode. Empty when the
    // file cannot be read or parsed (logged).
    static std::vector<std::string> filePictures(const std::string& path);
    // Has the texture cache decode those pictures ahead on its loader thread
    // (TextureCache::prefetch), so that loading the file later does not decode them at once.
    static void prefetchPictures(const std::string& path);
    // Forgets the parsed files (tests, or after the resources changed).
    static void clearCache();
};

} // namespace engine
