// Recipes of the pictures that node files and particles animate: the heroine and the customers
// in parts, kitchen effects, tutorial marks, particle textures and the opening cutscene pages.
#include "tools/artgen/People.h"
#include "tools/artgen/RecipeBook.h"
#include "tools/artgen/Shapes.h"

#include <cmath>

using namespace art;
using namespace art::palette;

namespace {

Rgb effectColor(const std::string& name) {
    if (name == "gold")
        return hex(0xffe27a);
    if (name == "orange")
        return hex(0xffa23a);
    return white;
}

// The heroine: the first story character, with a red scarf instead of the chef's hat.
Look heroine() {
    Look look = characterLook(0);
    look.extra = Extra::None;
    look.extra2 = Extra::Apron;
    return look;
}

void scarf(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -84, -30);
    cairo_curve_to(cr, -60, -74, 60, -74, 84, -30);
    cairo_curve_to(cr, 60, -50, -60, -50, -84, -30);
    cairo_close_path(cr);
    c.shade(red, 3);
    c.polygon({{74, -36}, {104, -20}, {96, -6}, {70, -26}});
    c.shade(red, 2.5);
}

// A comic panel frame with a scene drawn inside by `scene`.
template <typename Scene> void panel(Canvas& c, Scene scene) {
    double w = c.width(), h = c.height();
    c.push();
    c.roundRect(6, 6, w - 12, h - 12, 14);
    c.clipToPath();
    scene(w, h);
    c.pop();
    c.roundRect(6, 6, w - 12, h - 12, 14);
    c.stroke(ink, 6);
}

void heroineBust(Canvas& c, double x, double y, double s, Mood mood) {
    c.push();
    c.translate(x, y);
    c.scale(s, s);
    Look look = heroine();
    drawBust(c, look, 300);
    drawHead(c, look, mood);
    scarf(c);
    c.pop();
}

void envelope(Canvas& c, double cx, double cy, double s, bool open) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    c.roundRect(-60, -38, 120, 76, 6);
    c.shade(cream, 3, 0.2);
    if (open) {
        c.polygon({{-60, -38}, {0, -90}, {60, -38}});
        c.shade(paper, 3, 0);
    } else {
        c.polygon({{-60, -38}, {0, 6}, {60, -38}});
        c.stroke(woodDark, 3);
    }
    c.circle(34, 16, 10);
    c.shade(red, 2);
    c.pop();
}

void oldKey(Canvas& c, double cx, double cy, double s) {
    c.push();
    c.translate(cx, cy);
    c.scale(s, s);
    c.circle(-50, 0, 26);
    cairo_new_sub_path(c.cr());
    cairo_arc_negative(c.cr(), -50, 0, 12, 2 * M_PI, 0);
    c.shade(gold, 3);
    c.roundRect(-26, -7, 90, 14, 5);
    c.shade(gold, 3);
    c.roundRect(40, 4, 10, 18, 3);
    c.shade(gold, 2.5);
    c.roundRect(56, 4, 8, 14, 3);
    c.shade(gold, 2.5);
    c.pop();
}

void sea(Canvas& c, double w, double horizon, double h) {
    c.roundRect(0, 0, w, horizon, 0);
    c.gradient(hex(0x7fd0f7), hex(0xdff4ff));
    c.roundRect(0, horizon, w, h * 0.2, 0);
    c.gradient(hex(0x2f9fd8), hex(0x58c0ea));
    for (double x = 20; x < w; x += 70)
        c.line(x, horizon + 14, x + 30, horizon + 14, white.alpha(0.7), 3);
    c.roundRect(0, horizon + h * 0.2, w, h, 0);
    c.gradient(hex(0xf7dca0), hex(0xeec47a));
}

// The restaurant on the beach, standing a little below the horizon (a fraction of the height).
void beachHouse(Canvas& c, double w, double h, double horizon, int level) {
    sea(c, w, h * horizon, h);
    c.push();
    c.translate(w / 2, h * (horizon + 0.13));
    c.scale(1.7, 1.7);
    restaurantHouse(c, level, false);
    c.pop();
}

} // namespace

