/*
 * Draws the pieces from which pictures of food, vessels, appliances, decorations and scenery are
 * put together, straight onto the canvas it is given. A drawing lays a path and paints it at once,
 * so the order of statements is the stacking order: what comes later covers what came before.
 * Small pieces are reused by larger ones, and the icon functions choose among them by id and tier.
 * Coordinates are in the caller's current units, with y growing downwards. Nothing is kept between
 * calls, but some functions move the origin and leave it moved, so a caller that goes on drawing
 * must save the state itself.
 */
#include "tools/artgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

using namespace palette;

// The smaller of the two ratios wins, so the whole box fits and the other direction gets the spare
// room. A 200 x 120 canvas with the default box and margin gives min(196 / 100, 116 / 100) = 1.16.
// The transform is added to the current one and stays in force, so call this once, on an untouched
// canvas, with a margin below half the shorter side: beyond that the scale is no longer positive.
void fitBox(Canvas& c, double unitW, double unitH, double margin) {
    double s = std::min((c.width() - 2 * margin) / unitW, (c.height() - 2 * margin) / unitH);
    c.translate(c.width() / 2.0, c.height() / 2.0);
    c.scale(s, s);
}

void sparkle(Canvas& c, double cx, double cy, double size, const Rgb& color) {
    // The glow reaches 1.2 times the star's size and goes down first, so that the star stays crisp
    // on top of it.
    c.glow(cx, cy, size * 1.2, color.alpha(0.55));
    c.star(cx, cy, size, size * 0.28, 4, 0);
    c.fill(color);
}

// Tier 0 draws nothing, so callers pass their tier on without a test. The sparkles sit at
// fractions of the width but at fixed heights above the bar: a width of 70 puts them 26.6 left and
// 29.4 right of cx.
void tierTrim(Canvas& c, int tier, double cx, double cy, double width) {
    if (tier >= 1) {
        c.roundRect(cx - width / 2, cy - 3, width, 6, 3);
        c.shade(tier >= 2 ? gold : hex(0xe05a4a), 1.5, 0.5);
    }
    if (tier >= 2) {
        sparkle(c, cx - width * 0.38, cy - 10, 5);
        sparkle(c, cx + width * 0.42, cy - 16, 4);
    }
}

void steam(Canvas& c, double cx, double cy, double height) {
    for (int i = -1; i <= 1; ++i) {
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        // The wisps stand 0.35 of the height apart, so a height of 18 gives x offsets of -6.3, 0
        // and 6.3. The sideways sway in the curve below is a fixed 6 units and does not grow with
        // the height.
        double x = cx + i * height * 0.35;
        cairo_move_to(cr, x, cy);
        cairo_curve_to(cr, x - 6, cy - height * 0.3, x + 6, cy - height * 0.6, x, cy - height);
        c.stroke(white.alpha(0.7), 3.5);
    }
}

// ---- food pieces ----

void pineapplePieces(Canvas& c, int count) {
    // The table bounds the count: anything above 8 draws 8 pieces, and zero or less draws none. A
    // larger count keeps the earlier pieces where they were and adds new ones, so a richer tier
    // looks like the same dish with more on it. The loop limit must follow the table if spots are
    // added or removed. The other three piece functions work the same way.
    const Point spots[] = {{-18, 6}, {10, 10}, {-4, -8}, {22, -6}, {-26, -10}, {4, 20}, {-14, 22}, {28, 14}};
    for (int i = 0; i < count && i < 8; ++i) {
        c.push();
        c.translate(spots[i].x, spots[i].y);
        c.rotate(i * 37.0);
        c.polygon({{-11, 8}, {11, 8}, {7, -9}, {-7, -9}});
        c.shade(hex(0xffd43b), 2, 0.4);
        c.line(-7, -6, 7, -6, hex(0xf2a516), 2);
        c.pop();
    }
}

void radishPieces(Canvas& c, int count) {
    const Point spots[] = {{-16, 4}, {12, 8}, {0, -10}, {24, -8}, {-28, -8}, {2, 20}, {-14, 22}, {28, 16}};
    for (int i = 0; i < count && i < 8; ++i) {
        c.push();
        c.translate(spots[i].x, spots[i].y);
        // The turn grows with the index, so neighbouring pieces differ while the picture comes out
        // the same on every run.
        c.rotate(i * 29.0);
        c.roundRect(-8, -8, 16, 16, 3);
        c.shade(hex(0xff8a3d), 2, 0.45);
        c.pop();
    }
}

void pepperPieces(Canvas& c, int count) {
    const Point spots[] = {{-18, 4}, {12, 10}, {-2, -10}, {22, -6}, {-26, -12}, {4, 20}, {-14, 22}, {28, 14}};
    for (int i = 0; i < count && i < 8; ++i) {
        c.push();
        c.translate(spots[i].x, spots[i].y);
        c.rotate(i * 47.0);
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        // A curved strip 5 units thick: the outer arc of radius 11 runs over the top, then the
        // inner arc of radius 6 runs back the other way. Cairo joins the two arcs with a straight
        // line and closing the path adds the other end. With both arcs in the same direction the
        // outline would cross itself.
        cairo_arc(cr, 0, 0, 11, M_PI * 1.05, M_PI * 1.95);
        cairo_arc_negative(cr, 0, 0, 6, M_PI * 1.95, M_PI * 1.05);
        cairo_close_path(cr);
        c.shade(hex(0x4caf30), 2, 0.4);
        c.pop();
    }
}

