/*
 * Answers questions about the scene tree by walking it afresh on each call, up through parents for
 * visibility and down through children for counts, and keeps no state.
 */
#include "Screens.h"

#include "data/GameControl.h"
#include "engine/scene/ui/Button.h"
#include "engine/scene/ui/Widget.h"

namespace Screens {

bool shown(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible())
            return false;
    // A null node skips the loop and must not count as shown.
    return node != nullptr;
}

bool ready(const engine::Node* node) {
    if (!shown(node))
        return false;
    const auto* widget = dynamic_cast<const engine::ui::Widget*>(node);
    return !widget || widget->isEnabled();
}

int64_t countTree(const engine::Node* root) {
    if (!root)
        return 0;
    int64_t count = 1;
    // SoakRunner subtracts this total from the live node count, so pictures left out here would
    // look like stray nodes.
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(root))
        count += button->statePictureCount();
    for (const engine::Node* child : root->getChildren())
        count += countTree(child);
    return count;
}

bool shieldUp() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildByTag(GameControl::kPayShieldTag) != nullptr;
}

} // namespace Screens