ART_RECIPE(twinkle) {
    double w = c.width(), h = c.height();
    Rgb color = effectColor(p.param("color"));
    c.glow(w / 2, h / 2, w * 0.48, color.alpha(0.45));
    c.star(w / 2, h / 2, w * 0.48, w * 0.1, 4, 0);
    c.fill(color);
    c.star(w / 2, h / 2, w * 0.22, w * 0.06, 4, 45);
    c.fill(white.alpha(0.9));
    (void)h;
}

ART_RECIPE(paper) {
    double w = c.width(), h = c.height();
    c.roundRect(0, 0, w, h, 0);
    c.gradient(hex(0xfbecd0), hex(0xf1d9b0));
    for (int i = 0; i < 400; ++i) {
        double x = std::fmod(i * 377.3, w), y = std::fmod(i * 211.7, h);
        c.circle(x, y, 1.5 + (i % 3));
        c.fill(hex(0xd9b98a, 0.18));
    }
    c.roundRect(18, 18, w - 36, h - 36, 24);
    c.stroke(hex(0xc89a60, 0.5), 4);
}

ART_RECIPE(cutscene_panel) {
    int page = int(p.number("page"));
    panel(c, [&](double w, double h) {
        switch (page) {
        case 0: // tired at an office desk at night
            c.roundRect(0, 0, w, h, 0);
            c.gradient(hex(0x1d2b5a), hex(0x34407a));
            for (int i = 0; 30 + i * 90 + 60 < w; ++i) {
                c.roundRect(30 + i * 90, 30, 60, 80, 4);
                c.fill(hex(0xffe08a, i % 2 ? 0.5 : 0.25));
            }
            // Papers, heroine and screen side by side, the screen clear of the right border.
            heroineBust(c, w * 0.43, h * 0.52, 0.55, Mood::Worried);
            c.roundRect(0, h * 0.74, w, h, 0);
            c.shade(hex(0x6d5a4a), 3, 0.1);
            c.roundRect(w - 180, h * 0.38, 150, 100, 8);
            c.shade(hex(0x3d4a55), 3);
            c.roundRect(w - 170, h * 0.38 + 10, 130, 76, 4);
            c.fill(hex(0x9fdcff));
            c.glow(w - 105, h * 0.38 + 48, 120, hex(0x9fdcff, 0.35));
            for (int i = 0; i < 3; ++i)
                c.roundRect(24 + i * 14, h * 0.74 - 30 - i * 10, 80, 12, 3), c.shade(white, 2, 0);
            break;
        case 1: // a coffee and a sigh
            c.roundRect(0, 0, w, h, 0);
            c.gradient(hex(0x2b3868), hex(0x4a5a8a));
            heroineBust(c, w * 0.38, h * 0.55, 0.6, Mood::Worried);
            c.push();
            c.translate(w * 0.72, h * 0.72);
            c.roundRect(-34, -40, 68, 80, 12);
            c.shade(white, 3);
            cairo_new_path(c.cr());
            cairo_arc(c.cr(), 36, 0, 18, -M_PI / 2, M_PI / 2);
            c.stroke(white.outline(), 8);
            c.ellipse(0, -40, 32, 8);
            c.fill(hex(0x6b3a1e));
            steam(c, 0, -50, 50);
            c.pop();
            c.text("...", w * 0.62, h * 0.22, 46, white, ink, 2);
            break;
        case 2: // a letter from grandmother by the sea
            c.roundRect(0, 0, w, h, 0);
            c.gradient(hex(0xf7e2c0), hex(0xeec9a0));
            c.roundRect(w - 214, 30, 190, 130, 8);
            c.shade(wood, 3);
            c.roundRect(w - 204, 40, 170, 110, 4);
            c.gradient(hex(0x7fd0f7), hex(0x2f9fd8));
            heroineBust(c, w * 0.3, h * 0.55, 0.6, Mood::Surprised);
            envelope(c, w * 0.7, h * 0.72, 1.1, false);
            break;
        case 3: // the old key to the family restaurant
            c.roundRect(0, 0, w, h, 0);
            c.gradient(hex(0xfff1d6), hex(0xf2d2a0));
            c.glow(w / 2, h / 2, 200, hex(0xfff3b0, 0.8));
            c.push();
            c.translate(w / 2, h / 2);
            c.rotate(-6);
            c.roundRect(-170, -100, 340, 200, 8);
            c.shade(paper, 3, 0.1);
            for (int i = 0; i < 4; ++i)
                c.line(-140, -70 + i * 22, 60, -70 + i * 22, woodDark.alpha(0.5), 3);
            c.pop();
            oldKey(c, w / 2 + 20, h * 0.62, 1.3);
            sparkle(c, w / 2 + 110, h * 0.5, 14);
            break;
        case 4: // arriving at the old house restaurant on the beach
            beachHouse(c, w, h, 0.42, 0);
            plantPot(c, w * 0.16, h * 0.62, 1.6, hex(0xd46a3a));
            heroineBust(c, w * 0.3, h * 0.84, 0.5, Mood::Calm);
            cloud(c, w * 0.25, 70, 0.9);
            cloud(c, w * 0.75, 110, 0.7);
            break;
        default: // opening the shutters in an apron, the first customers coming
            beachHouse(c, w, h, 0.3, 1);
            heroineBust(c, w * 0.5, h * 0.72, 0.62, Mood::Happy);
            for (int i = 0; i < 2; ++i) {
                c.push();
                c.translate(i == 0 ? w * 0.17 : w * 0.83, h * 0.86);
                c.scale(0.42, 0.42);
                const Look& look = customerLook(i == 0 ? 1 : 0);
                drawBust(c, look, 260);
                drawHead(c, look, Mood::Happy);
                c.pop();
            }
            sparkle(c, w * 0.2, h * 0.2, 14);
            sparkle(c, w * 0.82, h * 0.16, 10);
            break;
        }
    });
}