void squidPieces(Canvas& c, int count) {
    const Point spots[] = {{-16, 4}, {14, 8}, {-2, -10}, {24, -8}, {-26, -10}, {4, 20}, {-14, 22}, {28, 16}};
    for (int i = 0; i < count && i < 8; ++i) {
        c.push();
        c.translate(spots[i].x, spots[i].y);
        // These pieces are not turned; both ellipses lie level, the smaller one painted as the
        // middle of the ring.
        c.ellipse(0, 0, 11, 8);
        c.shade(hex(0xfbe3d4), 2, 0.5);
        c.ellipse(0, 0, 5.5, 3.5);
        c.fill(hex(0xf2b8a0));
        c.pop();
    }
}

void crab(Canvas& c, double s) {
    c.push();
    c.scale(s, s);
    const Rgb shell = hex(0xf05a32);
    // Legs and claws come before the body so that the shell hides their inner ends. The lowest leg
    // starts at (18, 16), still inside the 26 x 18 ellipse around (0, 4). The eyes follow the body
    // because they overlap its upper edge.
    for (int side : {-1, 1}) {
        for (int leg = 0; leg < 3; ++leg)
            c.line(side * 18, 4 + leg * 6, side * (34 + leg * 2), 10 + leg * 8, shell.outline(), 4.5);
        c.line(side * 14, -6, side * 26, -20, shell.outline(), 5);
        c.ellipse(side * 28, -24, 9, 7);
        c.shade(shell, 2);
        // The .0 keeps these products double. An int variable times an int would be a narrowing
        // conversion inside the braces, which C++ rejects.
        c.polygon({{side * 30.0, -27}, {side * 38.0, -31}, {side * 33.0, -22}});
        c.fill(shell.lighter(0.1));
    }
    c.ellipse(0, 4, 26, 18);
    c.shade(shell, 2.5);
    for (int side : {-1, 1}) {
        c.circle(side * 8, -12, 5);
        c.fillStroke(white, shell.outline(), 1.5);
        c.circle(side * 8, -12, 2.2);
        c.fill(ink);
    }
    c.pop();
}

void scallop(Canvas& c, double s) {
    c.push();
    c.scale(s, s);
    const Rgb shell = hex(0xf7a58a);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -8, 22);
    cairo_line_to(cr, -30, 0);
    // Both control points lie at y = -22, but the curve only reaches three quarters of the way
    // from 0, so the top of the shell is at -16.5.
    cairo_curve_to(cr, -34, -22, 34, -22, 30, 0);
    cairo_line_to(cr, 8, 22);
    cairo_close_path(cr);
    c.shade(shell, 2.5);
    for (int i = -2; i <= 2; ++i)
        c.line(0, 20, i * 13, -12, shell.darker(0.2), 2);
    // The hinge is drawn after the ribs to cover the point (0, 20) where all five meet.
    c.roundRect(-12, 16, 24, 10, 4);
    c.shade(shell.darker(0.1), 2);
    c.pop();
}

void shrimp(Canvas& c, double cx, double cy, double s, double turn) {
    c.push();
    c.translate(cx, cy);
    c.rotate(turn);
    c.scale(s, s);
    const Rgb body = hex(0xff7b52);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // The body is a thick arc built like the pepper strip, here sweeping 1.25 pi from the tail end
    // to the head. The start angle of 0.9 pi lies near (-13, 4), where the tail fin below is
    // attached.
    cairo_arc(cr, 0, 0, 14, M_PI * 0.9, M_PI * 2.15);
    cairo_arc_negative(cr, 0, 0, 6, M_PI * 2.15, M_PI * 0.9);
    cairo_close_path(cr);
    c.shade(body, 2);
    for (int i = 0; i < 3; ++i) {
        // The bands lie at 1.2, 1.48 and 1.76 pi, all within the sweep of the body, and run
        // exactly from its inner radius 6 to its outer radius 14. Change these together with the
        // arcs.
        double a = M_PI * (1.2 + i * 0.28);
        c.line(6 * std::cos(a), 6 * std::sin(a), 14 * std::cos(a), 14 * std::sin(a), body.darker(0.25), 1.5);
    }
    c.polygon({{-14, 3}, {-22, 8}, {-18, -2}});
    c.shade(body, 1.5, 0);
    c.pop();
}

void mushroom(Canvas& c, double cx, double cy, double s) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    c.roundRect(-5, -2, 10, 14, 4);
    c.shade(hex(0xf5ead2), 1.5);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    // With y downwards, pi to 2 pi is the upper half of the circle. The cap's flat edge at y = 0
    // covers the top 2 units of the stem, which is why the stem is drawn first.
    cairo_arc(cr, 0, 0, 14, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    c.shade(hex(0x9c6236), 2);
    c.pop();
}

