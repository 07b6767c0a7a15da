// Recipes of the large scene pictures: the kitchen and counter per restaurant level, the dining
// room wall with its decorations, the night, and the restaurant's front for the home screen.
// Layout numbers are those of the kitchen and floor (y up in the game; cairo's y runs down).
#include "tools/artgen/RecipeBook.h"
#include "tools/artgen/Shapes.h"

#include <cmath>
#include <vector>

using namespace art;
using namespace art::palette;

namespace {

// Game y (up) to picture y (down).
double down(const Canvas& c, double y) {
    return c.height() - y;
}

// Counter places on the shelf, in the kitchen picture's game coordinates.
constexpr Point kShelfPlaces[3] = {{704, 391}, {824, 398}, {944, 391}};
// The stove's slots: pots stand there under the stove top, which is open above them.
constexpr Point kStoveSlots[3] = {{1137, 112}, {1107, 238}, {1082, 345}};
// The open wells over the slots (radii), sized to the pots, which shrink toward the back.
constexpr Point kStoveWells[3] = {{56, 42}, {52, 39}, {48, 36}};
// The stove top's outline in the kitchen's coordinates: a narrow range leaning with the slots,
// clear of the crab, squid and scallop piles on its left and the steamer, the bamboo plate and
// the oven on its right.
const std::vector<Point> kStoveOutline = {{1068, 38},  {1206, 38},  {1206, 112}, {1167, 238}, {1140, 300},
                                          {1138, 402}, {1026, 402}, {1026, 345}, {1043, 238}, {1068, 112}};
constexpr Point kStoveTopPos = {1124, 178};

// A burner seen from above, centred on (x, y) of the picture.
void stoveBurner(Canvas& c, double x, double y, double size) {
    c.push();
    c.translate(x, y);
    c.scale(size, size);
    x = 0, y = 0;
    c.ellipse(x, y + 4, 50, 30);
    c.fill(hex(0x1a1a1e));
    c.ellipse(x, y, 42, 24);
    c.stroke(hex(0x8a8c93), 4);
    for (int spoke = 0; spoke < 4; ++spoke) {
        double a = spoke * M_PI / 4;
        c.line(x - 40 * std::cos(a), y - 22 * std::sin(a), x + 40 * std::cos(a), y + 22 * std::sin(a),
               hex(0x8a8c93), 3);
    }
    c.glow(x, y, 24, hex(0xff7a2a, 0.5));
    c.pop();
}

struct LevelLook {
    Rgb counter, counterTrim, worktop, tile, accent;
};

LevelLook levelLook(int level) {
    switch (level) {
    case 0:
        return {hex(0xc8844a), hex(0x8a5230), hex(0xf3e6cf), hex(0xe5d3b3), hex(0xd9a45a)};
    case 1:
        return {hex(0xb56a3a), hex(0x7a4020), hex(0xe4f1f6), hex(0xc9e1ea), hex(0x5fb7e8)};
    default:
        return {hex(0x8e3b2a), hex(0x5a2015), hex(0xf7f1e6), hex(0xe9dcc6), gold};
    }
}

void tileFloor(Canvas& c, double x, double y, double w, double h, const Rgb& base, const Rgb& grout,
               double size) {
    c.push();
    c.roundRect(x, y, w, h, 0);
    c.clipToPath();
    c.fill(base);
    for (double ty = y; ty < y + h; ty += size)
        c.line(x, ty, x + w, ty, grout, 2);
    for (double tx = x; tx < x + w; tx += size)
        c.line(tx, y, tx, y + h, grout, 2);
    c.pop();
}

// The dining-room windows. They belong to the restaurant-level wall picture, which hangs in the
// wall picture 122 below its top; their glass is left open so that the sky painted on the wall
// picture, and over it the night picture's dark sky, show through.
constexpr double kWindowX[2] = {390, 1170};
constexpr double kWindowWidth = 190, kWindowHeight = 80;
constexpr double kWindowCentreInLevel = 46; // from the top of the restaurant-level picture
constexpr double kLevelTopInWall = 122;
constexpr double kWindowCentreInWall = kLevelTopInWall + kWindowCentreInLevel;
constexpr double kGlassInset = 9;

// The glass of a window centred on (cx, cy); arched windows round off its top.
void windowGlass(Canvas& c, double cx, double cy, bool arch) {
    double gw = kWindowWidth - 2 * kGlassInset, gh = kWindowHeight - 2 * kGlassInset;
    double left = cx - gw / 2, top = cy - gh / 2;
    if (!arch) {
        c.roundRect(left, top, gw, gh, 4);
        return;
    }
    double rx = gw / 2, ry = gh * 0.45;
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, left, top + gh);
    cairo_line_to(cr, left, top + ry);
    cairo_save(cr);
    cairo_translate(cr, cx, top + ry);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_line_to(cr, left + gw, top + gh);
    cairo_close_path(cr);
}

