/*
 * Checks rectangle and affine transform arithmetic against values worked out by hand. The
 * transforms are built from the sine and cosine of 90 degrees in float, which are not exact, so
 * their results are compared with a small tolerance.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Rect, EdgesCountAsInside) {
    Rect r(10, 20, 100, 50);
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{10, 20}, true},     {{110, 70}, true},      {{10, 45}, true},      {{60, 70}, true},
        {{9.99f, 45}, false}, {{110.01f, 45}, false}, {{60, 19.99f}, false}, {{60, 70.01f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(AffineTransform, ComposesAndInverts) {
    AffineTransform move = AffineTransform::translation(5, 7);
    float rad = degreesToRadians(90);
    AffineTransform turn{std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 0, 0};
    AffineTransform both = move * turn; // turn first, then move
    // The turn takes (1, 0) to (0, 1) and the move then gives (5, 8); the other order would give
    // (-7, 6).
    Vec2 p = both.apply(Vec2{1, 0});
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 8, 1e-5);
    Vec2 back = both.inverse().apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST(AffineTransform, BoundingBoxOfRotatedRect) {
    float rad = degreesToRadians(90);
    AffineTransform turn{std::cos(rad), std::sin(rad), -std::sin(rad), std::cos(rad), 0, 0};
    // A quarter turn maps (x, y) to (-y, x), so the width and height swap.
    Rect box = turn.apply(Rect(0, 0, 20, 10));
    EXPECT_NEAR(box.minX(), -10, 1e-4);
    EXPECT_NEAR(box.maxX(), 0, 1e-4);
    EXPECT_NEAR(box.minY(), 0, 1e-4);
    EXPECT_NEAR(box.maxY(), 20, 1e-4);
}
