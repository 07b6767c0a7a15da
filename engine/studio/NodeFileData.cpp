/*
 * Searches a parsed description: isAnimated goes depth first and stops at the first track found,
 * findAnimation compares names exactly and gives null without a match.
 */
#include "engine/studio/NodeFileData.h"

namespace engine {

bool NodeFileNode::isAnimated() const {
    if (!tracks.empty())
        return true;
    for (const NodeFileNode& child : children)
        if (child.isAnimated())
            return true;
    return false;
}

const AnimationInfo* NodeFileDescription::findAnimation(const std::string& name) const {
    for (const AnimationInfo& info : animations)
        if (info.name == name)
            return &info;
    return nullptr;
}

} // namespace engine
