// A picture on the scene graph: a whole texture or one sprite frame of a sheet. The content
// size is the frame's untrimmed size; a trimmed frame is drawn at its offset inside it, a
// rotated one turned back. Colour tints the picture, opacity fades it; flipping mirrors the
// picture inside its box (a negative scale mirrors the whole node instead).
#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create(); // no picture yet
    // Null when the file cannot be loaded, or no frame has that name.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // Changes the picture; the content size follows the new frame.
    void setSpriteFrame(SpriteFrame* frame);
    // A frame of the frame cache; an unknown name leaves the picture as it is (logged).
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // The whole texture as the picture.
    void setTexture(Texture* texture);
    void setTexture(const std::string& file);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // The file or frame name the picture came from.
    const std::string& getPictureName() const { return pictureName_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The frame's picture as four corners in node space, in DrawList quad order (bottom-left,
    // bottom-right, top-left, top-right), white; false without a picture.
    bool pictureQuad(DrawVertex (&corners)[4]) const;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& description) const override;

    bool init();
    bool init(Texture* texture, const std::string& pictureName);
    bool init(SpriteFrame* frame, const std::string& pictureName);

protected:
    Sprite();
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    RefPtr<SpriteFrame> frame_;
    std::string pictureName_;
    BlendFunc blend_ = BlendFunc::ALPHA;
    bool flippedX_ = false, flippedY_ = false;
};

} // namespace engine