void riceMound(Canvas& c, double cx, double cy, double rx, double ry, int tier) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, cy);
    // The flat base lies on cy and the crest rises 0.75 * 1.4 = 1.05 times ry above it, so ry is
    // close to the visible height.
    cairo_curve_to(cr, cx - rx, cy - ry * 1.4, cx + rx, cy - ry * 1.4, cx + rx, cy);
    cairo_close_path(cr);
    c.shade(rice, 2, 0.6);
    // Grains: short strokes that read as cooked rice.
    for (int i = 0; i < 14; ++i) {
        // The fractional parts scatter the grains without a random generator, so the picture is
        // repeatable. For i = 1, t is 0.618 and x is cx + 0.177 rx, while y is 0.409 ry above the
        // base. Over all grains x stays within 0.75 rx of the centre and y between 0.15 and 0.85
        // ry, which keeps them on the mound.
        double t = (i * 0.618034) - std::floor(i * 0.618034);
        double x = cx - rx * 0.75 + rx * 1.5 * t;
        double y = cy - ry * (0.15 + 0.7 * ((i * 0.37) - std::floor(i * 0.37)));
        c.ellipse(x, y, 2.6, 1.4);
        c.fill(hex(0xe9e0cc));
    }
    if (tier >= 1) {
        c.circle(cx + rx * 0.3, cy - ry * 0.9, rx * 0.13);
        c.shade(hex(0x2e7d32), 1.5); // a sesame-leaf garnish
    }
    if (tier >= 2)
        sparkle(c, cx - rx * 0.45, cy - ry * 0.95, rx * 0.16);
}

void dumpling(Canvas& c, double cx, double cy, double s, int tier) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    const Rgb dough = tier == 2 ? hex(0xffe7f0) : tier == 1 ? hex(0xfff5e0) : hex(0xfbf6ee);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -14, 8);
    // The two curves mirror each other and both are level where they meet at (0, -14), so the top
    // is round and has no peak.
    cairo_curve_to(cr, -16, -6, -6, -14, 0, -14);
    cairo_curve_to(cr, 6, -14, 16, -6, 14, 8);
    cairo_close_path(cr);
    c.shade(dough, 2, 0.6);
    for (int i = -1; i <= 1; ++i)
        c.line(i * 4, -13, i * 7, -4, dough.darker(0.18), 1.4);
    if (tier >= 1) {
        // The dot sits on the spot where the pleats come closest together, so it has to be drawn
        // after them.
        c.circle(0, -13, 2.5);
        c.fill(tier == 2 ? hex(0xe0446a) : hex(0xf28c28));
    }
    c.pop();
}

// Centred on (cx, cy), with the corner radius in proportion to the size. It saves no state and
// moves nothing, so it can be called in a loop.
void mangoCube(Canvas& c, double cx, double cy, double size) {
    c.roundRect(cx - size / 2, cy - size / 2, size, size, size * 0.25);
    c.shade(hex(0xffb21e), 2, 0.5);
}

void iceCube(Canvas& c, double cx, double cy, double size) {
    c.roundRect(cx - size / 2, cy - size / 2, size, size, size * 0.22);
    // Slightly see-through, so what was drawn beneath still tints the cube.
    c.shade(hex(0xcdefff).alpha(0.92), 2, 0.7);
    c.line(cx - size * 0.25, cy - size * 0.2, cx - size * 0.05, cy - size * 0.3, white, 2);
}

void dessert(Canvas& c, int kind, int tier, double s) {
    c.push();
    c.scale(s, s);
    c.dropShadow(0, 20, 24, 6);
    if (kind == 0) { // mango sago in a glass cup
        c.polygon({{-20, -10}, {20, -10}, {15, 20}, {-15, 20}});
        c.shade(hex(0xe8f6ff).alpha(0.9), 2, 0.6);
        // The filling is narrower than the glass and starts 8 units below its rim, which leaves a
        // visible border of glass. The pearls and mango cubes must come after it or it would cover
        // them.
        c.polygon({{-18, -2}, {18, -2}, {15, 18}, {-15, 18}});
        c.shade(hex(0xffc14a), 0, 0.3);
        for (int i = 0; i < 6; ++i) {
            // The pearls zigzag: x runs from -10 to 10 in steps of 4 and y alternates between 8
            // and 13.
            c.circle(-10 + i * 4, 8 + (i % 2) * 5, 2.3);
            c.fill(white.alpha(0.85));
        }
        mangoCube(c, -6, -10, 10);
        mangoCube(c, 7, -12, 9);
    } else if (kind == 1) { // strawberry cake slice
        c.polygon({{-22, 18}, {22, 18}, {22, -4}, {-22, -10}});
        c.shade(hex(0xfff1d8), 2);
        c.line(-22, 4, 22, 7, hex(0xf7a1b5), 4);
        c.polygon({{-22, -10}, {22, -4}, {22, -9}, {-22, -16}});
        c.shade(white, 2);
        c.circle(2, -18, 7);
        c.shade(hex(0xf0364e), 2);
        c.polygon({{-2, -23}, {6, -23}, {2, -26.5}});
        c.fill(green);
    } else { // green tea jelly cubes with cream
        c.roundRect(-20, -6, 40, 24, 6);
        c.shade(hex(0x7fc24a), 2, 0.55);
        c.line(-20, 6, 20, 6, hex(0x5f9e36), 1.5);
        c.line(0, -6, 0, 18, hex(0x5f9e36), 1.5);
        c.ellipse(0, -8, 14, 7);
        c.shade(white, 2);
    }
    // These toppings are shared by all three kinds, so their positions have to suit each of the
    // drawings above.
    if (tier >= 1) {
        c.circle(12, -16, 4);
        c.shade(tier == 2 ? hex(0xf0364e) : hex(0x8bd16a), 1.5);
    }
    if (tier >= 2) {
        c.ellipse(-12, -16, 6, 2.5);
        c.shade(hex(0x5a3a20), 1.2, 0); // chocolate stick
        sparkle(c, 21, -19, 5);
    }
    c.pop();
}

