// Where a window's title leaves ink: the rows (design units, y up) where the window drawn alone
// differs without its title, and the rows of the name plank its picture carries.
#pragma once

#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "support/RenderCapture.h"
#include "ui/WindowTitlePlank.h"

#include <algorithm>

struct TitleRows {
    int inkTop = -1, inkBottom = 0; // inkTop < 0: no ink
    float plankTop = 0, plankBottom = 0;
};

inline TitleRows titleRowsOf(engine::Node* window, engine::Label* title) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const int width = static_cast<int>(visible.width), height = static_cast<int>(visible.height);
    auto draw = [&] {
        return testing_support::renderNode(window, width, height, engine::Color4B(0, 0, 0, 0));
    };
    const engine::Image shown = draw();
    title->setVisible(false);
    const engine::Image untitled = draw();
    title->setVisible(true);
    TitleRows rows;
    rows.inkBottom = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!(testing_support::pixelAt(shown, x, y) == testing_support::pixelAt(untitled, x, y))) {
                rows.inkTop = std::max(rows.inkTop, y);
                rows.inkBottom = std::min(rows.inkBottom, y);
            }
    rows.plankTop = window->convertToWorldSpace(engine::Vec2(0, window->getContentSize().height)).y -
                    WindowTitlePlank::kTopMargin;
    rows.plankBottom = rows.plankTop - WindowTitlePlank::kHeight;
    return rows;
}
