// What is on screen, as the soak's driver and monkey need it: the top layer of the running
// scene by type, the windows open in it (found anywhere in the tree), whether a node can be
// seen, and where to tap it.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cstdint>

#include "player/TopLayer.h"
#include "progression/GoodsUpLayer.h"

namespace Screens {

// The upgrade cards of a tab that show without scrolling.
inline constexpr int kUpgradeCardsInView =
    static_cast<int>(GoodsUpLayer::kViewSize.height / GoodsUpLayer::kCardPitch);
// A point no window's panel covers (the lower-left corner): a tap there closes the menu card.
inline constexpr engine::Vec2 kOutsideEveryWindow{2, 2};

// The top layer of the running scene when it is a T (not while a transition runs).
template <typename T> T* top() {
    return topLayer<T>();
}

// The first T below root, depth first, root included.
template <typename T> T* find(engine::Node* root) {
    if (!root)
        return nullptr;
    if (T* found = dynamic_cast<T*>(root))
        return found;
    for (engine::Node* child : root->getChildren())
        if (T* found = find<T>(child))
            return found;
    return nullptr;
}

// The first T in the running scene (none while a transition runs).
template <typename T> T* open() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isTransitioning())
        return nullptr;
    return find<T>(director->getRunningScene());
}

// The node and all its ancestors are visible.
bool shown(const engine::Node* node);
// Shown, and a button that takes touches (enabled) if it is one.
bool ready(const engine::Node* node);
// Nodes in the tree below root, root included, with the pictures its buttons keep for their looks.
int64_t countTree(const engine::Node* root);
// Whether the payment wait shield is up on the running scene.
bool shieldUp();

} // namespace Screens
