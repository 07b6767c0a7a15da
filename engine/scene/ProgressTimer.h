// Shows part of a sprite by a percentage: radial (a sweep around the midpoint starting at
// twelve o'clock, clockwise unless reversed) or bar (the picture grows from the midpoint along
// the axes whose change rate is 1; an axis with rate 0 is always whole).
//
// The shown part's triangles are kept in node space and built again only when what shapes them
// changes (percentage, type, direction, midpoint, rates, size, the sprite's picture); colour and
// transform are applied at each draw. The shape's buffers are sized once for the largest shape
// and drawing works on the stack, so a running timer costs no heap allocation per frame.
#pragma once

#include "engine/action/ProgressActions.h"
#include "engine/scene/Sprite.h"

#include <vector>

namespace engine {

class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // 0..100; values outside are clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // In 0..1 of the content size.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    void describe(NodeDescription& description) const override;

    bool init(Sprite* sprite);

protected:
    ProgressTimer();
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    // What the shown part's shape depends on.
    struct ShapeKey {
        float percentage = -1;
        Type type = Type::Radial;
        bool reverse = false;
        Vec2 midpoint, barChangeRate;
        Size size;
        DrawVertex picture[4] = {};
        bool operator==(const ShapeKey& other) const;
    };
    ShapeKey currentShapeKey(const DrawVertex (&picture)[4]) const;
    // Triangles of the shown part in node space, with texture coordinates (colour unset).
    void buildShape(const DrawVertex (&picture)[4]);

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    ShapeKey shapeKey_;
    bool shapeBuilt_ = false;
    std::vector<DrawVertex> shape_;
    std::vector<int> shapeIndices_;
};

} // namespace engine
