/*
 * Draws a rectangle in one colour as a single untextured quad. The colour given to init() is
 * split: red, green and blue become the node's colour and alpha its opacity, so both can be
 * changed or inherited like any other node's. draw() joins the displayed values again.
 */
#include "engine/scene/LayerColor.h"

#include "engine/runtime/Director.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return makeAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    if (!Layer::init())
        return false;
    // Must follow Layer::init(), which sets the size to the whole design area.
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    // An empty or fully transparent layer adds nothing to the list.
    if (size.width <= 0 || size.height <= 0 || getDisplayedOpacity() == 0)
        return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    DrawVertex corners[4] = {
        {nodeToWorld.apply(Vec2{0, 0}), color, {0, 1}},
        {nodeToWorld.apply(Vec2{size.width, 0}), color, {1, 1}},
        {nodeToWorld.apply(Vec2{0, size.height}), color, {0, 0}},
        {nodeToWorld.apply(Vec2{size.width, size.height}), color, {1, 0}},
    };
    list.addQuad(nullptr, blend_, corners);
}

} // namespace engine