// ---- vessels ----

void riceBowl(Canvas& c, int tier) {
    c.dropShadow(0, 30, 40, 8);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -44, -4);
    // The belly bottoms out at y = 21.5, just above the foot, which starts at 22. A change to the
    // curve's depth needs the foot moved with it.
    cairo_curve_to(cr, -40, 30, 40, 30, 44, -4);
    cairo_close_path(cr);
    const Rgb glaze = tier == 2 ? hex(0xf2e2b8) : tier == 1 ? hex(0xd8ecf7) : ceramic;
    c.shade(glaze, 3);
    c.roundRect(-14, 22, 28, 8, 3);
    c.shade(glaze.darker(0.08), 2);
    // A blue painted band, gold rim at the top tier.
    c.line(-36, 8, 36, 8, hex(0x3f7fd0), 3);
    // The rim ellipse is centred on the height where the belly's side edges end and is just as
    // wide, 44 each way, so it closes the top of the bowl.
    c.ellipse(0, -4, 44, 8);
    c.shade(tier == 2 ? gold : glaze.lighter(0.3), 2.5, 0);
}

void claypot(Canvas& c, int tier) {
    c.dropShadow(0, 36, 44, 8);
    const Rgb clay = tier == 2 ? hex(0x9b4a2c) : tier == 1 ? hex(0xa5623a) : hex(0xb0723f);
    c.ellipse(0, 8, 44, 32);
    c.shade(clay, 3);
    // The lugs stand out from the belly just enough to read, inside a 110-unit box.
    for (int side : {-1, 1}) {
        c.roundRect(side * 46 - 7, -6, 14, 10, 4);
        c.shade(clay.darker(0.1), 2);
    }
    // The mouth comes after the belly and the lugs and covers the belly's top.
    c.ellipse(0, -16, 40, 12);
    c.shade(clay.darker(0.25), 3, 0);
    if (tier >= 1)
        c.line(-40, 12, 40, 12, tier == 2 ? gold : hex(0xe8c37a), 3);
}

namespace {

// The pot with its lugs is wider than an icon's 100-unit box.
void smallClaypot(Canvas& c, int tier) {
    c.push();
    // The lugs reach 53 units to each side; at 0.9 that is 47.7, inside the icon's 50. The saved
    // state keeps the smaller scale away from what the caller draws next, such as shrimps or
    // steam.
    c.scale(0.9, 0.9);
    claypot(c, tier);
    c.pop();
}

} // namespace

void plate(Canvas& c, double rx, double ry, const Rgb& rim) {
    c.dropShadow(0, ry * 0.5, rx * 1.05, ry * 0.6);
    c.ellipse(0, 0, rx, ry);
    c.shade(rim, 2.5);
    // The well is smaller than the plate and raised a little, so the rim colour shows as a ring
    // that is wider at the front. Food is expected to be drawn afterwards.
    c.ellipse(0, -ry * 0.05, rx * 0.72, ry * 0.66);
    c.gradient(ceramic.darker(0.06), ceramic);
}

void basket(Canvas& c, double cx, double cy, double s, bool lid) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    const Rgb bamboo = hex(0xd9a45a);
    c.roundRect(-22, -8, 44, 22, 6);
    c.shade(bamboo, 2);
    for (int i = 0; i < 3; ++i)
        c.line(-21, -2 + i * 6, 21, -2 + i * 6, bamboo.darker(0.22), 1.3);
    // With a lid, a dome and knob close the top. Without one, a dark ellipse stands for the open
    // inside, ready for the caller to draw contents over it.
    if (lid) {
        c.ellipse(0, -10, 23, 8);
        c.shade(bamboo.lighter(0.1), 2);
        c.roundRect(-5, -19, 10, 6, 3);
        c.shade(bamboo.darker(0.1), 1.5);
    } else {
        c.ellipse(0, -8, 22, 6);
        c.fill(bamboo.darker(0.35));
    }
    c.pop();
}

void cup(Canvas& c, int tier, bool withDrink) {
    c.polygon({{-20, -30}, {20, -30}, {15, 30}, {-15, 30}});
    c.shade(hex(0xeaf7ff).alpha(0.85), 2.5, 0.6);
    if (withDrink) {
        const Rgb drink = tier == 2 ? hex(0xff7aa8) : tier == 1 ? hex(0xffa53a) : hex(0xf4e3a0);
        // The drink follows the taper of the glass with a small gap: at y = -16 the glass is about
        // 18.8 wide to each side and the drink 18, at y = 27 it is 15.25 against 14.5. Reshaping
        // one needs the other adjusted.
        c.polygon({{-18, -16}, {18, -16}, {14.5, 27}, {-14.5, 27}});
        c.shade(drink.alpha(0.95), 0, 0.4);
    }
}

