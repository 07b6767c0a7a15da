// A picture inside a texture: the stored rectangle (texture pixels, y from the top), whether it
// is stored turned 90 degrees clockwise, and the trimming: the untrimmed size and the offset of
// the trimmed picture's centre from the untrimmed centre (y up).
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // The whole texture as one untrimmed frame.
    static SpriteFrame* create(Texture* texture);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    // The trimmed picture's size as shown (the stored rectangle turned back when rotated).
    Size getTrimmedSize() const;

    bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

protected:
    SpriteFrame() = default;
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
