/*
 * Describes where a picture lies in a texture, whether it is stored turned and how it was trimmed.
 * The whole-texture create goes through the general one, and init refuses a null texture.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture) {
    if (!texture)
        return nullptr;
    Size size = texture->getContentSize();
    return create(texture, Rect(0, 0, size.width, size.height), false, Vec2(), size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture)
        return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

Size SpriteFrame::getTrimmedSize() const {
    // A picture 30 wide and 50 high that is stored turned has a 50 x 30 rectangle; swapping the
    // sides gives 30 x 50 again.
    return rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size;
}

} // namespace engine
