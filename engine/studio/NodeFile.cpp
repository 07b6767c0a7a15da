/*
 * Turns node files into live node trees and timelines. The calls that take a path all go through
 * description(), which parses a file on its first request and answers later ones from a map.
 * Building then walks the parsed tree from the root down and makes fresh nodes on each call, so
 * one const description can serve many trees and timelines at once. A failure in description()
 * travels up as null, or as an empty list from filePictures().
 */
#include "engine/studio/NodeFile.h"

#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/studio/NodeFileParser.h"

#include <algorithm>
#include <map>
#include <variant>

namespace engine {

namespace {

// Keyed by the path as the caller wrote it, not by the resolved full path, so two spellings of one
// file are parsed and kept separately.
std::map<std::string, std::shared_ptr<const NodeFileDescription>>& cache() {
    static std::map<std::string, std::shared_ptr<const NodeFileDescription>> parsed;
    return parsed;
}

Sprite* makeSprite(const NodeFileNode& description) {
    const PictureRef& picture = description.picture;
    Sprite* sprite = nullptr;
    if (!picture.name.empty()) {
        sprite = picture.source == PictureRef::Source::Frame ? Sprite::createWithSpriteFrameName(picture.name)
                                                             : Sprite::create(picture.name);
        if (!sprite)
            logWarning("Node file picture %s not found", picture.name.c_str());
    }
    // Reached for an empty picture name as well as for a picture that failed to load, so the
    // setters below have a sprite to work on in both cases.
    if (!sprite)
        sprite = Sprite::create();
    sprite->setFlippedX(description.flipX);
    sprite->setFlippedY(description.flipY);
    if (description.additive)
        sprite->setBlendFunc(BlendFunc::ADDITIVE);
    return sprite;
}

Node* makeNode(const NodeFileNode& description) {
    switch (description.kind) {
    case NodeFileNode::Kind::Sprite:
        return makeSprite(description);
    case NodeFileNode::Kind::Label:
        if (Label* label = Label::createWithTTF(description.text, description.font, description.fontSize))
            return label;
        // The plain node returned here still gets the name, tag and children from buildNode(), so
        // lookups below it keep working without the font.
        logWarning("Node file font %s not found", description.font.c_str());
        return Node::create();
    case NodeFileNode::Kind::Node:
        break;
    }
    // Sprites and labels have returned by now, which is why a content size in the description
    // takes effect on plain nodes only.
    Node* node = Node::create();
    if (description.contentSize)
        node->setContentSize(*description.contentSize);
    return node;
}

Node* buildNode(const NodeFileNode& description) {
    Node* node = makeNode(description);
    node->setName(description.name);
    node->setTag(description.tag);
    node->setPosition(description.position);
    // An unset anchor is skipped instead of being written as zero, so the node keeps the default
    // of its own kind.
    if (description.anchor)
        node->setAnchorPoint(*description.anchor);
    node->setScaleX(description.scaleX);
    node->setScaleY(description.scaleY);
    node->setRotation(description.rotation);
    node->setOpacity(description.opacity);
    node->setVisible(description.visible);
    node->setColor(description.color);
    node->setCascadeOpacityEnabled(description.cascadeOpacity);
    node->setCascadeColorEnabled(description.cascadeColor);
    // Each child is complete, with its own subtree, before it is attached. Children are added in
    // file order with their own zOrder.
    for (const NodeFileNode& child : description.children)
        node->addChild(buildNode(child), child.zOrder);
    return node;
}

} // namespace

std::shared_ptr<const NodeFileDescription> NodeFile::description(const std::string& path) {
    auto found = cache().find(path);
    if (found != cache().end())
        return found->second;
    // Only successes enter the map. A file that failed is looked for, and its error logged, again
    // on each request, so one that appears later is picked up without clearCache().
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(path);
    if (fullPath.empty()) {
        logError("Node file %s: not found", path.c_str());
        return nullptr;
    }
    std::optional<std::vector<uint8_t>> bytes = FileUtils::readWholeFile(fullPath);
    if (!bytes) {
        logError("Node file %s: cannot be read", path.c_str());
        return nullptr;
    }
    // The view only borrows the buffer, which lives until this function returns. The description
    // keeps its texts in strings of its own, so it may outlive the buffer.
    NodeFileParseResult result =
        parseNodeFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!result.description) {
        logError("Node file %s: %s", path.c_str(), result.error.c_str());
        return nullptr;
    }
    auto parsed = std::make_shared<const NodeFileDescription>(std::move(*result.description));
    cache()[path] = parsed;
    return parsed;
}

Node* NodeFile::build(const NodeFileDescription& file) {
    return buildNode(file.root);
}

Node* NodeFile::load(const std::string& path) {
    std::shared_ptr<const NodeFileDescription> file = description(path);
    return file ? build(*file) : nullptr;
}

Timeline* NodeFile::loadTimeline(const std::string& path) {
    std::shared_ptr<const NodeFileDescription> file = description(path);
    // The timeline takes over this reference and needs it: its bindings point at tracks inside the
    // description.
    return file ? Timeline::create(std::move(file)) : nullptr;
}

namespace {
void addFilePicture(const PictureRef& picture, std::vector<std::string>& names) {
    if (picture.source == PictureRef::Source::File && !picture.name.empty() &&
        std::find(names.begin(), names.end(), picture.name) == names.end())
        names.push_back(picture.name);
}

// Goes in file order: the node's own picture, then those of its picture keys, then its children.
// Tracks need no check of their property, because get_if passes over values of other types.
void collectFilePictures(const NodeFileNode& node, std::vector<std::string>& names) {
    addFilePicture(node.picture, names);
    for (const Track& track : node.tracks)
        for (const Keyframe& key : track.keys)
            if (const auto* picture = std::get_if<PictureRef>(&key.value))
                addFilePicture(*picture, names);
    for (const NodeFileNode& child : node.children)
        collectFilePictures(child, names);
}
} // namespace

std::vector<std::string> NodeFile::filePictures(const std::string& path) {
    std::vector<std::string> names;
    if (std::shared_ptr<const NodeFileDescription> file = description(path))
        collectFilePictures(file->root, names);
    return names;
}

// The node file itself is read and parsed here on the calling thread, which also leaves it in the
// map for a later load().
void NodeFile::prefetchPictures(const std::string& path) {
    for (const std::string& picture : filePictures(path))
        TextureCache::getInstance().prefetch(picture);
}

// Drops only the map's references. A timeline that still holds a description keeps it alive and
// plays on, while the next request for the path parses the file anew.
void NodeFile::clearCache() {
    cache().clear();
}

namespace {
const GlobalReset kReset{ResetStage::Caches, "node files", [] { NodeFile::clearCache(); }};
} // namespace

} // namespace engine