// ---- appliances ----

void riceCooker(Canvas& c, int tier) {
    const Rgb body = tier == 2 ? hex(0xf05a5a) : tier == 1 ? hex(0x5fb7e8) : hex(0xf2efe6);
    c.dropShadow(0, 44, 46, 7);
    c.roundRect(-44, -16, 88, 58, 18);
    c.shade(body, 3);
    c.roundRect(-18, 14, 36, 16, 5);
    c.shade(hex(0x3d4a55), 2, 0.3);
    c.circle(-8, 22, 3);
    // The lamp is orange at tier 0 and green from tier 1 on.
    c.fill(tier >= 1 ? hex(0x7dff8a) : hex(0xff9a3a));
    c.ellipse(0, -16, 44, 16);
    c.shade(body.darker(0.12), 3, 0);
    c.ellipse(0, -16, 34, 11);
    c.fill(hex(0x7f8a93));
    tierTrim(c, tier, 0, 4, 70);
}

void bambooOven(Canvas& c, int tier) {
    const Rgb brick = tier == 2 ? hex(0xc2553a) : tier == 1 ? hex(0xb86a45) : hex(0xa8765a);
    c.dropShadow(0, 46, 48, 7);
    c.roundRect(-44, -30, 88, 76, 14);
    c.shade(brick, 3);
    for (int row = 0; row < 4; ++row)
        c.line(-40, -14 + row * 16, 40, -14 + row * 16, brick.darker(0.22), 1.5);
    // The oven's mouth is painted over the brick courses, and the glow over the mouth, so the fire
    // seems to be inside. The top slab then overlaps the upper edge of the wall by 4 units.
    c.roundRect(-26, -4, 52, 36, 12);
    c.shade(hex(0x3a2418), 2.5, 0.15);
    c.glow(0, 22, 24, hex(0xffa030, 0.8));
    c.roundRect(-48, -42, 96, 16, 6);
    c.shade(tier == 2 ? gold : steelDark, 2.5);
    tierTrim(c, tier, 0, 40, 60);
}

void drinksMachine(Canvas& c, int tier) {
    const Rgb body = tier == 2 ? hex(0xf48fb1) : tier == 1 ? hex(0x66c2a5) : hex(0xf5d36a);
    c.dropShadow(0, 46, 40, 6);
    c.roundRect(-36, -46, 72, 90, 14);
    c.shade(body, 3);
    c.roundRect(-26, -36, 52, 30, 8);
    c.shade(hex(0xe8f6ff), 2, 0.6);
    c.roundRect(-20, -30, 40, 22, 6);
    c.fill(hex(0xffa53a).alpha(0.85));
    c.roundRect(-8, 0, 16, 12, 3);
    c.shade(steelDark, 2);
    c.roundRect(-24, 28, 48, 8, 3);
    c.shade(steel, 2);
    // The trim bar covers y from 15 to 21, the free strip between the spout, which ends at 12, and
    // the tray, which starts at 28.
    tierTrim(c, tier, 0, 18, 56);
}

void iceMachine(Canvas& c, int tier) {
    const Rgb body = tier == 2 ? hex(0x7e8cf0) : tier == 1 ? hex(0x6fc8e8) : hex(0xd4e4ee);
    c.dropShadow(0, 44, 42, 6);
    c.roundRect(-38, -40, 76, 84, 14);
    c.shade(body, 3);
    c.roundRect(-28, -30, 56, 34, 8);
    c.shade(hex(0xe8f8ff), 2, 0.5);
    // The cubes go over the window, since painting the window later would hide them.
    iceCube(c, -10, -14, 14);
    iceCube(c, 8, -12, 13);
    c.roundRect(-14, 12, 28, 18, 5);
    c.shade(steelDark, 2);
    tierTrim(c, tier, 0, 36, 56);
}

void dessertKit(Canvas& c, int tier) {
    const Rgb body = tier == 2 ? hex(0xf7a1c4) : tier == 1 ? hex(0xb7e08f) : hex(0xfde2b6);
    c.dropShadow(0, 46, 46, 6);
    c.roundRect(-42, -10, 84, 56, 10);
    c.shade(body, 3);
    // The see-through cover hangs 4 units over the body's top edge, so no gap shows between them.
    c.roundRect(-46, -46, 92, 40, 16);
    c.shade(hex(0xe8f6ff).alpha(0.8), 2.5, 0.7);
    tierTrim(c, tier, 0, 30, 64);
}

// ---- icons of items ----

// Foods served on a plate look richer with the tier: a blue-rimmed plate with a leaf at tier 1,
// a gold-rimmed one with sparkles at tier 2.
static void servingPlate(Canvas& c, int tier) {
    // At tier 0 the food lies bare, without plate or shadow. The plate is centred on the current
    // origin, so callers shift the origin down first and then back up to stand the food on it.
    if (tier == 0)
        return;
    plate(c, 48, 24, tier == 2 ? gold : hex(0x7ec8e3));
    c.push();
    c.translate(-36, -6);
    c.rotate(-30);
    c.ellipse(0, 0, 12, 5);
    c.shade(hex(0x5cc23a), 1.5);
    c.pop();
}

