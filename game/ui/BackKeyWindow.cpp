#include "ui/BackKeyWindow.h"

#include "engine/scene/Node.h"

namespace {

// Children come in drawing order, so the last window found is the one drawn on top.
void findShown(engine::Node* node, BackKeyWindow*& top) {
    if (!node->isVisible())
        return;
    if (auto* window = dynamic_cast<BackKeyWindow*>(node); window && window->BackKeyShown())
        top = window;
    for (engine::Node* child : node->getChildren())
        findShown(child, top);
}

} // namespace

BackKeyWindow* BackKeyWindow::TopMost(engine::Node* root) {
    BackKeyWindow* top = nullptr;
    if (root)
        findShown(root, top);
    return top;
}