void windowFrame(Canvas& c, double cx, double cy, const Rgb& frame, bool arch) {
    c.push();
    c.roundRect(cx - kWindowWidth / 2, cy - kWindowHeight / 2, kWindowWidth, kWindowHeight, 8);
    c.shade(frame, 3);
    windowGlass(c, cx, cy, arch);
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    c.fill(hex(0x000000));
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    windowGlass(c, cx, cy, arch);
    c.stroke(frame.darker(0.3), 2.5);
    double gh = kWindowHeight - 2 * kGlassInset;
    c.line(cx, cy - gh / 2, cx, cy + gh / 2, frame, 5);
    c.line(cx - kWindowWidth / 2 + kGlassInset, cy + 6, cx + kWindowWidth / 2 - kGlassInset, cy + 6, frame,
           5);
    c.pop();
}

// The sky behind both windows, a little larger than their glass so that no wall shows at its rim.
void windowSky(Canvas& c, const Rgb& top, const Rgb& bottom) {
    for (double x : kWindowX) {
        c.roundRect(x - kWindowWidth / 2 + 4, kWindowCentreInWall - kWindowHeight / 2 + 4, kWindowWidth - 8,
                    kWindowHeight - 8, 6);
        c.gradient(top, bottom);
    }
}

} // namespace

ART_RECIPE(clear) {
    // Fully transparent: only its size matters (the touch rectangle of a station).
    (void)c;
}

ART_RECIPE(white) {
    cairo_set_source_rgb(c.cr(), 1, 1, 1), cairo_paint(c.cr());
}

ART_RECIPE(kitchen) {
    int level = int(p.number("level"));
    LevelLook look = levelLook(level);
    double w = c.width();
    // Worktop of the kitchen: the whole lower part, seen from above at a slant.
    double counterTop = down(c, 440), counterFront = down(c, 410);
    tileFloor(c, 0, counterFront, w, c.height() - counterFront, look.worktop, look.tile,
              level == 2 ? 80 : 60);
    // Soft mats under the three working zones, darker toward the player.
    const double zones[][2] = {{200, 620}, {620, 1050}, {1050, 1400}};
    for (const auto& zone : zones) {
        c.roundRect(zone[0] + 6, down(c, 400), zone[1] - zone[0] - 12, 390, 26);
        c.fill(look.accent.alpha(0.14));
    }
    c.roundRect(0, c.height() - 30, w, 30, 0);
    c.gradient(hex(0x3a2418, 0), hex(0x3a2418, 0.25));
    // The serving counter between the kitchen and the customers.
    c.roundRect(-10, counterTop, w + 20, 40, 6);
    c.shade(look.counter, 3, 0.3);
    c.roundRect(-10, counterFront - 4, w + 20, 12, 4);
    c.shade(look.counterTrim, 2, 0.2);
    if (level >= 1) {
        c.line(0, counterTop + 6, w, counterTop + 6, look.accent.alpha(0.8), 3);
    }
    // Places on the shelf where finished rice dishes wait.
    for (const Point& place : kShelfPlaces) {
        c.ellipse(place.x, down(c, place.y) + 4, 56, 20);
        c.fill(look.counterTrim.alpha(0.45));
        c.ellipse(place.x, down(c, place.y), 52, 17);
        c.shade(level == 2 ? gold.lighter(0.4) : cream, 2, 0.2);
    }
    if (level == 2) {
        for (double x = 60; x < w; x += 160)
            sparkle(c, x, counterTop + 20, 5);
    }
    // The burners show through the open wells of the stove top.
    for (int i = 0; i < 3; ++i) {
        const Point& slot = kStoveSlots[i];
        c.ellipse(slot.x, down(c, slot.y) + 6, kStoveWells[i].x, kStoveWells[i].y);
        c.fill(hex(0x2f3238));
        stoveBurner(c, slot.x, down(c, slot.y), kStoveWells[i].x / 60);
    }
}