ART_RECIPE(rice_ball) {
    fitBox(c, 70, 70, 1);
    c.polygon({{0, -30}, {30, 22}, {-30, 22}});
    c.smoothShape({{0, -30}, {22, 4}, {28, 24}, {0, 28}, {-28, 24}, {-22, 4}});
    c.shade(rice, 2.5, 0.6);
    c.roundRect(-16, 8, 32, 20, 4);
    c.shade(hex(0x2e4a2a), 2, 0.2);
    for (int side : {-1, 1}) {
        c.circle(side * 9, -4, 3);
        c.fill(ink);
        c.ellipse(side * 16, 2, 5, 3);
        c.fill(hex(0xff8a80, 0.6));
    }
    cairo_new_path(c.cr());
    cairo_arc(c.cr(), 0, 0, 5, 0.2, M_PI - 0.2);
    c.stroke(ink, 2);
}

ART_RECIPE(role_part) {
    std::string part = choice(p, "part", {"body", "head", "arm", "blink"});
    Look look = heroine();
    if (part == "body") {
        // Wide enough for the left arm's outline; the right arm is a picture of its own.
        fitBox(c, 246, 270, 2);
        c.translate(0, -210);
        drawBody(c, look, false);
    } else if (part == "head") {
        fitBox(c, 210, 200, 2);
        c.translate(0, 12);
        drawHead(c, look, Mood::Calm);
        scarf(c);
    } else if (part == "arm") {
        // The arm hangs in the middle (the node turns it about its shoulder there); the ladle
        // reaches out to the right, so the picture is wider than the arm.
        fitBox(c, 120, 180, 2);
        c.translate(-10, -86);
        drawArmWithLadle(c, look);
    } else {
        // Closed lids over the open eyes of the head picture.
        double w = c.width(), h = c.height();
        for (int side : {-1, 1}) {
            double x = w / 2 + side * 28.5;
            c.ellipse(x, h / 2, 13, 12);
            c.fill(look.skin);
            cairo_new_path(c.cr());
            cairo_arc_negative(c.cr(), x, h / 2 - 6, 11, M_PI * 0.85, M_PI * 0.15);
            c.stroke(ink, 3.5);
            for (int lash = -1; lash <= 1; ++lash)
                c.line(x + lash * 6, h / 2 + 3, x + lash * 8, h / 2 + 9, ink, 2);
        }
    }
}

ART_RECIPE(customer_body) {
    // Wide enough for both hands and their outlines.
    fitBox(c, 242, 270, 2);
    c.translate(0, -210);
    drawBody(c, customerLook(int(p.number("look"))));
}

ART_RECIPE(customer_head) {
    // Room for twin tails and curls at the sides, outlines included.
    fitBox(c, 244, 224, 2);
    c.translate(0, 14);
    drawHead(c, customerLook(int(p.number("look"))), Mood::Calm, false);
}

