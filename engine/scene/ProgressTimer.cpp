/*
 * Cuts the shown share out of a sprite's picture as convex polygons, splits them into triangles
 * and submits those. Setters only store values; draw gathers them with the sprite's current quad
 * into a key and calls buildShape when the key differs from the last one. buildShape takes pieces
 * of the content box from forEachShownPolygon, clips each to the picture's rectangle and
 * interpolates texture coordinates. The sprite serves as the source of picture, colour, opacity
 * and blending, while placement comes from the timer's own transform.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A convex polygon of few corners, on the stack: a wedge (3) clipped by the box and then by the
// picture's rectangle gains at most one corner per edge, 11 in all.
struct Polygon {
    static constexpr int kCapacity = 16;
    Vec2 points[kCapacity];
    int count = 0;
    void push(Vec2 p) {
        // A full polygon drops further corners instead of writing past the array. The buffer sizes
        // below count on this limit.
        if (count < kCapacity)
            points[count++] = p;
    }
};

// Sutherland-Hodgman against one edge: keeps the side where inside() holds.
template <typename Inside, typename Intersect>
Polygon clipEdge(const Polygon& polygon, Inside inside, Intersect intersect) {
    // Walks the edges from a to b, keeping a when it is inside and adding the crossing point when
    // the edge changes sides. The corners stay in order, and a triangle with one corner cut off
    // comes out with four. An empty polygon stays empty.
    Polygon out;
    for (int i = 0; i < polygon.count; ++i) {
        // The modulo closes the outline by joining the last corner to the first.
        Vec2 a = polygon.points[i], b = polygon.points[(i + 1) % polygon.count];
        bool ina = inside(a), inb = inside(b);
        if (ina)
            out.push(a);
        if (ina != inb)
            out.push(intersect(a, b));
    }
    return out;
}

// The part of a convex polygon inside an axis-aligned rectangle.
Polygon clipToRect(const Polygon& polygon, const Rect& rect) {
    // Called only for an edge whose ends lie on different sides of the line, so b.x and a.x differ
    // and the division is defined; the same holds for y in atY.
    auto atX = [](Vec2 a, Vec2 b, float x) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
    auto atY = [](Vec2 a, Vec2 b, float y) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
    Polygon p = clipEdge(
        polygon, [&](Vec2 q) { return q.x >= rect.minX(); },
        [&](Vec2 a, Vec2 b) { return atX(a, b, rect.minX()); });
    p = clipEdge(
        p, [&](Vec2 q) { return q.x <= rect.maxX(); },
        [&](Vec2 a, Vec2 b) { return atX(a, b, rect.maxX()); });
    p = clipEdge(
        p, [&](Vec2 q) { return q.y >= rect.minY(); },
        [&](Vec2 a, Vec2 b) { return atY(a, b, rect.minY()); });
    return clipEdge(
        p, [&](Vec2 q) { return q.y <= rect.maxY(); },
        [&](Vec2 a, Vec2 b) { return atY(a, b, rect.maxY()); });
}

// A full turn in wedges of at most 45 degrees: 8, or 9 when rounding tips the last one over.
constexpr int kMaxWedges = 9;
constexpr size_t kMaxShapeVertices = size_t(kMaxWedges) * Polygon::kCapacity;
// A convex polygon of n corners makes n - 2 triangles: 16 corners give 14 triangles, or 42
// indices, for each wedge.
constexpr size_t kMaxShapeIndices = size_t(kMaxWedges) * (Polygon::kCapacity - 2) * 3;

struct ShownShape {
    float fraction;
    bool bar, reverse;
    Vec2 midpoint, barChangeRate;
    Size size;
};

// Calls out(polygon) for each convex piece of the shown part, in node space.
template <typename Out> void forEachShownPolygon(const ShownShape& shape, Out out) {
    const Size size = shape.size;
    const float fraction = shape.fraction;
    if (fraction <= 0 || size.width <= 0 || size.height <= 0)
        return;
    const Vec2 mid = shape.midpoint, rate = shape.barChangeRate;
    if (shape.bar) {
        // Along an axis of rate r the shown share is 1 - r * (1 - fraction), spread about the midpoint.
        const float shareX = 1 - rate.x * (1 - fraction);
        const float shareY = 1 - rate.y * (1 - fraction);
        // With rate 1, midpoint 0.5 and fraction 0.25 the share is 0.25, and the bar runs from
        // 0.375 to 0.625 of the width. With rate 0 the share is 1 and the bar covers 0 to 1.
        const float x0 = mid.x * (1 - shareX), x1 = mid.x + (1 - mid.x) * shareX;
        const float y0 = mid.y * (1 - shareY), y1 = mid.y + (1 - mid.y) * shareY;
        Polygon quad;
        quad.push({x0 * size.width, y0 * size.height});
        quad.push({x1 * size.width, y0 * size.height});
        quad.push({x1 * size.width, y1 * size.height});
        quad.push({x0 * size.width, y1 * size.height});
        out(quad);
        return;
    }
    // Radial: a fan of wedges no wider than 45 degrees whose far edge lies outside the box,
    // each clipped to the box.
    const Rect box(0, 0, size.width, size.height);
    const Vec2 centre(mid.x * size.width, mid.y * size.height);
    // The midpoint is within the box, so no point of the box is farther from it than one diagonal.
    // A chord across 45 degrees still passes at about 0.92 of the reach, some 1.85 diagonals away,
    // so it never cuts into the box.
    const float reach = 2 * std::hypot(size.width, size.height);
    const float sweep = fraction * 2 * kPi;
    // At 30 percent the sweep is 108 degrees, which is 2.4 times 45, so three wedges of 36 degrees
    // are used.
    const int steps = std::clamp(int(std::ceil(sweep / (kPi / 4))), 1, kMaxWedges);
    auto rim = [&](float angle) { // angle from twelve o'clock, clockwise unless reversed
        float a = shape.reverse ? -angle : angle;
        // Sine for x and cosine for y put angle 0 straight up and a quarter turn to the right.
        return Vec2(centre.x + reach * std::sin(a), centre.y + reach * std::cos(a));
    };
    for (int i = 0; i < steps; ++i) {
        Polygon wedge;
        wedge.push(centre);
        wedge.push(rim(sweep * float(i) / float(steps)));
        // The next wedge computes its first rim point by the same expression, so neighbours share
        // an edge exactly and leave no gap.
        wedge.push(rim(sweep * float(i + 1) / float(steps)));
        Polygon clipped = clipToRect(wedge, box);
        // Fewer than three corners enclose no area.
        if (clipped.count >= 3)
            out(clipped);
    }
}
} // namespace

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return makeAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init())
        return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // The content size is taken from the sprite at this moment only. Without a sprite it is zero
    // and draw does nothing.
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    // The limit keeps the sweep within one full turn, which the wedge count and the buffer sizes
    // rely on.
    percentage_ = clampValue(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // Keeps the radial centre inside the box, as the reach of the wedges requires.
    midpoint_ = Vec2(clampValue(midpoint.x, 0.0f, 1.0f), clampValue(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    // Rates within 0..1 keep the shown share of each axis within 0..1 too.
    barChangeRate_ = Vec2(clampValue(rate.x, 0.0f, 1.0f), clampValue(rate.y, 0.0f, 1.0f));
}

bool ProgressTimer::ShapeKey::operator==(const ShapeKey& other) const {
    // Compared exactly, so even the smallest change of a value builds the shape again.
    if (!(percentage == other.percentage && type == other.type && reverse == other.reverse &&
          midpoint == other.midpoint && barChangeRate == other.barChangeRate && size == other.size))
        return false;
    // The vertex colours are left out on purpose: they do not affect the shape, and draw works out
    // the colour afresh.
    for (int i = 0; i < 4; ++i)
        if (!(picture[i].position == other.picture[i].position &&
              picture[i].texCoord == other.picture[i].texCoord))
            return false;
    return true;
}

// Everything buildShape reads must also be in this key; an input left out could change while the
// old shape stays on screen.
ProgressTimer::ShapeKey ProgressTimer::currentShapeKey(const DrawVertex (&picture)[4]) const {
    ShapeKey key;
    key.percentage = percentage_;
    key.type = type_;
    key.reverse = reverse_;
    key.midpoint = midpoint_;
    key.barChangeRate = barChangeRate_;
    key.size = getContentSize();
    for (int i = 0; i < 4; ++i)
        key.picture[i] = picture[i];
    return key;
}

void ProgressTimer::buildShape(const DrawVertex (&picture)[4]) {
    // Room for the largest shape at once: a timer's buffers grow once in its life.
    shape_.reserve(kMaxShapeVertices);
    shapeIndices_.reserve(kMaxShapeIndices);
    // Clearing keeps the reserved memory for the next build.
    shape_.clear();
    shapeIndices_.clear();
    // Texture coordinates vary linearly over the picture's rectangle: find them by interpolation.
    const Vec2 p0 = picture[0].position, p3 = picture[3].position;
    const Rect pictureRect(p0.x, p0.y, p3.x - p0.x, p3.y - p0.y);
    auto texCoordAt = [&](Vec2 p) {
        float s = (p.x - p0.x) / pictureRect.size.width, t = (p.y - p0.y) / pictureRect.size.height;
        // Blends along the bottom and top edges by s, then between them by t. Working from the
        // corners' own coordinates also handles a picture that lies turned in its texture.
        Vec2 bottom = picture[0].texCoord + (picture[1].texCoord - picture[0].texCoord) * s;
        Vec2 top = picture[2].texCoord + (picture[3].texCoord - picture[2].texCoord) * s;
        return bottom + (top - bottom) * t;
    };
    const ShownShape shape{percentage_ / 100.0f, type_ == Type::Bar, reverse_, midpoint_,
                           barChangeRate_,       getContentSize()};
    forEachShownPolygon(shape, [&](const Polygon& polygon) {
        const Polygon shown = clipToRect(polygon, pictureRect); // trimmed frames leave parts empty
        if (shown.count < 3)
            return;
        // Indices count from the start of the whole shape, so each piece is shifted by the
        // vertices already there.
        const int base = int(shape_.size());
        for (int k = 0; k < shown.count; ++k)
            shape_.push_back(DrawVertex{shown.points[k], Color4B(), texCoordAt(shown.points[k])});
        // A fan around the first corner, valid because the piece is convex: five corners give
        // (0,1,2), (0,2,3) and (0,3,4).
        for (int k = 1; k + 1 < shown.count; ++k)
            shapeIndices_.insert(shapeIndices_.end(), {base, base + k, base + k + 1});
    });
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!sprite_ || getDisplayedOpacity() == 0)
        return;
    DrawVertex picture[4];
    if (!sprite_->pictureQuad(picture))
        return;
    const ShapeKey key = currentShapeKey(picture);
    // shapeBuilt_ covers the first draw, when shapeKey_ holds only its defaults.
    if (!shapeBuilt_ || !(key == shapeKey_)) {
        buildShape(picture);
        shapeKey_ = key;
        shapeBuilt_ = true;
    }
    // This is the case at 0 percent, or when the shown part misses the trimmed picture.
    if (shapeIndices_.empty())
        return;
    // Sprite and timer both tint the result: opacities of 128 and 128 give 128 * 128 / 255 = 64.
    const Color3B tint = sprite_->getColor(), own = getDisplayedColor();
    const Color4B color(uint8_t(tint.r * own.r / 255), uint8_t(tint.g * own.g / 255),
                        uint8_t(tint.b * own.b / 255),
                        uint8_t(sprite_->getOpacity() * getDisplayedOpacity() / 255));
    // The fixed size is enough because a shape has at most kMaxWedges pieces of at most kCapacity
    // corners. Raising either limit enlarges this stack array too.
    DrawVertex world[kMaxShapeVertices];
    for (size_t i = 0; i < shape_.size(); ++i)
        world[i] = DrawVertex{nodeToWorld.apply(shape_[i].position), color, shape_[i].texCoord};
    list.addTriangles(sprite_->getTexture(), sprite_->getBlendFunc(), world, shape_.size(),
                      shapeIndices_.data(), shapeIndices_.size());
}

void ProgressTimer::describe(NodeDescription& description) const {
    description.className = "ProgressTimer";
    // Without a sprite or a picture name the description's picture is left untouched.
    if (sprite_ && !sprite_->getPictureName().empty())
        description.picture = sprite_->getPictureName();
}

} // namespace engine
