// Recipes of the screens' own pictures: logo and loading strip, title, story and chat boxes,
// results, shop, tutorial panels and the menu card.
#include "kitchen/MenuCardLayout.h"
#include "tools/artgen/RecipeBook.h"
#include "tools/artgen/Shapes.h"

#include <array>
#include <cmath>

using namespace art;
using namespace art::palette;

namespace {

void woodFrame(Canvas& c, double x, double y, double w, double h, double r, const Rgb& inner) {
    c.roundRect(x, y, w, h, r);
    c.shade(wood, 3.5, 0.2);
    c.roundRect(x + 10, y + 10, w - 20, h - 20, std::max(r - 8, 4.0));
    c.shade(inner, 2.5, 0.1);
}

} // namespace

ART_RECIPE(studio_logo) {
    double w = c.width(), h = c.height();
    // The round badge at the left, the name in the room right of it.
    c.push();
    c.translate(66, h / 2);
    c.scale(1.3, 1.3);
    c.circle(0, 0, 46);
    c.shade(orange, 4);
    c.ellipse(0, -4, 30, 22);
    c.shade(white, 3); // a chef's hat
    c.roundRect(-22, 8, 44, 16, 4);
    c.shade(white, 3);
    c.pop();
    double textX = (140 + w) / 2;
    c.text("SELVARINE", textX, h * 0.42, 40, white, orange.outline(), 3);
    c.text("studio", textX, h * 0.64, 26, hex(0xffd08a), orange.outline(), 2);
}

ART_RECIPE(loading_strip) {
    double w = c.width(), h = c.height();
    c.roundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
    c.shade(woodDark, 3, 0.2);
    c.roundRect(12, 11, w - 24, h - 22, (h - 22) / 2);
    c.fill(hex(0x3a2418, 0.6));
}

ART_RECIPE(hint_strip) {
    // The picture's lower edge lies below the screen's: the band keeps clear of it, centred on
    // the hint's line 35 above that edge.
    double w = c.width(), h = c.height();
    const double band = 46, middle = h - 35;
    c.roundRect(2, middle - band / 2, w - 4, band, band / 2);
    c.fill(hex(0x3a2418, 0.45));
}

ART_RECIPE(title_logo) {
    double w = c.width(), h = c.height();
    bool chinese = p.param("lang") == "cn";
    // A coral sign on a wooden board, the game's name on it.
    c.roundRect(14, 26, w - 28, h - 40, 46);
    c.shade(wood, 5, 0.2);
    c.roundRect(34, 42, w - 68, h - 74, 34);
    c.shade(hex(0xf2735a), 4, 0.35);
    c.roundRect(48, 56, w - 96, h - 102, 26);
    c.stroke(white.alpha(0.55), 3);
    if (chinese) {
        // One sign serves Simplified and Traditional players alike, so every character of the
        // name is written the same in both scripts ("seashore little canteen").
        c.text("\u6d77\u5cb8\u5c0f\u98df\u5802", w / 2, h * 0.5, 74, white, hex(0x8a2a1a), 4, true,
               "Noto Sans CJK SC");
    } else {
        c.text("Selvarine", w / 2, h * 0.5, 84, white, hex(0x8a2a1a), 4);
    }
    c.push();
    c.translate(w - 64, 46);
    c.scale(0.6, 0.6);
    riceBowl(c, 2);
    riceMound(c, 0, -4, 40, 18, 2);
    c.pop();
    sparkle(c, 46, h - 40, 12);
    sparkle(c, w - 40, h - 34, 8);
}

ART_RECIPE(rice_lid) {
    fitBox(c, 100, 54);
    int tier = int(p.number("tier"));
    const Rgb body = tier == 2 ? hex(0xf05a5a) : tier == 1 ? hex(0x5fb7e8) : hex(0xf2efe6);
    c.ellipse(0, 8, 46, 17);
    c.shade(body, 3);
    c.roundRect(-12, -16, 24, 14, 5);
    c.shade(body.darker(0.2), 2.5);
    tierTrim(c, tier, 0, 12, 56);
}