ART_RECIPE(face) {
    std::string mood = choice(p, "mood", {"Normal", "Blink", "Angry", "Happy"});
    fitBox(c, 120, 84, 1);
    c.translate(0, -16);
    Mood m = mood == "Angry" ? Mood::Angry : mood == "Happy" ? Mood::Happy : Mood::Calm;
    drawFace(c, m, mood == "Blink");
}

ART_RECIPE(emote) {
    fitBox(c, 60, 60, 1);
    if (choice(p, "kind", {"heart", "angry"}) == "heart") {
        cairo_t* cr = c.cr();
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 24);
        cairo_curve_to(cr, -40, -2, -22, -34, 0, -14);
        cairo_curve_to(cr, 22, -34, 40, -2, 0, 24);
        cairo_close_path(cr);
        c.shade(hex(0xff6f91), 2.5, 0.5);
        return;
    }
    // The anger mark: four bulging veins around a gap.
    for (int i = 0; i < 4; ++i) {
        c.push();
        c.rotate(i * 90 + 45);
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), 20, 0, 12, M_PI * 0.6, M_PI * 1.4);
        c.stroke(red.outline(), 11);
        cairo_new_path(c.cr());
        cairo_arc(c.cr(), 20, 0, 12, M_PI * 0.6, M_PI * 1.4);
        c.stroke(red, 7);
        c.pop();
    }
}

ART_RECIPE(puff) {
    double w = c.width(), h = c.height();
    bool soft = p.param("soft") == "1";
    if (p.param("soot") == "1") {
        // Dark smoke over a burnt pot: a sooty core in a pale grey halo, so that it shows both on
        // the dark cooktop and on the light worktop. Drawn in its own colours (the emitter tints
        // it white).
        c.glow(w * 0.5, h * 0.52, w * 0.48, hex(0xb8b2aa, 0.75));
        c.glow(w * 0.44, h * 0.56, w * 0.3, hex(0x2a2420, 0.85));
        c.glow(w * 0.6, h * 0.44, w * 0.26, hex(0x3a322c, 0.8));
    } else if (soft) {
        c.glow(w * 0.42, h * 0.55, w * 0.34, white.alpha(0.7));
        c.glow(w * 0.6, h * 0.45, w * 0.32, white.alpha(0.65));
        c.glow(w * 0.5, h * 0.6, w * 0.3, white.alpha(0.6));
    } else {
        c.glow(w / 2, h / 2, w / 2, white.alpha(0.95));
    }
}

ART_RECIPE(bubble) {
    fitBox(c, 28, 28, 1);
    c.circle(0, 0, 12);
    c.shade(hex(0xfff6e0), 1.5, 0.8);
    c.circle(-4, -4, 3);
    c.fill(white);
}

ART_RECIPE(spoon) {
    double w = c.width(), h = c.height();
    c.roundRect(w / 2 - 4, 2, 8, h * 0.7, 4);
    c.shade(hex(0xc8844a), 2);
    c.ellipse(w / 2, h - 18, w / 2 - 2, 16);
    c.shade(hex(0xc8844a), 2);
}

ART_RECIPE(pot_lid) {
    fitBox(c, 120, 64, 1);
    c.ellipse(0, 10, 56, 20);
    c.shade(hex(0xa5623a), 3);
    c.ellipse(0, 6, 40, 12);
    c.stroke(hex(0xe8c37a), 2);
    c.roundRect(-12, -22, 24, 20, 8);
    c.shade(hex(0x8a4a2a), 2.5);
}

ART_RECIPE(flame) {
    double w = c.width(), h = c.height();
    c.smoothShape({{w / 2, 2},
                   {w * 0.8, h * 0.45},
                   {w * 0.85, h * 0.75},
                   {w / 2, h - 2},
                   {w * 0.15, h * 0.75},
                   {w * 0.22, h * 0.42}});
    c.shade(hex(0xff7a2a), 0, 0.3);
    c.smoothShape({{w / 2, h * 0.35}, {w * 0.68, h * 0.65}, {w / 2, h - 6}, {w * 0.32, h * 0.65}});
    c.fill(hex(0xffe27a));
}

ART_RECIPE(ember) {
    double w = c.width();
    c.glow(w / 2, w / 2, w / 2, hex(0xffb03a, 0.9));
    c.circle(w / 2, w / 2, w * 0.18);
    c.fill(hex(0xfff0a0));
}

