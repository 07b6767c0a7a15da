/*
 * Holds a sprite's picture as a frame, even when it is a whole texture, and turns it into one
 * tinted quad for the draw list. The setters that take a texture or a name all end in
 * setSpriteFrame(SpriteFrame*), which sets frame and content size together and clears the picture
 * name; a caller that knows a name stores it afterwards. When drawing, pictureQuad works out the
 * corners in node space, and draw moves them to world space and colours them.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

#include <utility>

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    return texture ? makeAutoreleased<Sprite>(texture, file) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? makeAutoreleased<Sprite>(texture, texture->path()) : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    // A frame passed in directly brings no name, so getPictureName is empty and describe reports
    // no picture.
    return frame ? makeAutoreleased<Sprite>(frame, std::string()) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    return frame ? makeAutoreleased<Sprite>(frame, name) : nullptr;
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::init(Texture* texture, const std::string& pictureName) {
    // A null texture yields a null frame here, which the frame overload turns down by returning
    // false.
    return init(SpriteFrame::create(texture), pictureName);
}

bool Sprite::init(SpriteFrame* frame, const std::string& pictureName) {
    if (!Node::init() || !frame)
        return false;
    setSpriteFrame(frame);
    pictureName_ = pictureName;
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame)
        return;
    frame_ = frame;
    // The old name would describe the wrong picture. Callers must therefore set pictureName_ after
    // this call, not before it.
    pictureName_.clear();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        logWarning("No sprite frame %s", name.c_str());
        return;
    }
    setSpriteFrame(frame);
    pictureName_ = name;
}

void Sprite::setTexture(Texture* texture) {
    if (!texture)
        return;
    setSpriteFrame(SpriteFrame::create(texture));
    pictureName_ = texture->path();
}

void Sprite::setTexture(const std::string& file) {
    if (Texture* texture = TextureCache::getInstance().addImage(file)) {
        setTexture(texture);
        // The overload above has just stored the texture's own path; the name the caller asked for
        // replaces it.
        pictureName_ = file;
    }
}

bool Sprite::pictureQuad(DrawVertex (&corners)[4]) const {
    if (!frame_)
        return false;
    const Texture* texture = frame_->getTexture();
    const Size original = frame_->getOriginalSize();
    const Size trimmed = frame_->getTrimmedSize();
    // Left edge of the trimmed picture in the untrimmed box. With an original width of 100, a
    // trimmed width of 60 and an offset of 10, x0 is 20 + 10 = 30 and the picture spans 30 to 90;
    // flipped, x0 becomes 100 - 30 - 60 = 10 and it spans 10 to 70.
    float x0 = (original.width - trimmed.width) * 0.5f + frame_->getOffset().x;
    float y0 = (original.height - trimmed.height) * 0.5f + frame_->getOffset().y;
    // Flipping mirrors the trimmed picture's place in the box, too.
    if (flippedX_)
        x0 = original.width - x0 - trimmed.width;
    if (flippedY_)
        y0 = original.height - y0 - trimmed.height;
    const float x1 = x0 + trimmed.width, y1 = y0 + trimmed.height;

    const Rect& r = frame_->getRect();
    const float w = float(texture->width()), h = float(texture->height());
    // The stored rectangle counts y from the top, so the larger v1 belongs to the picture's bottom
    // edge.
    const float u0 = r.minX() / w, u1 = r.maxX() / w, v0 = r.minY() / h, v1 = r.maxY() / h;
    // Texture coordinates of the picture's bottom-left, bottom-right, top-left, top-right.
    Vec2 uv[4] = {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
    // Stored turned clockwise: the picture's top-left is the stored top-right, and so on.
    if (frame_->isRotated()) {
        uv[0] = {u0, v0};
        uv[1] = {u0, v1};
        uv[2] = {u1, v0};
        uv[3] = {u1, v1};
    }
    // The flips come after the turn, when uv is ordered by the corners as shown. Left and right
    // are then swapped correctly for turned frames as well.
    if (flippedX_) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[2], uv[3]);
    }
    if (flippedY_) {
        std::swap(uv[0], uv[2]);
        std::swap(uv[1], uv[3]);
    }
    const Color4B white(255, 255, 255, 255);
    corners[0] = {{x0, y0}, white, uv[0]};
    corners[1] = {{x1, y0}, white, uv[1]};
    corners[2] = {{x0, y1}, white, uv[2]};
    corners[3] = {{x1, y1}, white, uv[3]};
    return true;
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (getDisplayedOpacity() == 0)
        return;
    DrawVertex corners[4];
    if (!pictureQuad(corners))
        return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (DrawVertex& v : corners) {
        v.position = nodeToWorld.apply(v.position);
        v.color = color;
    }
    // A picture without transparency, shown at full opacity, covers what is under it whatever
    // the tint: blending it would only cost time (full-screen backdrops above all).
    const Texture* texture = frame_->getTexture();
    // Only plain alpha blending is replaced. Another blend function may mix in what lies
    // underneath even at full opacity, so it is kept.
    const bool covers = blend_ == BlendFunc::ALPHA && color.a == 255 && texture->isOpaque();
    list.addQuad(texture, covers ? BlendFunc::OPAQUE : blend_, corners);
}

void Sprite::describe(NodeDescription& description) const {
    description.className = "Sprite";
    if (!pictureName_.empty())
        description.picture = pictureName_;
}

} // namespace engine