// Cases 0, 5, 7, 10 and 11 leave the origin shifted on return, and the closing sparkles follow
// that shift. Callers that draw more on the same canvas need a push before and a pop after this
// call.
void foodIcon(Canvas& c, int food, int tier) {
    switch (food) {
    case 0:
        c.translate(0, 6);
        riceBowl(c, tier);
        // The mound's base lies at the centre height of the bowl's rim and is 4 units narrower on
        // each side, so the rice seems to rise out of the bowl.
        riceMound(c, 0, -4, 40, 18, tier);
        break;
    case 1:
        plate(c, 46, 27, tier == 2 ? gold : hex(0x7ec8e3));
        // Tiers 0, 1 and 2 give 4, 6 and 8 pieces, and 8 is all the spots there are. The same
        // count is used for foods 2, 3 and 6.
        pineapplePieces(c, 4 + tier * 2);
        break;
    case 2:
        plate(c, 46, 27, tier == 2 ? gold : hex(0x7ec8e3));
        radishPieces(c, 4 + tier * 2);
        break;
    case 3:
        plate(c, 46, 27, tier == 2 ? gold : hex(0x7ec8e3));
        pepperPieces(c, 4 + tier * 2);
        break;
    case 4:
        smallClaypot(c, tier);
        shrimp(c, -12, -18, 1.0, 20);
        shrimp(c, 12, -16, 0.9, -30);
        if (tier >= 1)
            shrimp(c, 0, -24, 0.9, 80);
        steam(c, 0, -30, 18);
        break;
    case 5:
        c.translate(0, 10);
        servingPlate(c, tier);
        // Takes back most of the shift made for the plate, so the crab stands above the plate's
        // centre, 2 units below the original origin.
        c.translate(0, -8);
        crab(c, 1.0 + 0.1 * tier);
        break;
    case 6:
        plate(c, 46, 27, tier == 2 ? gold : hex(0x7ec8e3));
        squidPieces(c, 4 + tier * 2);
        break;
    case 7:
        c.translate(0, 12);
        servingPlate(c, tier);
        c.translate(0, -10);
        scallop(c, 1.1 + 0.1 * tier);
        if (tier >= 1) {
            c.circle(0, -2, 7);
            c.shade(hex(0xfff1d0), 1.5);
        }
        break;
    case 8:
        basket(c, 0, 10, 1.7, false);
        dumpling(c, -12, -8, 1.0, tier);
        dumpling(c, 12, -8, 1.0, tier);
        if (tier >= 1)
            dumpling(c, 0, -16, 1.0, tier);
        break;
    case 9:
        // A tall glass: lowered so that the straw stays inside, enlarged on its own so that the
        // sparkles below keep their places.
        c.push();
        c.translate(0, 6);
        // With this shift and scale the straw's top at -40 lands on 6 - 54 = -48, just within the
        // box's edge at -50.
        c.scale(1.35, 1.35);
        cup(c, tier, true);
        c.line(8, -40, 2, -20, hex(0xf05a5a), 4);
        // The comma joins path and paint into one statement, so both depend on the tier test
        // although there are no braces.
        if (tier >= 1)
            c.circle(-12, -30, 7), c.shade(tier == 2 ? hex(0xf0364e) : hex(0xffd23a), 1.5);
        c.pop();
        break;
    case 10:
        c.translate(0, 10);
        servingPlate(c, tier);
        // Fills rows of three from the bottom up by integer division: 3, 4 or 5 cubes. At tier 2,
        // i = 4 gives column 1 and row 1, so the cube is at (0, -28). Rows are 22 apart for cubes
        // of 24, so an upper cube overlaps the one below it a little.
        for (int i = 0; i < 3 + tier; ++i)
            mangoCube(c, -24 + (i % 3) * 24, (i / 3) * -22 - 6, 24);
        break;
    case 11:
        c.translate(0, 10);
        servingPlate(c, tier);
        for (int i = 0; i < 3 + tier; ++i)
            iceCube(c, -24 + (i % 3) * 24, (i / 3) * -22 - 6, 24);
        break;
    default:
        // Foods 12, 13 and 14 become dessert kinds 0, 1 and 2. The clamp also gives ids outside
        // the known range a picture: a negative one draws kind 0, one above 14 draws kind 2.
        dessert(c, std::clamp(food - 12, 0, 2), tier, 1.6);
        break;
    }
    // Rice is left out because riceMound already adds its own sparkle at tier 2.
    if (tier >= 2 && food != 0) {
        sparkle(c, 36, -34, 7);
        sparkle(c, -40, -28, 5);
    }
}

void applianceIcon(Canvas& c, int appliance, int tier) {
    switch (appliance) {
    case 0:
        riceCooker(c, tier);
        break;
    case 1:
        smallClaypot(c, tier);
        steam(c, 0, -30, 16);
        break;
    case 2:
        c.roundRect(-44, -10, 88, 50, 10);
        c.shade(tier == 2 ? hex(0xd8d8e0) : hex(0x5a5f6a), 3);
        // tier / 2 is integer division, so tiers 0 and 1 have two rings at x = -22 and 22, and
        // tier 2 has three at -22, 0 and 22. The outer rings never move; 44.0 keeps the spacing
        // from being cut to a whole number.
        for (int i = 0; i < 2 + tier / 2; ++i) {
            c.circle(-22 + i * 44.0 / (1 + tier / 2), 2, 12);
            c.stroke(hex(0xff7a2a), 3);
        }
        tierTrim(c, tier, 0, 30, 60);
        break;
    case 3:
        bambooOven(c, tier);
        break;
    case 4:
        drinksMachine(c, tier);
        break;
    case 5:
        c.roundRect(-44, -20, 88, 44, 10);
        c.shade(tier == 2 ? hex(0xe0b070) : woodLight, 3);
        for (int i = 0; i < 3; ++i)
            mangoCube(c, -20 + i * 20, 0, 14);
        tierTrim(c, tier, 0, 28, 56);
        break;
    case 6:
        iceMachine(c, tier);
        break;
    default:
        dessertKit(c, tier);
        break;
    }
}

