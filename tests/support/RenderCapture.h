// Drawing a node tree with the software renderer and reading the pixels back: the screenshot
// tests' eye. One design unit is one pixel; row 0 of the picture is the top.
#pragma once

#include "engine/base/Math.h"
#include "engine/platform/Image.h"
#include "engine/scene/DrawList.h"

namespace engine {
class Node;
}

namespace testing_support {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A picture of one colour.
engine::Image solidImage(int width, int height, Rgba color);

// Visits the node as the root of the world and draws it on a cleared target.
engine::Image renderNode(engine::Node* root, int width, int height,
                         engine::Color4B clear = engine::Color4B(0, 0, 0, 255));

// The pixel at design point (x, y), y up from the bottom of the picture.
Rgba pixelAt(const engine::Image& image, int x, int y);

// A picture drawn whole over the rectangle (world units, y up), tinted by the colour.
void addPictureQuad(engine::DrawList& list, const engine::Texture* texture, engine::BlendFunc blend,
                    engine::Rect rect, engine::Color4B color);

// The columns and rows (design units, y up) that hold pixels differing from the background.
struct InkBox {
    int minX = 0, maxX = -1, minY = 0, maxY = -1;
    bool empty() const { return maxX < minX; }
    int width() const { return empty() ? 0 : maxX - minX + 1; }
};
InkBox inkBox(const engine::Image& image, Rgba background);
// How many pixels of column x differ from the background.
int inkInColumn(const engine::Image& image, int x, Rgba background);

} // namespace testing_support