ART_RECIPE(story_bg) {
    // Inside the little restaurant: a window on the sea in the middle, shelves and lamps,
    // the floor below (the chat box covers the lower part, portraits stand at the sides).
    double w = c.width(), h = c.height();
    double floorY = h * 0.64;
    stripedWall(c, w, floorY, 60);
    wainscot(c, floorY - 90, w, 90);
    c.roundRect(0, floorY, w, h - floorY, 0);
    c.gradient(hex(0xb8713d), hex(0x8a5230));
    for (double x = -200; x < w + 200; x += 140)
        c.line(x, floorY, x + 120, h, hex(0x7a4020, 0.5), 3);
    // The window on the sea.
    double wx = w / 2, wy = 60, ww = 420, wh = 260;
    c.roundRect(wx - ww / 2 - 16, wy - 16, ww + 32, wh + 32, 18);
    c.shade(wood, 4, 0.2);
    c.push();
    c.roundRect(wx - ww / 2, wy, ww, wh, 8);
    c.clipToPath();
    c.gradient(hex(0x7fd0f7), hex(0xdff4ff));
    c.roundRect(wx - ww / 2, wy + wh * 0.62, ww, wh, 0);
    c.gradient(hex(0x2f9fd8), hex(0x58c0ea));
    cloud(c, wx - 110, wy + 60, 0.8);
    cloud(c, wx + 120, wy + 90, 0.6);
    c.circle(wx + 150, wy + 50, 26);
    c.shade(hex(0xffd23a), 0, 0.3);
    c.pop();
    c.line(wx, wy, wx, wy + wh, wood, 8);
    c.line(wx - ww / 2, wy + wh / 2, wx + ww / 2, wy + wh / 2, wood, 8);
    c.roundRect(wx - ww / 2 - 30, wy + wh + 10, ww + 60, 18, 6);
    c.shade(wood, 3);
    plantPot(c, wx - 150, wy + wh + 12, 0.9, hex(0xd46a3a));
    plantPot(c, wx + 150, wy + wh + 12, 0.9, hex(0xd46a3a));
    // Shelves with jars and bowls on both walls.
    for (double sx : {w * 0.14, w * 0.86}) {
        for (int row = 0; row < 2; ++row) {
            double sy = 170 + row * 120;
            c.roundRect(sx - 130, sy, 260, 14, 5);
            c.shade(wood, 3);
            for (int i = 0; i < 4; ++i) {
                double x = sx - 96 + i * 64;
                c.roundRect(x - 20, sy - 50 + (i % 2) * 10, 40, 50 - (i % 2) * 10, 10);
                c.shade(i % 3 == 0 ? hex(0xf7b3a0) : i % 3 == 1 ? hex(0xe8f6ff) : hex(0xf7d36a), 2.5);
            }
        }
    }
    // Warm lamps.
    for (double x : {w * 0.3, w * 0.7}) {
        c.glow(x, 110, 200, hex(0xfff3c0, 0.35));
        c.line(x, 0, x, 70, woodDark, 3);
        lantern(c, x, 100, 1.6, red);
    }
}

ART_RECIPE(chat_box) {
    double w = c.width(), h = c.height();
    c.roundRect(6, 10, w - 12, h - 14, 30);
    c.fill(hex(0x3a2418, 0.3));
    woodFrame(c, 4, 4, w - 8, h - 14, 30, cream);
}

ART_RECIPE(name_plate) {
    double w = c.width(), h = c.height();
    Rgb base = p.param("color") == "blue" ? blue : orange;
    c.roundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
    c.shade(base, 3);
}

ART_RECIPE(separator) {
    double w = c.width(), h = c.height();
    c.roundRect(0, 0, w, h, h / 2);
    c.fill(white);
}

ART_RECIPE(money_pill) {
    double w = c.width(), h = c.height();
    c.roundRect(20, 8, w - 52, h - 16, (h - 16) / 2);
    c.shade(hex(0x6b3d1c), 3, 0.2);
    c.roundRect(30, 16, w - 72, h - 32, (h - 32) / 2);
    c.fill(hex(0x3a2418, 0.5));
}

ART_RECIPE(shop_card) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 4, w - 8, h - 8, 22);
    c.shade(hex(0xfff4e0), 3, 0.15);
    c.roundRect(14, 14, w - 28, h - 52, 16);
    c.fill(hex(0xf7dcb2));
    // The pack's sack, amount and button sit in the lower part; a little glitter fills the top,
    // under the bonus badge's corner.
    for (int i = 0; i < 3; ++i)
        sparkle(c, w * (0.25 + 0.22 * i), 34 + (i % 2) * 12, 6 - (i % 2));
}

ART_RECIPE(money_pack) {
    fitBox(c, 130, 120);
    // A sack of coins with a few spilled in front, small in the upper left of the picture: the
    // pack's amount is written just right of the picture's centre and its buy button below it.
    c.translate(-14, -16);
    c.scale(0.62, 0.62);
    c.smoothShape({{-40, 44}, {-48, 6}, {-22, -26}, {-14, -40}, {14, -40}, {22, -26}, {48, 6}, {40, 44}});
    c.shade(hex(0xc8965a), 3);
    c.roundRect(-20, -34, 40, 10, 4);
    c.shade(red, 2);
    c.text("$", 0, 10, 44, gold, hex(0x6b4a20), 2);
    for (int i = 0; i < 3; ++i) {
        c.push();
        c.translate(-40 + i * 40, 48 - (i % 2) * 6);
        c.ellipse(0, 0, 14, 8);
        c.shade(gold, 2);
        c.pop();
    }
}