ART_RECIPE(wall) {
    double w = c.width(), h = c.height();
    stripedWall(c, w, h, 52);
    // Wainscot along the bottom, behind the customers.
    wainscot(c, h - 70, w, 70);
    for (double x = 30; x < w; x += 120) {
        c.roundRect(x, h - 58, 96, 48, 6);
        c.stroke(hex(0x7a4020, 0.6), 2.5);
    }
    windowSky(c, hex(0x8fd3ff), hex(0xe3f6ff));
    for (double x : kWindowX)
        cloud(c, x - 30, kWindowCentreInWall - 8, 0.35);
}

ART_RECIPE(night_overlay) {
    // Over the wall only (the decorations hang above it): a deep blue dusk, and a dark starry sky
    // in the windows, which is what tells the night at a glance.
    double w = c.width(), h = c.height();
    c.roundRect(0, 0, w, h, 0);
    c.gradient(hex(0x0c1440, 0.72), hex(0x1d2b5a, 0.55));
    windowSky(c, hex(0x070b26, 0.97), hex(0x1a2456, 0.95));
    for (double x : kWindowX) {
        for (int i = 0; i < 9; ++i) {
            double sx = x - 70 + std::fmod(i * 53.0, 140),
                   sy = kWindowCentreInWall - 24 + std::fmod(i * 29.0, 44);
            c.star(sx, sy, 3 + (i % 2), 1.2, 4, 0);
            c.fill(hex(0xfff7c0, 0.9));
        }
        c.circle(x + 55, kWindowCentreInWall - 14, 9);
        c.fill(hex(0xfff3c0));
    }
    // Warm pools of light where the lamps hang.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_DEST_OUT);
    for (double x = 260; x < w; x += 520)
        c.glow(x, 60, 150, hex(0x000000, 0.6));
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    for (double x = 260; x < w; x += 520)
        c.glow(x, 60, 110, hex(0xffc870, 0.25));
}

ART_RECIPE(wall_level) {
    int level = int(p.number("level"));
    double h = c.height();
    const Rgb frames[] = {hex(0xc8844a), hex(0x5fb7e8), gold};
    // Windows in the upper part, clear of the bench at the foot of the wall.
    for (double x : kWindowX)
        windowFrame(c, x, kWindowCentreInLevel, frames[level], level == 2);
    // The restaurant's sign in the middle grows with its level.
    double sw = 180 + level * 50;
    c.roundRect(780 - sw / 2, 14, sw, h - 40, 18);
    c.shade(level == 2 ? hex(0xd2452f) : level == 1 ? hex(0x3a9be6) : wood, 3.5);
    c.roundRect(780 - sw / 2 + 12, 24, sw - 24, h - 60, 12);
    c.stroke(white.alpha(0.6), 2.5);
    for (int i = 0; i <= level; ++i)
        c.star(780 + (i - level / 2.0) * 40, h / 2 - 8, 15, 6.5, 5), c.shade(gold, 2);
    if (level == 2) {
        sparkle(c, 780 - sw / 2 + 8, 18, 7);
        sparkle(c, 780 + sw / 2 - 8, h - 30, 6);
    }
}