void decorationIcon(Canvas& c, int decoration, int tier) {
    // The accent is what tells the tiers apart, and the cases blend it in where it suits them.
    // Floor boards do not use it, so they change only by the sparkle at tier 2.
    const Rgb accent = tier == 2 ? gold : tier == 1 ? hex(0x5fb7e8) : woodLight;
    switch (decoration) {
    case 0: // floor boards
        c.polygon({{-46, 30}, {46, 30}, {30, -20}, {-30, -20}});
        c.shade(wood, 3);
        // Joints lie 9 units apart at the back and 16 at the front, which makes the floor recede
        // like its outline.
        for (int i = -2; i <= 2; ++i)
            c.line(i * 9, -20, i * 16, 30, woodDark, 2);
        break;
    case 1: // wall panel with a painting
        c.roundRect(-40, -36, 80, 72, 6);
        c.shade(hex(0xf6e3c2), 3);
        c.roundRect(-24, -22, 48, 34, 4);
        c.shade(accent, 3);
        c.polygon({{-18, 8}, {-4, -10}, {8, 4}, {14, -4}, {20, 8}});
        c.fill(hex(0x4caf50));
        break;
    case 2: // bench
        c.roundRect(-46, -8, 92, 16, 6);
        c.shade(accent.mix(wood, 0.5), 3);
        for (int side : {-1, 1}) {
            c.roundRect(side * 34 - 5, 6, 10, 26, 3);
            c.shade(woodDark, 2);
        }
        break;
    case 3: // shelf with jars
        c.roundRect(-46, 14, 92, 10, 3);
        c.shade(wood, 3);
        for (int i = 0; i < 3; ++i) {
            c.roundRect(-36 + i * 26, -14, 20, 28, 6);
            c.shade(i == 1 ? accent : hex(0xe8f6ff), 2.5);
        }
        break;
    case 4: // potted plant
        c.polygon({{-18, 10}, {18, 10}, {13, 40}, {-13, 40}});
        c.shade(hex(0xd46a3a), 3);
        for (int i = -2; i <= 2; ++i) {
            // The double negative adds: the leaf centres are at y = -10 in the middle, then -4 and
            // 2 further out, so the plant is tallest at its centre.
            c.ellipse(i * 10, -10 - std::abs(i) * -6.0, 9, 20);
            c.shade(hex(0x4caf50).mix(accent, 0.15), 2);
        }
        break;
    case 5: // window
        c.roundRect(-38, -40, 76, 80, 8);
        c.shade(accent.mix(wood, 0.4), 3);
        c.roundRect(-30, -32, 60, 64, 4);
        c.gradient(hex(0x9fdcff), hex(0xe6f7ff));
        c.line(0, -32, 0, 32, wood, 4);
        c.line(-30, 0, 30, 0, wood, 4);
        break;
    case 6: // lanterns
        c.line(-46, -34, 46, -34, woodDark, 2);
        // The lanterns hang over the string drawn before them, and only the middle one takes on
        // the tier's accent.
        for (int i = -1; i <= 1; ++i) {
            c.ellipse(i * 30, -4, 13, 17);
            c.shade(i == 0 ? accent.mix(red, 0.5) : red, 2.5);
            c.glow(i * 30, -4, 10, hex(0xfff0a0, 0.6));
        }
        break;
    default: // clock
        c.circle(0, 0, 38);
        c.shade(accent, 3);
        c.circle(0, 0, 29);
        c.fillStroke(cream, hex(0x8a5230), 2);
        c.line(0, 0, 0, -20, ink, 3);
        c.line(0, 0, 14, 6, ink, 3);
        break;
    }
    if (tier >= 2)
        sparkle(c, 38, -38, 7);
}

// ---- scenery ----

void cloud(Canvas& c, double cx, double cy, double s) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    // One colour and no outlines let the four shapes merge into one cloud. The bar's lower edge at
    // 28 matches the bottom of the outer circles and gives a flat base.
    const Rgb puff = white.alpha(0.95);
    c.circle(-30, 6, 22);
    c.fill(puff);
    c.circle(0, -8, 30);
    c.fill(puff);
    c.circle(32, 6, 22);
    c.fill(puff);
    c.roundRect(-50, 4, 100, 24, 12);
    c.fill(puff);
    c.pop();
}