ART_RECIPE(bamboo_lid) {
    fitBox(c, 74, 40, 1);
    c.ellipse(0, 6, 34, 12);
    c.shade(hex(0xd9a45a), 2.5);
    for (int i = -2; i <= 2; ++i)
        c.line(i * 12, -2, i * 14, 14, hex(0xb07a3a), 1.5);
    c.roundRect(-7, -14, 14, 10, 4);
    c.shade(hex(0xb07a3a), 2);
}

ART_RECIPE(piece) {
    std::string food = choice(p, "food", {"Boluo", "Luobo", "Qingjiao", "Yoyu", "ShanBei", "PangXie"});
    fitBox(c, 40, 40, 1);
    c.scale(1.5, 1.5);
    // The piece functions place their first piece off centre; move it back to the middle.
    if (food == "Boluo")
        c.translate(18, -6), pineapplePieces(c, 1);
    else if (food == "Luobo")
        c.translate(16, -4), radishPieces(c, 1);
    else if (food == "Qingjiao")
        c.translate(18, -2), pepperPieces(c, 1);
    else if (food == "Yoyu")
        c.translate(16, -4), squidPieces(c, 1);
    else if (food == "ShanBei")
        scallop(c, 0.4);
    else {
        // A crab claw: the arm and the two pincers.
        c.push();
        c.rotate(-30);
        c.roundRect(-12, 2, 9, 6, 3);
        c.shade(hex(0xf05a32), 1.5, 0);
        c.smoothShape({{-4, 0}, {4, -8}, {12, -6}, {8, -1}, {12, 4}, {4, 8}});
        c.shade(hex(0xf05a32), 1.5, 0.4);
        c.pop();
    }
}

ART_RECIPE(flash) {
    double w = c.width();
    c.glow(w / 2, w / 2, w / 2, hex(0xfff3b0, 0.8));
    c.star(w / 2, w / 2, w * 0.48, w * 0.12, 8, 0);
    c.fill(white.alpha(0.9));
}

ART_RECIPE(table_money) {
    fitBox(c, 90, 60, 1);
    c.push();
    c.rotate(-8);
    c.roundRect(-30, -14, 56, 28, 4);
    c.shade(hex(0x7cc75a), 2);
    c.circle(-2, 0, 7);
    c.stroke(hex(0x3f8a2a), 2);
    c.pop();
    for (int i = 0; i < 4; ++i)
        coinFace(c, -10 + i * 12, 14 - (i % 2) * 6, 10);
}

ART_RECIPE(ring) {
    double w = c.width();
    double width = p.number("width", 6);
    Rgb color = effectColor(p.param("color"));
    bool soft = p.param("soft") == "1";
    c.circle(w / 2, w / 2, w / 2 - width / 2 - 2);
    c.stroke(color.darker(soft ? 0 : 0.25).alpha(soft ? 0.5 : 1), width + (soft ? 6 : 3));
    c.circle(w / 2, w / 2, w / 2 - width / 2 - 2);
    c.stroke(color, width);
}

ART_RECIPE(house) {
    fitBox(c, 260, 200, 2);
    // The house stands in the upper part: the restaurant-level title is written over the
    // picture's lower edge.
    c.translate(0, -27);
    restaurantHouse(c, int(p.number("level")), false);
}

ART_RECIPE(finger) {
    fitBox(c, 90, 110, 1);
    // A pointing hand, fingertip up and to the left.
    c.push();
    c.rotate(-20);
    c.roundRect(-10, -48, 20, 50, 10);
    c.shade(skin, 3, 0.3);
    // The cuff stays clear of the bottom edge even with the hand turned.
    c.roundRect(-26, -8, 52, 48, 18);
    c.shade(skin, 3, 0.3);
    for (int i = 0; i < 3; ++i)
        c.line(-6 + i * 10, 0, -6 + i * 10, 12, skin.outline().alpha(0.6), 2);
    c.roundRect(-28, 34, 56, 12, 5);
    c.shade(blue, 2.5);
    c.pop();
}

ART_RECIPE(confetti) {
    double w = c.width(), h = c.height();
    c.roundRect(1, 1, w - 2, h - 2, 3);
    c.fill(white);
}