ART_RECIPE(top_shadow) {
    double w = c.width(), h = c.height();
    c.roundRect(0, 0, w, h, 0);
    c.gradient(hex(0x3a2418, 0.45), hex(0x3a2418, 0));
}

ART_RECIPE(decoration) {
    int id = int(p.number("id")), tier = int(p.number("tier"));
    double w = c.width(), h = c.height();
    const Rgb accent = tier == 2 ? gold : tier == 1 ? hex(0x5fb7e8) : woodLight;
    switch (id) {
    case 0: // floor trim along the foot of the wall
        c.roundRect(0, 10, w, h - 10, 0);
        c.gradient(tier == 2 ? hex(0x8e3b2a) : hex(0xa8653a), hex(0x6e3a20));
        c.roundRect(0, 4, w, 14, 4);
        c.shade(accent, 2.5);
        for (double x = 20; x < w; x += tier == 0 ? 80 : 60)
            c.line(x, 24, x, h, hex(0x3a2418, 0.25), 2);
        break;
    case 1: // framed pictures beside the windows, mirrored about the sign (the strip starts 80 in)
        for (double x : {110.0, 585.0 - 80, 975.0 - 80, 1290.0}) {
            double fw = tier == 0 ? 90 : 110, fh = h - 20;
            c.roundRect(x - fw / 2, 8, fw, fh, 6);
            c.shade(accent.mix(wood, 0.3), 3);
            c.roundRect(x - fw / 2 + 10, 18, fw - 20, fh - 20, 3);
            c.gradient(hex(0xbfe7ff), hex(0xfff4d8));
            c.polygon({{x - fw / 2 + 12, 8 + fh - 14},
                       {x - 8, 40},
                       {x + 8, 60},
                       {x + 18, 46},
                       {x + fw / 2 - 12, 8 + fh - 14}});
            c.fill(hex(0x6cbf4a));
            if (tier >= 1) {
                c.circle(x + 18, 36, 8);
                c.fill(hex(0xffc43a));
            }
        }
        break;
    case 2: // a low bench with cushions along the foot of the wall
        c.roundRect(0, h - 30, w, 14, 6);
        c.shade(accent.mix(wood, 0.5), 3);
        for (double x = 40; x < w; x += 170) {
            c.roundRect(x, h - 18, 14, 16, 4);
            c.shade(woodDark, 2);
        }
        if (tier >= 1)
            for (double x = 120; x < w; x += 340)
                c.roundRect(x, h - 44, 70, 16, 7), c.shade(tier == 2 ? red : hex(0xf48fb1), 2);
        break;
    case 3: // high shelf with jars
        c.roundRect(8, h - 24, w - 16, 16, 5);
        c.shade(wood, 3);
        for (int i = 0; i < 6 + tier * 2; ++i) {
            double x = 40 + i * (w - 80) / (5 + tier * 2.0);
            c.roundRect(x - 16, h - 70 + (i % 2) * 8, 32, 46 - (i % 2) * 8, 8);
            Rgb jar = i % 3 == 0 ? accent : i % 3 == 1 ? hex(0xe8f6ff) : hex(0xf7b3a0);
            c.shade(jar, 2.5);
        }
        break;
    case 4: { // potted plants in a row, their pots' foot 33 below the strip's centre
        double foot = h / 2 + 33;
        for (double x = 60; x < w; x += tier == 0 ? 260 : 180)
            plantPot(c, x, foot, 0.9 + 0.1 * tier, tier == 2 ? gold.darker(0.1) : hex(0xd46a3a));
        break;
    }
    case 5: // a tall lamp or plant on the left
        if (tier == 0) {
            plantPot(c, w / 2, h - 4, 1.9, hex(0xd46a3a));
        } else {
            c.roundRect(w / 2 - 6, 40, 12, h - 50, 5);
            c.shade(tier == 2 ? gold : steelDark, 2.5);
            c.polygon({{w / 2 - 50, 60}, {w / 2 + 50, 60}, {w / 2 + 30, 10}, {w / 2 - 30, 10}});
            c.shade(tier == 2 ? hex(0xffe08a) : cream, 3);
            c.glow(w / 2, 50, 60, hex(0xfff0a0, 0.4));
            c.roundRect(w / 2 - 36, h - 16, 72, 12, 5);
            c.shade(tier == 2 ? gold : steelDark, 2);
        }
        break;
    case 6: // bunting and lanterns across the top
        c.line(0, 10, w, 10, woodDark, 3);
        for (double x = 20; x < w; x += tier == 0 ? 60 : 120) {
            if (tier == 0) {
                c.polygon({{x, 10}, {x + 40, 10}, {x + 20, 52}});
                c.shade(int(x / 60) % 2 ? red : yellow, 2, 0);
            } else {
                lantern(c, x + 40, 42, 1.0, tier == 2 ? red : hex(0xf58a2a));
                if (tier == 2)
                    c.glow(x + 40, 42, 30, hex(0xfff0a0, 0.35));
            }
        }
        break;
    default: // clock on the right
        c.translate(w / 2, h / 2);
        c.scale(w / 100, h / 100);
        decorationIcon(c, 7, tier);
        break;
    }
}