ART_RECIPE(teach_panel) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 4, w - 8, h - 8, 26);
    c.shade(cream, 3.5, 0.15);
    c.roundRect(14, 14, w - 28, h - 28, 18);
    c.stroke(hex(0xf2c48a), 2.5);
}

ART_RECIPE(spot) {
    double w = c.width(), h = c.height();
    c.push();
    c.translate(w / 2, h / 2);
    c.scale(w / 2, h / 2);
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 0.9, 0.9);
    cairo_pattern_add_color_stop_rgba(pattern, 0.7, 1, 1, 0.85, 0.6);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 1, 0.8, 0);
    cairo_set_source(c.cr(), pattern);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(c.cr());
    cairo_pattern_destroy(pattern);
    c.pop();
}

// The menu card: an open menu folder, two cream pages in a leather cover, an empty plank at the
// head of the left page for the title label (which speaks the player's language). The dishes are
// put on the pages by the game, from today's menu.
ART_RECIPE(menu_card) {
    namespace L = MenuCardLayout;
    const double w = c.width(), h = c.height(), m = L::kCardMargin;
    // Card coordinates have y up; the canvas has y down.
    auto flip = [h](double y) { return h - y; };
    const Rgb leather = hex(0x8e3b26), pageTop = hex(0xfff6e4), pageFoot = hex(0xf6e2bf);
    c.roundRect(m, m + 6, w - 2 * m, h - 2 * m - 4, 30);
    c.fill(hex(0x3a2418, 0.35));
    c.roundRect(m, m, w - 2 * m, h - 2 * m - 6, 28);
    c.shade(leather, 3.5, 0.15);
    // The pages, each with a stitched border; the fold's shadow between them.
    const double inset = 16, gap = 6;
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? m + inset : L::kSpineX + gap;
        const double x1 = side == 0 ? L::kSpineX - gap : w - m - inset;
        c.roundRect(x0, m + inset, x1 - x0, h - 2 * m - 2 * inset - 6, 14);
        c.gradient(pageTop, pageFoot);
        c.roundRect(x0, m + inset, x1 - x0, h - 2 * m - 2 * inset - 6, 14);
        c.stroke(leather.outline().alpha(0.6), 2);
        cairo_set_dash(c.cr(), std::array<double, 2>{7, 5}.data(), 2, 0);
        c.roundRect(x0 + 9, m + inset + 9, x1 - x0 - 18, h - 2 * m - 2 * inset - 24, 9);
        c.stroke(hex(0xd9a86c), 1.6);
        cairo_set_dash(c.cr(), nullptr, 0, 0);
    }
    cairo_pattern_t* fold = cairo_pattern_create_linear(L::kSpineX - 26, 0, L::kSpineX + 26, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0, 0.35, 0.2, 0.1, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0.5, 0.35, 0.2, 0.1, 0.35);
    cairo_pattern_add_color_stop_rgba(fold, 1, 0.35, 0.2, 0.1, 0);
    cairo_set_source(c.cr(), fold);
    cairo_rectangle(c.cr(), L::kSpineX - 26, m + inset, 52, h - 2 * m - 2 * inset - 6);
    cairo_fill(c.cr());
    cairo_pattern_destroy(fold);
    // The title's plank: light, so that the brown title reads on it; no words of its own.
    const L::Box& plank = L::kTitlePlank;
    c.roundRect(plank.x, flip(plank.top()) + 4, plank.width, plank.height, 18);
    c.fill(hex(0x3a2418, 0.25));
    c.roundRect(plank.x, flip(plank.top()), plank.width, plank.height, 18);
    c.shade(woodLight, 3, 0.25);
    c.roundRect(plank.x + 8, flip(plank.top()) + 7, plank.width - 16, plank.height - 14, 12);
    c.shade(cream, 2, 0.1);
    for (int side : {-1, 1})
        sparkle(c, plank.centreX() + side * (plank.width / 2 + 22), flip(plank.centreY()), 9, gold);
}

// A dotted rule between the stations on the menu card.
ART_RECIPE(menu_rule) {
    const double w = c.width(), h = c.height();
    for (double x = h; x < w - h / 2; x += h * 2.2) {
        c.circle(x, h / 2, h * 0.32);
        c.fill(hex(0xc98f55));
    }
}

// The round badge that heads a station's dishes on the menu card (the station drawn on it).
ART_RECIPE(menu_badge) {
    const double w = c.width(), h = c.height(), r = std::min(w, h) / 2 - 3;
    c.circle(w / 2, h / 2 + 2, r);
    c.fill(hex(0x3a2418, 0.2));
    c.circle(w / 2, h / 2, r);
    c.shade(woodLight, 2.5, 0.25);
    c.circle(w / 2, h / 2, r - 5);
    c.fill(hex(0xfff8ea));
}
