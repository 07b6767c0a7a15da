#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sutherland-Hodgman against an axis-aligned rectangle: the part of a convex polygon inside.
std::vector<Vec2> clipToRect(std::vector<Vec2> polygon, const Rect& rect) {
    auto clipEdge = [&](auto inside, auto intersect) {
        std::vector<Vec2> out;
        for (size_t i = 0; i < polygon.size(); ++i) {
            Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            bool ina = inside(a), inb = inside(b);
            if (ina)
                out.push_back(a);
            if (ina != inb)
                out.push_back(intersect(a, b));
        }
        polygon = std::move(out);
    };
    auto atX = [](Vec2 a, Vec2 b, float x) { return Vec2(x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)); };
    auto atY = [](Vec2 a, Vec2 b, float y) { return Vec2(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y); };
    clipEdge([&](Vec2 p) { return p.x >= rect.minX(); },
             [&](Vec2 a, Vec2 b) { return atX(a, b, rect.minX()); });
    clipEdge([&](Vec2 p) { return p.x <= rect.maxX(); },
             [&](Vec2 a, Vec2 b) { return atX(a, b, rect.maxX()); });
    clipEdge([&](Vec2 p) { return p.y >= rect.minY(); },
             [&](Vec2 a, Vec2 b) { return atY(a, b, rect.minY()); });
    clipEdge([&](Vec2 p) { return p.y <= rect.maxY(); },
             [&](Vec2 a, Vec2 b) { return atY(a, b, rect.maxY()); });
    return polygon;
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
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = clampValue(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clampValue(midpoint.x, 0.0f, 1.0f), clampValue(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clampValue(rate.x, 0.0f, 1.0f), clampValue(rate.y, 0.0f, 1.0f));
}

std::vector<std::vector<Vec2>> ProgressTimer::shownPolygons() const {
    const Size size = getContentSize();
    const float fraction = percentage_ / 100.0f;
    std::vector<std::vector<Vec2>> polygons;
    if (fraction <= 0 || size.width <= 0 || size.height <= 0)
        return polygons;
    const Rect box(0, 0, size.width, size.height);
    if (type_ == Type::Bar) {
        // Along an axis of rate r the shown share is 1 - r * (1 - fraction), spread about the midpoint.
        const float shareX = 1 - barChangeRate_.x * (1 - fraction);
        const float shareY = 1 - barChangeRate_.y * (1 - fraction);
        const float x0 = midpoint_.x * (1 - shareX), x1 = midpoint_.x + (1 - midpoint_.x) * shareX;
        const float y0 = midpoint_.y * (1 - shareY), y1 = midpoint_.y + (1 - midpoint_.y) * shareY;
        polygons.push_back({{x0 * size.width, y0 * size.height},
                            {x1 * size.width, y0 * size.height},
                            {x1 * size.width, y1 * size.height},
                            {x0 * size.width, y1 * size.height}});
        return polygons;
    }
    // Radial: a fan of wedges no wider than 45 degrees whose far edge lies outside the box,
    // each clipped to the box.
    const Vec2 centre(midpoint_.x * size.width, midpoint_.y * size.height);
    const float reach = 2 * std::hypot(size.width, size.height);
    const float sweep = fraction * 2 * kPi;
    const int steps = std::max(1, int(std::ceil(sweep / (kPi / 4))));
    auto rim = [&](float angle) { // angle from twelve o'clock, clockwise unless reversed
        float a = reverse_ ? -angle : angle;
        return Vec2(centre.x + reach * std::sin(a), centre.y + reach * std::cos(a));
    };
    for (int i = 0; i < steps; ++i) {
        Vec2 from = rim(sweep * float(i) / float(steps)), to = rim(sweep * float(i + 1) / float(steps));
        std::vector<Vec2> wedge = clipToRect({centre, from, to}, box);
        if (wedge.size() >= 3)
            polygons.push_back(std::move(wedge));
    }
    return polygons;
}

void ProgressTimer::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    if (!sprite_ || getDisplayedOpacity() == 0)
        return;
    DrawVertex picture[4];
    if (!sprite_->pictureQuad(picture))
        return;
    // Texture coordinates vary linearly over the picture's rectangle: find them by interpolation.
    const Vec2 p0 = picture[0].position, p3 = picture[3].position;
    const Rect pictureRect(p0.x, p0.y, p3.x - p0.x, p3.y - p0.y);
    auto texCoordAt = [&](Vec2 p) {
        float s = (p.x - p0.x) / pictureRect.size.width, t = (p.y - p0.y) / pictureRect.size.height;
        Vec2 bottom = picture[0].texCoord + (picture[1].texCoord - picture[0].texCoord) * s;
        Vec2 top = picture[2].texCoord + (picture[3].texCoord - picture[2].texCoord) * s;
        return bottom + (top - bottom) * t;
    };
    const Color3B tint = sprite_->getColor(), own = getDisplayedColor();
    const Color4B color(uint8_t(tint.r * own.r / 255), uint8_t(tint.g * own.g / 255),
                        uint8_t(tint.b * own.b / 255),
                        uint8_t(sprite_->getOpacity() * getDisplayedOpacity() / 255));
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (const std::vector<Vec2>& polygon : shownPolygons()) {
        std::vector<Vec2> shown = clipToRect(polygon, pictureRect); // trimmed frames leave parts empty
        if (shown.size() < 3)
            continue;
        int base = int(vertices.size());
        for (Vec2 p : shown)
            vertices.push_back(DrawVertex{nodeToWorld.apply(p), color, texCoordAt(p)});
        for (int k = 1; k + 1 < int(shown.size()); ++k)
            indices.insert(indices.end(), {base, base + k, base + k + 1});
    }
    list.addTriangles(sprite_->getTexture(), sprite_->getBlendFunc(), vertices.data(), vertices.size(),
                      indices.data(), indices.size());
}

void ProgressTimer::describe(NodeDescription& description) const {
    description.className = "ProgressTimer";
    if (sprite_ && !sprite_->getPictureName().empty())
        description.picture = sprite_->getPictureName();
}

} // namespace engine