// A point of the kitchen in the stove top picture, which is centred on the stove's place.
Point inStoveTop(const Canvas& c, const Point& kitchen) {
    return {kitchen.x - kStoveTopPos.x + c.width() / 2, (kStoveTopPos.y - kitchen.y) + c.height() / 2};
}

ART_RECIPE(stove) {
    int level = int(p.number("level"));
    // A long range seen from above at a slant: metal frame, enamel cooktop (light enough that the
    // dark smoke of a burnt pot shows on it), knobs in front.
    const Rgb body = level == 2 ? hex(0xe4e6ec) : level == 1 ? hex(0x8fa3b0) : hex(0x7a7f88);
    const Rgb top = level == 2 ? hex(0x6a6c7a) : level == 1 ? hex(0x5f7380) : hex(0x5a606a);
    std::vector<Point> outline, inner;
    for (const Point& corner : kStoveOutline)
        outline.push_back(inStoveTop(c, corner));
    double midX = 0;
    for (const Point& corner : outline)
        midX += corner.x / outline.size();
    for (const Point& corner : outline)
        inner.push_back({corner.x + (corner.x < midX ? 7 : -7), corner.y});
    inner[0].y -= 30, inner[1].y -= 30, inner[5].y += 7, inner[6].y += 7;
    c.polygon(outline);
    c.shade(body, 3.5, 0.25);
    c.polygon(inner);
    c.shade(top, 2, 0.1);
    // Open wells over the slots: the pots (drawn below the stove top) and the burners of the
    // kitchen picture show through them.
    for (int i = 0; i < 3; ++i) {
        Point well = inStoveTop(c, kStoveSlots[i]);
        c.ellipse(well.x, well.y + 6, kStoveWells[i].x, kStoveWells[i].y);
        cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
        c.fill(hex(0x000000));
        cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
        c.ellipse(well.x, well.y + 6, kStoveWells[i].x, kStoveWells[i].y);
        c.stroke(body.darker(0.3), 4);
    }
    Point frontLeft = inStoveTop(c, kStoveOutline[0]), frontRight = inStoveTop(c, kStoveOutline[1]);
    double panelW = frontRight.x - frontLeft.x - 12;
    c.roundRect(frontLeft.x + 6, frontLeft.y - 26, panelW, 22, 8);
    c.shade(level == 2 ? gold : body.darker(0.15), 2.5);
    for (int i = 0; i < 3; ++i) {
        c.circle(frontLeft.x + 6 + panelW * (i + 1) / 4, frontLeft.y - 15, 7);
        c.shade(level == 2 ? red : hex(0xff9a3a), 2);
    }
}