void plantPot(Canvas& c, double cx, double by, double s, const Rgb& pot) {
    c.push();
    c.translate(cx, by);
    c.scale(s, s);
    for (int i = -2; i <= 2; ++i) {
        c.push();
        // Each leaf turns about a point near its lower end, so the leaves fan out from the pot.
        // The middle one reaches down to y = -30, below the pot's rim at -34, and the pot is drawn
        // last to hide these ends.
        c.translate(i * 9, -40);
        c.rotate(i * 18);
        c.ellipse(0, -14, 9, 24);
        c.shade(hex(0x4caf50), 2.5);
        c.pop();
    }
    c.polygon({{-20, -34}, {20, -34}, {15, 0}, {-15, 0}});
    c.shade(pot, 3);
    c.pop();
}

void lantern(Canvas& c, double cx, double cy, double s, const Rgb& color) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    c.line(0, -30, 0, -18, woodDark, 2);
    c.ellipse(0, 0, 16, 20);
    c.shade(color, 2.5);
    // The gold caps cover the ends of the paper body, whose outline ends at -20 and 20, and hide
    // where the cord and tassel meet it.
    c.roundRect(-9, -22, 18, 5, 2);
    c.fill(gold);
    c.roundRect(-9, 17, 18, 5, 2);
    c.fill(gold);
    c.line(0, 22, 0, 32, color, 2);
    c.pop();
}

void coinFace(Canvas& c, double cx, double cy, double r) {
    // A darker disc shifted down serves as the coin's thickness, so the drawing reaches 1.08 r
    // below the centre; leave room for that.
    c.circle(cx, cy + r * 0.08, r);
    c.fill(hex(0xb8860b));
    c.circle(cx, cy, r);
    // The lower limits keep outlines visible on small coins: at r = 10 the width would be 0.9 and
    // becomes 1.5, while at r = 20 it is 1.8.
    c.shade(gold, std::max(1.5, r * 0.09), 0.5);
    c.circle(cx, cy, r * 0.7);
    c.stroke(hex(0xd49a12), std::max(1.0, r * 0.08));
    c.text("$", cx, cy, r * 0.95, hex(0xfff3b0), hex(0xb07a0a), std::max(0.5, r * 0.05));
}

void restaurantHouse(Canvas& c, int level, bool night) {
    const Rgb wall = level == 0 ? hex(0xd9b07a) : level == 1 ? hex(0xf6d7a8) : hex(0xfbe6c4);
    const Rgb roof = level == 0 ? hex(0x9c6b3e) : hex(0xd2452f);
    const Rgb glass = night ? hex(0xffd070) : hex(0xbfe7ff);
    c.dropShadow(0, 84, 120, 10);
    // The upper storey comes first because the ground floor's wall and roof overlap its foot. It
    // needs level 2 exactly, as do the lanterns.
    if (level == 2) {
        c.roundRect(-90, -70, 180, 80, 6);
        c.shade(wall, 3, 0.15);
        for (int i = -1; i <= 1; i += 2) {
            c.roundRect(i * 45 - 20, -56, 40, 36, 4);
            c.shade(glass, 2.5, 0.3);
        }
        c.polygon({{-104, -66}, {104, -66}, {70, -100}, {-70, -100}});
        c.shade(roof, 3);
    }
    c.roundRect(-110, 0, 220, 84, 6);
    c.shade(wall, 3, 0.15);
    if (level == 0) {
        // Plank joints from -100 to 98, all inside the wall's edges at -110 and 110.
        for (double x = -100; x < 110; x += 22)
            c.line(x, 4, x, 80, wall.darker(0.2), 2);
    }
    c.polygon({{-126, 6}, {126, 6}, {96, -36}, {-96, -36}});
    c.shade(roof, 3);
    if (level >= 1) {
        // Eight stripes of 27.5 add up to 220, the width of the wall. They hang from y = 6, the
        // lower edge of the roof.
        for (int i = 0; i < 8; ++i) {
            c.roundRect(-110 + i * 27.5, 6, 27.5, 18, 0);
            c.fill(i % 2 ? white : red);
        }
    }
    c.roundRect(-24, 30, 48, 54, 5);
    c.shade(wood, 2.5);
    for (int side : {-1, 1}) {
        c.roundRect(side * 70 - 24, 34, 48, 34, 4);
        c.shade(glass, 2.5, 0.3);
    }
    if (level == 2)
        for (int side : {-1, 1})
            lantern(c, side * 40, 34, 0.7, red);
}

// Measures from the top left corner, unlike the centred drawings. The period must be above zero,
// or x never reaches w and the loop does not end.
void stripedWall(Canvas& c, double w, double h, double period) {
    c.roundRect(0, 0, w, h, 0);
    c.gradient(hex(0xf7d9a8), hex(0xf0c48a));
    for (double x = 0; x < w; x += period) {
        // The stripe is not cut at w: with w = 100 and a period of 30 the last one runs from 90 to
        // 102.9. It stays unseen only where the picture ends at w.
        c.roundRect(x, 0, period * 0.43, h, 0);
        c.fill(hex(0xffe7bf, 0.42));
    }
}

void wainscot(Canvas& c, double top, double w, double height) {
    c.roundRect(0, top, w, height, 0);
    c.gradient(hex(0xb8713d), hex(0x9c5c30));
    // The rail is centred on the top edge, so half of its width lies over the wall above; draw the
    // wall first.
    c.line(0, top, w, top, hex(0x7a4020), 5);
}

} // namespace art
