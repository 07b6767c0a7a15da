/*
 * Tests touches against a node's box and pauses or resumes the nodes below the running scene;
 * without a running scene the last two do nothing.
 */
#include "ui/GameControlTouch.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// The node passed in is not paused itself. A tagged child is skipped before the recursion, which
// keeps its whole subtree running.
void pauseTree(Node* node) {
    for (Node* child : node->getChildren()) {
        if (child->getTag() == GameControl::kKeepRunningTag)
            continue;
        child->pause();
        pauseTree(child);
    }
}

// Ignores the tag, so nodes that were paused for another reason are resumed as well.
void resumeTree(Node* node) {
    for (Node* child : node->getChildren()) {
        child->resume();
        resumeTree(child);
    }
}

} // namespace

bool GameControl::BoolRectTouch(const Node* node, const Vec2& point) {
    if (!node)
        return false;
    const Rect box = node->getBoundingBox();
    const Node* parent = node->getParent();
    // A box at (10, 20) of 30 x 40 under an unscaled parent at world (100, 100) has its corner at
    // (110, 120), and hits run to (140, 160).
    const Vec2 corner = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    return point.x >= corner.x && point.x <= corner.x + box.size.width && point.y >= corner.y &&
           point.y <= corner.y + box.size.height;
}

void GameControl::PauseNodeFunc() {
    if (Scene* scene = Director::getInstance()->getRunningScene())
        pauseTree(scene);
}

void GameControl::ResumeNodeFunc() {
    if (Scene* scene = Director::getInstance()->getRunningScene())
        resumeTree(scene);
}