ART_RECIPE(stove_cover) {
    fitBox(c, 104, 90, 1);
    int level = int(p.number("level"));
    c.ellipse(0, 4, 48, 34);
    c.shade(level == 2 ? hex(0xb8b8c2) : hex(0x4a4f58), 3, 0.25);
    c.roundRect(-24, -8, 48, 20, 6);
    c.shade(hex(0xf7b928), 2);
    // A padlock: the slot is not bought yet.
    c.roundRect(-9, -4, 18, 14, 3);
    c.fill(hex(0x8a5230));
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 0, -4, 6, M_PI, 2 * M_PI);
    c.stroke(hex(0x8a5230), 3);
}

ART_RECIPE(counter_cover) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 10, w - 8, h - 16, 12);
    c.shade(wood, 3);
    for (int i = 0; i < 3; ++i)
        c.line(12, 24 + i * 16, w - 12, 24 + i * 16, woodDark.alpha(0.5), 2);
    c.push();
    c.translate(w / 2, h / 2 + 2);
    c.roundRect(-12, -4, 24, 20, 4);
    c.shade(gold, 2);
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 0, -4, 8, M_PI, 2 * M_PI);
    c.stroke(gold.outline(), 3.5);
    c.pop();
}

ART_RECIPE(home) {
    // The heroine stands on the street at the left (370, 260), the title sign floats over the
    // middle (675, 525) and the buttons sit in the top corners: the restaurant stands on the right.
    bool night = p.param("night") == "1";
    double w = c.width(), h = c.height();
    double ground = h * 0.8;
    c.roundRect(0, 0, w, h, 0);
    if (night)
        c.gradient(hex(0x0f1640), hex(0x34407a));
    else
        c.gradient(hex(0x67c3f3), hex(0xd6f1ff));
    double sunX = 1100, sunY = 150;
    if (night) {
        for (int i = 0; i < 70; ++i) {
            double x = std::fmod(i * 263.7, w), y = std::fmod(i * 97.3, h * 0.5);
            c.star(x, y, 3 + (i % 3), 1.2, 4, 0);
            c.fill(hex(0xfff7c0, 0.8));
        }
        c.glow(sunX, sunY, 90, hex(0xfff3c0, 0.35));
        c.circle(sunX, sunY, 44);
        c.shade(hex(0xfff3c0), 0, 0.2);
        c.circle(sunX + 22, sunY - 14, 38);
        c.fill(hex(0x1c2550));
    } else {
        c.glow(sunX, sunY, 120, hex(0xfff3b0, 0.8));
        c.circle(sunX, sunY, 46);
        c.shade(hex(0xffd23a), 0, 0.3);
        cloud(c, 260, 120, 1.2);
        cloud(c, 880, 70, 0.9);
        cloud(c, 1480, 200, 1.0); // right of what a 16:9 screen shows
    }
    // The sea on the horizon, hills, the street.
    c.roundRect(0, ground - 170, w, 60, 0);
    c.gradient(night ? hex(0x1f3a6a) : hex(0x3aa7e0), night ? hex(0x2a4a7a) : hex(0x6cc4ee));
    c.ellipse(w * 0.15, ground, w * 0.3, 120);
    c.fill(night ? hex(0x24406a) : hex(0x8fd36a));
    c.ellipse(w * 0.9, ground, w * 0.35, 110);
    c.fill(night ? hex(0x2a4a72) : hex(0x7cc75a));
    c.roundRect(0, ground, w, h - ground, 0);
    c.gradient(night ? hex(0x4a4a5e) : hex(0xf2dcae), night ? hex(0x383848) : hex(0xe0c58e));
    for (double x = 20; x < w; x += 120)
        c.roundRect(x, ground + 70, 70, 8, 4), c.fill(night ? hex(0x5a5a70) : hex(0xfff1d6));
    // The restaurant front, right of the start button (264 x 128 around (780, 560) here) with a
    // little room for its spring-in, and a menu board by its right wall, both inside the middle
    // 1180 units that even the narrowest screen shows.
    double fw = 360, fx = 932, fy = 340, fh = ground - fy, door = fx + fw / 2;
    const Rgb stripe = red.alpha(night ? 0.8 : 1), plain = white.alpha(night ? 0.8 : 1);
    const Rgb glass0 = night ? hex(0xffe08a) : hex(0xbfe7ff), glass1 = night ? hex(0xffb84a) : hex(0xeaf8ff);
    c.roundRect(fx, fy, fw, fh, 10);
    c.shade(night ? hex(0xb98a60) : hex(0xf6d7a8), 4, 0.15);
    c.polygon({{fx - 30, fy + 8}, {fx + fw + 30, fy + 8}, {fx + fw - 10, fy - 70}, {fx + 10, fy - 70}});
    c.shade(night ? hex(0x8a3328) : hex(0xd2452f), 4);
    double cell = (fw + 40) / 10;
    for (int i = 0; i < 10; ++i) {
        c.roundRect(fx - 20 + i * cell, fy + 8, cell, 40, 0);
        c.fill(i % 2 ? plain : stripe);
        c.circle(fx - 20 + i * cell + cell / 2, fy + 48, cell / 2);
        c.fill(i % 2 ? plain : stripe);
    }
    for (double x : {fx + 68, fx + fw - 68}) {
        if (night)
            c.glow(x, fy + 150, 110, hex(0xffc060, 0.45));
        c.roundRect(x - 54, fy + 90, 108, 110, 10);
        c.shade(woodDark, 4);
        c.roundRect(x - 45, fy + 100, 90, 90, 6);
        c.gradient(glass0, glass1);
        c.line(x, fy + 100, x, fy + 190, woodDark, 5);
        plantPot(c, x - 24, fy + 212, 0.55, hex(0xd46a3a));
        plantPot(c, x + 24, fy + 212, 0.55, hex(0xd46a3a));
    }
    c.roundRect(door - 45, fy + 80, 90, fh - 80, 14);
    c.shade(wood, 4);
    c.roundRect(door - 32, fy + 96, 64, 70, 8);
    c.gradient(glass0, glass1);
    c.circle(door + 28, fy + fh - 50, 6);
    c.fill(gold);
    for (double x : {door - 52, door + 52}) {
        lantern(c, x, fy + 90, 1.2, red);
        if (night)
            c.glow(x, fy + 90, 56, hex(0xffd070, 0.5));
    }
    // The menu board by the right wall and a palm at the roadside, whole right of what a 16:9
    // screen shows (x > 1420), so that no cut-off leaves show at its edge.
    double board = fx + fw + 8;
    c.roundRect(board, ground - 100, 60, 90, 8);
    c.shade(hex(0x3a4a3a), 4, 0.1);
    for (int i = 0; i < 3; ++i)
        c.line(board + 11, ground - 78 + i * 20, board + 49, ground - 78 + i * 20, white.alpha(0.7), 3);
    const double palm = 1522;
    c.roundRect(palm - 9, ground - 260, 18, 262, 8);
    c.shade(hex(0x9c6b3e), 3);
    for (int i = 0; i < 5; ++i) {
        c.push();
        c.translate(palm, ground - 262);
        c.rotate(-160 + i * 35);
        c.ellipse(48, 0, 52, 14);
        c.shade(night ? hex(0x2f6a3a) : hex(0x4caf50), 3);
        c.pop();
    }
}
