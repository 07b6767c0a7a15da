/*
 * Turns a node tree into pixels in memory and measures them. The tree is visited into a draw list,
 * rendered in software and read back as an image, which the ink functions then scan through
 * pixelAt. Callers count y up from the bottom while the image stores its top row first, and
 * pixelAt is where the two are reconciled.
 */
#include "support/RenderCapture.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

#include <cstdlib>

namespace testing_support {

using namespace engine;

Image solidImage(int width, int height, Rgba color) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.reserve(size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    return image;
}

Image renderNode(Node* root, int width, int height, Color4B clear) {
    auto renderer = SdlRenderer::createSoftware(width, height);
    // Without a renderer, as with a failed read-back below, the caller gets an empty image.
    if (!renderer)
        return {};
    renderer->setViewport(Size(float(width), float(height)), Vec2(), 1, 1);
    DrawList list;
    root->visit(list);
    renderer->render(list, clear);
    auto frame = renderer->readPixels();
    return frame ? *frame : Image();
}

void addPictureQuad(engine::DrawList& list, const engine::Texture* texture, engine::BlendFunc blend,
                    engine::Rect rect, engine::Color4B color) {
    // Texture v runs down while world y runs up, so the bottom corners take v = 1.
    engine::DrawVertex corners[4] = {
        {{rect.minX(), rect.minY()}, color, {0, 1}},
        {{rect.maxX(), rect.minY()}, color, {1, 1}},
        {{rect.minX(), rect.maxY()}, color, {0, 0}},
        {{rect.maxX(), rect.maxY()}, color, {1, 0}},
    };
    list.addQuad(texture, blend, corners);
}

Rgba pixelAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {};
    // In a picture 4 wide and 10 high, (2, 0) lies in stored row 9, at byte (9 * 4 + 2) * 4 = 152.
    const uint8_t* p = &image.pixels[(size_t(image.height - 1 - y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

namespace {
bool differs(Rgba a, Rgba b) {
    // Alpha is ignored. Channel differences of 8, 8 and 8 add up to 24 and still count as
    // background; 9, 8 and 8 count as ink.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
}
} // namespace

InkBox inkBox(const Image& image, Rgba background) {
    // Starting inside out lets the first ink pixel set all four edges, and a picture without ink
    // stays empty().
    InkBox box{image.width, -1, image.height, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (differs(pixelAt(image, x, y), background)) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
    return box;
}

int inkInColumn(const Image& image, int x, Rgba background) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        count += differs(pixelAt(image, x, y), background);
    return count;
}

} // namespace testing_support
