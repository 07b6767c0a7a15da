// Recipes of the interface: buttons, icons, bars, panels, cards, stars and badges.
#include "tools/artgen/RecipeBook.h"
#include "tools/artgen/Shapes.h"
#include "ui/WindowTitlePlank.h"

#include <cmath>
#include <stdexcept>

using namespace art;
using namespace art::palette;

namespace {

// A single digit 0 to 4 selects a button colour by index and words select palette colours.
// Anything else, including an empty name or "5", becomes orange without an error.
Rgb namedColor(const std::string& name) {
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '4')
        return buttonColor(name[0] - '0');
    if (name == "green")
        return green;
    if (name == "yellow")
        return yellow;
    if (name == "red")
        return red;
    if (name == "blue")
        return blue;
    if (name == "darkblue")
        return darkBlue;
    if (name == "purple")
        return purple;
    if (name == "gold")
        return gold;
    return orange;
}

// A line icon on a transparent ground, in the unit box, white with a dark outline.
void drawIcon(Canvas& c, const std::string& kind, const Rgb& fillColor = white) {
    // Used only by the "Again" arc, which is stroked by hand; the other shapes pass their outline
    // width to shade().
    const Rgb line = ink.alpha(0.85);
    cairo_t* cr = c.cr();
    // The kind words are case-sensitive. The fill colour reaches gear, back, home, close, pause,
    // Again, End and plus; the other kinds have fixed colours and ignore it.
    if (kind == "gear") {
        c.star(0, 0, 40, 30, 8, 0);
        // The new subpath keeps a line from being drawn from the star to the circle. The arc runs
        // backwards because, under Cairo's default winding rule, an inner outline cuts a hole only
        // when it turns against the outer one.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, 0, 0, 13, 2 * M_PI, 0);
        c.shade(fillColor, 4, 0.2);
    } else if (kind == "up") {
        c.polygon({{0, -42}, {36, -4}, {14, -4}, {14, 38}, {-14, 38}, {-14, -4}, {-36, -4}});
        c.shade(green.lighter(0.2), 4);
    } else if (kind == "back") {
        c.polygon({{-40, 0}, {-4, -34}, {-4, -14}, {36, -14}, {36, 14}, {-4, 14}, {-4, 34}});
        c.shade(fillColor, 4, 0.2);
    } else if (kind == "home") {
        c.polygon({{0, -40}, {40, -4}, {28, -4}, {28, 36}, {-28, 36}, {-28, -4}, {-40, -4}});
        c.shade(fillColor, 4, 0.2);
        c.roundRect(-9, 10, 18, 26, 4);
        c.fill(orange);
    } else if (kind == "video") {
        c.roundRect(-44, -30, 66, 60, 12);
        c.shade(red, 3);
        c.polygon({{24, -4}, {46, -22}, {46, 22}, {24, 4}});
        c.shade(red, 3);
        c.polygon({{-22, -16}, {4, 0}, {-22, 16}});
        c.fill(white);
    } else if (kind == "next" || kind == "arrow") {
        c.polygon({{-22, -38}, {30, 0}, {-22, 38}, {-12, 0}});
        c.shade(kind == "next" ? orange : yellow, 3.5);
    } else if (kind == "close") {
        for (double a : {45.0, -45.0}) {
            // Each bar needs its own push and pop; otherwise the second turn would add to the
            // first, 45 - 45 = 0, and the cross would lose a stroke.
            c.push();
            c.rotate(a);
            c.roundRect(-38, -9, 76, 18, 9);
            c.shade(fillColor, 3, 0.2);
            c.pop();
        }
    } else if (kind == "pause") {
        for (int side : {-1, 1}) {
            // The bars span -25 to -7 and 7 to 25, leaving a gap of 14 around the centre.
            c.roundRect(side * 16 - 9, -32, 18, 64, 7);
            c.shade(fillColor, 3, 0.2);
        }
    } else if (kind == "menu") {
        c.roundRect(-30, -38, 60, 76, 8);
        c.shade(cream, 3);
        for (int i = 0; i < 4; ++i)
            c.line(-18, -20 + i * 14, 18, -20 + i * 14, woodDark, 4);
    } else if (kind == "Again") {
        cairo_new_path(cr);
        // Runs from 54 to 324 degrees, clockwise on screen as y grows downwards, and leaves a
        // quarter open at the right. It ends near (23, -16), where the arrowhead covers it. The
        // arc is stroked 14 wide in the dark colour and then 8 wide in the fill colour, which
        // leaves an edge of 3 on each side.
        cairo_arc(cr, 0, 0, 28, M_PI * 0.3, M_PI * 1.8);
        c.stroke(line, 14);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 28, M_PI * 0.3, M_PI * 1.8);
        c.stroke(fillColor, 8);
        c.polygon({{20, -38}, {36, -10}, {6, -12}});
        c.shade(fillColor, 3, 0);
    } else if (kind == "End") {
        c.roundRect(-28, -28, 56, 56, 8);
        c.shade(fillColor, 4, 0.2);
    } else if (kind == "Juqing") {
        c.roundRect(-34, -30, 68, 60, 6);
        c.shade(cream, 3);
        c.line(0, -30, 0, 30, woodDark, 3);
        for (int i = 0; i < 3; ++i) {
            c.line(-26, -16 + i * 14, -6, -16 + i * 14, woodDark, 3);
            c.line(6, -16 + i * 14, 26, -16 + i * 14, woodDark, 3);
        }
    } else if (kind == "plus") {
        c.roundRect(-34, -11, 68, 22, 8);
        c.shade(fillColor, 3, 0.2);
        c.roundRect(-11, -34, 22, 68, 8);
        c.shade(fillColor, 3, 0.2);
        // The upright bar's outline crosses the level bar. This flat fill, inset by 3 on every
        // side, covers the crossing so that both read as one shape.
        c.roundRect(-31, -8, 62, 16, 6);
        c.fill(fillColor);
    } else if (kind == "Map") {
        c.polygon({{-36, -28}, {-12, -36}, {12, -28}, {36, -36}, {36, 28}, {12, 36}, {-12, 28}, {-36, 36}});
        c.shade(hex(0xbfe3a0), 3);
        c.circle(6, -4, 9);
        c.fill(red);
    } else {
        // Stops on a misspelt or empty kind instead of leaving a blank picture. Callers with an
        // optional icon must test for the empty word first, as round_button does.
        throw std::invalid_argument("unknown icon kind '" + kind + "'");
    }
}

} // namespace

// Lip and face are the same shape, with the lip drawn first and lower, so only a strip of it
// shows. At a height of 100 the lip is 9: the face covers 3 to 88 and the strip reaches 97.
ART_RECIPE(button) {
    Rgb base = namedColor(p.param("color"));
    double w = c.width(), h = c.height();
    double lip = h * 0.09, r = h * 0.36;
    c.roundRect(3, 3 + lip, w - 6, h - 6 - lip, r);
    c.fill(base.outline());
    c.roundRect(3, 3, w - 6, h - 6 - lip, r);
    c.shade(base, 3, p.param("flat") == "1" ? 0.15 : 0.45);
    c.roundRect(w * 0.1, h * 0.12, w * 0.8, h * 0.2, h * 0.1);
    c.fill(white.alpha(0.25));
}

ART_RECIPE(round_button) {
    Rgb base = namedColor(p.param("color"));
    bool pressed = p.param("pressed") == "1";
    double w = c.width(), h = c.height();
    // The raised lip (0.12 r below the face) must fit above the bottom edge; the pressed
    // picture keeps the same face so that pressing does not change the button's size.
    double r = std::min(w / 2 - 4, (h / 2 - 2) / 1.12);
    // For a raised button of 100 x 100 the radius is min(46, 48 / 1.12) = 42.86 and the lip 5.14,
    // so the lowest point is 50 + 5.14 + 42.86 = 98, two pixels inside the picture.
    double lip = pressed ? 2 : r * 0.12;
    c.circle(w / 2, h / 2 + lip, r);
    c.fill(base.outline());
    c.circle(w / 2, h / 2 - (pressed ? 0 : lip * 0.3), r - (pressed ? 0 : 1));
    c.shade(pressed ? base.darker(0.12) : base, 3);
    c.circle(w / 2, h / 2, r * 0.78);
    c.stroke(white.alpha(0.35), 2.5);
    std::string icon = p.param("icon");
    if (!icon.empty()) {
        c.translate(w / 2, h / 2);
        // Maps 42 icon units, about half an icon, to 0.62 of the radius: with a radius of 42.86
        // that is about 26.6 pixels. The transform is not undone because nothing is drawn after
        // the icon.
        double s = r * 0.62 / 42;
        c.scale(s, s);
        drawIcon(c, icon);
    }
}

ART_RECIPE(icon) {
    fitBox(c, 100, 100, 1);
    // An absent colour must be caught here to give white, since namedColor() would turn the empty
    // name into orange.
    drawIcon(c, p.param("kind"), p.param("color").empty() ? white : namedColor(p.param("color")));
}

// The dark band under a floating hint: light letters read on it over any screen.
ART_RECIPE(hint_band) {
    // Half the height as corner radius makes both ends full half circles.
    const double w = c.width(), h = c.height();
    c.roundRect(1, 1, w - 2, h - 2, (h - 2) / 2);
    c.fill(hex(0x2a170c, 0.85));
}

ART_RECIPE(dot) {
    fitBox(c, 30, 30, 1);
    c.circle(0, 0, 13);
    c.shade(hex(0xff3b30), 2, 0.5);
    c.text("!", 0, 0.5, 16, white, hex(0x8a1a10), 0.5);
}

ART_RECIPE(stamp) {
    fitBox(c, 100, 100, 2);
    // Hides the palette's ink within this recipe, so here the name means red.
    const Rgb ink = red;
    c.star(0, 0, 48, 42, 18, 0);
    c.shade(ink, 3, 0.3);
    c.circle(0, 0, 34);
    c.stroke(white, 3);
    c.text(p.param("text"), 0, 2, 38, white, ink.outline(), 2);
}

ART_RECIPE(status_bar) {
    double w = c.width(), h = c.height();
    c.roundRect(4, 8, w - 8, h - 16, (h - 16) / 2);
    c.shade(woodDark.lighter(0.1), 3);
    // The trough is inset 10 at the sides and 6 above and below the outer bar; its height, h - 28,
    // must stay positive.
    c.roundRect(14, 14, w - 28, h - 28, (h - 28) / 2);
    c.fill(woodDark.darker(0.2).alpha(0.7));
}

ART_RECIPE(coin) {
    fitBox(c, 64, 64, 1);
    // The darker disc lies 2 units lower and shows as the coin's thickness beneath the face.
    c.circle(0, 2, 28);
    c.fill(hex(0xb8860b));
    c.circle(0, 0, 28);
    c.shade(gold, 2.5, 0.5);
    c.circle(0, 0, 20);
    c.stroke(hex(0xd49a12), 2.5);
    c.text("$", 0, 0, 26, hex(0xfff3b0), hex(0xb07a0a), 1.5);
}

ART_RECIPE(bar_frame) {
    double w = c.width(), h = c.height();
    // The inset of 1.5 is half the stroke width, so the border reaches the picture's edge without
    // being cut.
    c.roundRect(1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    c.fillStroke(hex(0x3a2418, 0.55), hex(0xfff1d6), 3);
}

ART_RECIPE(bar_fill) {
    double w = c.width(), h = c.height();
    c.roundRect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
    c.shade(namedColor(p.param("color")), 0, 0.6);
}

// A soft elliptic glow filling the picture (a bar's shine, the logo's halo).
ART_RECIPE(soft_glow) {
    double w = c.width(), h = c.height();
    c.push();
    c.translate(w / 2, h / 2);
    // Stretches the unit circle into an ellipse that touches all four sides: a 200 x 40 picture
    // gets radii of 100 and 20.
    c.scale(w / 2, h / 2);
    c.glow(0, 0, 1, p.param("color") == "orange" ? hex(0xff9a3a, 0.7) : hex(0xfff2a0, 0.85));
    c.pop();
}

ART_RECIPE(clock) {
    fitBox(c, 76, 76, 1);
    c.circle(0, 0, 36);
    c.shade(hex(0x5fb7e8), 3);
    c.circle(0, 0, 29);
    c.fill(cream);
    // Twelve marks 30 degrees apart, from radius 24 to 27, inside the face of radius 29. No hands
    // are drawn.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        c.line(24 * std::cos(a), 24 * std::sin(a), 27 * std::cos(a), 27 * std::sin(a), woodDark, 2);
    }
}

ART_RECIPE(ring_fill) {
    fitBox(c, 60, 60, 1);
    Rgb color = namedColor(p.param("color"));
    cairo_new_path(c.cr());
    // A full turn, so the shape is a whole disc and not a band. Its alpha of 0.92 lets a little of
    // the background through.
    cairo_arc(c.cr(), 0, 0, 28, 0, 2 * M_PI);
    c.shade(color.alpha(0.92), 0, 0.45);
}

ART_RECIPE(ring_bg) {
    fitBox(c, 66, 66, 1);
    Rgb color = namedColor(p.param("color"));
    c.circle(0, 0, 31);
    c.shade(color.darker(0.45), 2.5, 0.2);
    // Darkens the middle and leaves a rim 5 units wide in the ring's colour.
    c.circle(0, 0, 26);
    c.fill(hex(0x3a2418, 0.5));
}

ART_RECIPE(ring_logo) {
    fitBox(c, 30, 30, 1);
    Rgb color = namedColor(p.param("color"));
    c.circle(0, 0, 13);
    c.shade(white, 2);
    c.star(0, 0, 8, 3.5, 5);
    c.fill(color);
}

ART_RECIPE(order_bubble) {
    double w = c.width(), h = c.height();
    // Tail at the lower right, towards the customer standing to the right of the bubble.
    c.polygon({{w - 36, h - 26}, {w - 4, h - 4}, {w - 20, h - 40}});
    // The tail goes first so that the bubble's body covers its root. The body ends at (w - 17, h -
    // 9), which leaves the tip 13 pixels out to the right and 5 below.
    c.shade(white, 3, 0);
    c.roundRect(3, 3, w - 20, h - 12, 22);
    c.shade(white, 3, 0.15);
    c.roundRect(w - 34, 14, 22, h - 42, 11);
    c.fill(hex(0x3a2418, 0.18));
}

ART_RECIPE(vbar) {
    double w = c.width(), h = c.height();
    c.roundRect(1, 1, w - 2, h - 2, (w - 2) / 2);
    c.shade(namedColor(p.param("color")), 1.5, 0.5);
}

ART_RECIPE(tick) {
    fitBox(c, 52, 52, 1);
    c.circle(0, 0, 24);
    c.shade(green, 2.5);
    c.polygon({{-13, 0}, {-5, 9}, {13, -10}, {8, -14}, {-5, 0}, {-9, -4}});
    c.fill(white);
}

ART_RECIPE(refill_sign) {
    double w = c.width(), h = c.height();
    // The pointer starts at h - 30 and the sign, drawn over it, ends at h - 27; the overlap hides
    // the joint.
    c.polygon({{w / 2 - 10, h - 30}, {w / 2, h - 4}, {w / 2 + 10, h - 30}});
    c.shade(yellow, 2.5, 0);
    c.roundRect(3, 3, w - 6, h - 30, 16);
    c.shade(yellow, 3);
    c.roundRect(9, 9, w - 18, h - 42, 12);
    c.fill(white.alpha(0.85));
}

ART_RECIPE(food_icon) {
    fitBox(c, 100, 100, 1);
    // The tier is fixed at 1, and an absent food parameter means food 0.
    foodIcon(c, int(p.number("food")), 1);
}

ART_RECIPE(buff) {
    fitBox(c, 64, 64, 1);
    int id = int(p.number("id"));
    const Rgb colors[] = {green, red, gold, blue, orange, purple, pink, darkBlue};
    // Colours repeat after eight ids, while the switch below uses the id itself, so id 8 is green
    // with a question mark. The id must not be negative.
    Rgb color = colors[id % 8];
    c.circle(0, 0, 29);
    c.shade(color, 3);
    c.circle(0, 0, 22);
    c.stroke(white.alpha(0.5), 2);
    // 0 quick cooking, 1 slow customers, 2 money, 3 patience, 4 rush, 5 luck, 6 surprise, 7 slow cooking
    switch (id) {
    case 0:
    case 7:
        c.polygon({{-4, -18}, {8, -18}, {2, -2}, {12, -2}, {-6, 20}, {-2, 4}, {-12, 4}});
        c.fill(id == 0 ? hex(0xfff3b0) : hex(0xcfd8dc));
        break;
    case 2:
        c.text("$", 0, 0, 30, hex(0xfff3b0), color.outline(), 1.5);
        break;
    case 3:
        c.circle(-7, -4, 9);
        c.circle(7, -4, 9);
        c.fill(hex(0xff6f91));
        c.polygon({{-15, 0}, {15, 0}, {0, 17}});
        c.fill(hex(0xff6f91));
        break;
    case 5:
        c.star(0, 0, 17, 7, 5);
        c.fill(hex(0xfff3b0));
        break;
    default:
        // Ids 1 and 4 have their own letters; 6 and any id without a case get the question mark.
        c.text(id == 1 ? "Zz" : id == 4 ? "!!" : "?", 0, 0, 24, white, color.outline(), 1.5);
        break;
    }
}

ART_RECIPE(panel) {
    double w = c.width(), h = c.height();
    bool board = p.param("style") == "board";
    // A titled panel starts 40 pixels down to leave room for the plank; an untitled one uses
    // nearly the full height.
    double top = p.param("title") == "1" ? 40 : 6;
    // The shadow is set in at the sides and ends at h - 4, while the panel ends at h - 8, so it
    // shows along the bottom.
    c.roundRect(6, top + 6, w - 12, h - top - 10, 30);
    c.fill(hex(0x3a2418, 0.35));
    c.roundRect(4, top, w - 8, h - top - 8, 28);
    c.shade(board ? wood : hex(0xf2a65a), 4, 0.15);
    c.roundRect(20, top + 18, w - 40, h - top - 44, 18);
    c.shade(board ? hex(0xfbe6c4) : cream, 3, 0.1);
    if (p.param("title") == "1") {
        // The title plank across the top edge.
        double pw = w * WindowTitlePlank::kWidthShare;
        // Width share, top margin and height come from the interface's own header, so the painted
        // plank follows the values defined there. The margin left over is split evenly to centre
        // it.
        c.roundRect((w - pw) / 2, WindowTitlePlank::kTopMargin, pw, WindowTitlePlank::kHeight, 20);
        c.shade(hex(0xd2452f), 3.5);
        c.roundRect((w - pw) / 2 + 10, 14, pw - 20, 10, 5);
        c.fill(white.alpha(0.2));
    }
    // The columns have fixed pixel edges: 34 to 284, 296 to 896, and 908 to w - 34, with gaps of
    // 12. Only the last one grows with the picture, so w must exceed 942.
    if (board) {
        // The upgrade board: tab column on the left, the card list, the restaurant corner.
        c.roundRect(34, top + 30, 250, h - top - 68, 14);
        c.fill(hex(0xe9c48e, 0.7));
        c.roundRect(296, top + 30, 600, h - top - 68, 14);
        c.fill(hex(0xfff8ea));
        c.roundRect(908, top + 30, w - 942, h - top - 68, 14);
        c.fill(hex(0xf7e0b8, 0.8));
        sparkle(c, w - 60, top + 60, 8);
    }
    for (double x : {28.0, w - 28}) {
        for (double y : {top + 26, h - 34}) {
            c.circle(x, y, 4);
            c.fill(woodDark);
        }
    }
}

ART_RECIPE(switch_plate) {
    bool on = p.param("on") == "1";
    double w = c.width(), h = c.height();
    Rgb base = on ? green : grey;
    // Both states end at h - 4; a smaller lip only makes the face taller. At a height of 80 the
    // face is 62 when on and 68 when off, which makes the off state look pushed in.
    double lip = on ? 10 : 4;
    c.roundRect(4, 4 + lip, w - 8, h - 8 - lip, 26);
    c.fill(base.outline());
    c.roundRect(4, 4, w - 8, h - 8 - lip, 26);
    c.shade(base, 3);
}

ART_RECIPE(switch_icon) {
    fitBox(c, 100, 100, 1);
    // choice() throws on any other word, so the final branch below can only be one of the two
    // trash cans.
    std::string kind = choice(p, "kind", {"Music", "Sound", "Trash2", "Trash3"});
    bool on = choice(p, "state", {"On", "Off"}) == "On";
    Rgb color = on ? white : hex(0xdddddd);
    if (kind == "Music") {
        c.circle(-18, 24, 13);
        c.shade(color, 3, 0.2);
        c.circle(22, 14, 13);
        c.shade(color, 3, 0.2);
        c.polygon({{-8, 24}, {-8, -30}, {34, -40}, {34, 14}, {28, 14}, {28, -26}, {-2, -19}, {-2, 24}});
        c.shade(color, 3, 0.2);
    } else if (kind == "Sound") {
        c.polygon({{-40, -14}, {-20, -14}, {4, -36}, {4, 36}, {-20, 14}, {-40, 14}});
        c.shade(color, 3, 0.2);
        // Sound waves appear only in the on state: two arcs of radius 18 and 32, each about 46
        // degrees to either side of the axis.
        if (on) {
            for (int i = 1; i <= 2; ++i) {
                cairo_new_path(c.cr());
                cairo_arc(c.cr(), 4, 0, 14.0 * i + 4, -0.8, 0.8);
                c.stroke(color, 6);
            }
        }
    } else {
        // Trash can with the number of taps it needs.
        c.roundRect(-26, -22, 52, 60, 8);
        c.shade(color, 3, 0.2);
        c.roundRect(-32, -36, 64, 12, 4);
        c.shade(color, 3, 0.2);
        c.text(kind == "Trash2" ? "2" : "3", 0, 8, 34, on ? green : grey, white, 0);
    }
    if (!on) {
        // The white line is 14 wide and the red one over it 8, so a white edge of 3 separates the
        // stroke from the icon.
        c.line(-38, -38, 38, 38, white, 14);
        c.line(-38, -38, 38, 38, red, 8);
    }
}

ART_RECIPE(shadow_strip) {
    double w = c.width(), h = c.height();
    c.roundRect(0, 0, w, h, 2);
    // Both ends share one brown and only the alpha falls, so the fade does not change hue.
    c.gradient(hex(0x3a2418, 0.45), hex(0x3a2418, 0));
}

ART_RECIPE(tab) {
    bool down = p.param("down") == "1";
    double w = c.width(), h = c.height();
    // The state changes only the colour. The shape is the same up and down, so switching tabs does
    // not move the edges.
    Rgb base = down ? hex(0xf7b928) : hex(0xc8844a);
    c.roundRect(4, 8, w - 8, h - 12, 20);
    c.fill(base.outline());
    c.roundRect(4, 4, w - 8, h - 14, 20);
    c.shade(base, 3);
}

ART_RECIPE(tab_base) {
    fitBox(c, 80, 80, 1);
    c.circle(0, 0, 36);
    c.shade(hex(0xfff1d6), 3);
}

ART_RECIPE(tab_icon) {
    fitBox(c, 100, 100, 2);
    int kind = int(p.number("kind"));
    bool active = p.param("active") == "1";
    // An inactive tab differs twice: it is drawn at nine tenths of the size and with tier 0
    // instead of tier 2.
    if (!active)
        c.scale(0.9, 0.9);
    if (kind == 0)
        foodIcon(c, 0, active ? 2 : 0);
    else if (kind == 1)
        applianceIcon(c, 0, active ? 2 : 0);
    else if (kind == 2)
        decorationIcon(c, 4, active ? 2 : 0);
    else {
        // Tools: a spatula.
        c.push();
        c.rotate(-35);
        c.roundRect(-6, -6, 12, 52, 5);
        c.shade(wood, 3);
        c.roundRect(-18, -46, 36, 42, 8);
        c.shade(steel, 3);
        c.pop();
    }
}

ART_RECIPE(card) {
    bool locked = p.param("locked") == "1";
    double w = c.width(), h = c.height();
    c.roundRect(4, 8, w - 8, h - 10, 20);
    c.fill(hex(0x3a2418, 0.25));
    c.roundRect(3, 3, w - 6, h - 10, 20);
    c.shade(locked ? hex(0xcfc3b4) : hex(0xfff4e0), 3, 0.15);
    // This icon field is fixed in pixels, 14 to 126 across and 12 to 120 down. Its centre, (70,
    // 66), is where the lock below is placed, so the two must move together.
    c.roundRect(14, 12, 112, 108, 16);
    c.fill(locked ? hex(0xb5a898) : hex(0xf7dcb2));
    if (locked) {
        c.push();
        c.translate(70, 66);
        c.roundRect(-22, -6, 44, 36, 6);
        c.shade(hex(0x8a7e70), 3);
        cairo_new_path(c.cr());
        // From pi to 2 pi the arc passes over the top, because y grows downwards, and forms the
        // shackle.
        cairo_arc(c.cr(), 0, -6, 14, M_PI, 2 * M_PI);
        c.stroke(hex(0x8a7e70).outline(), 6);
        c.circle(0, 10, 5);
        c.fill(hex(0x3a2418));
        c.pop();
    }
}

ART_RECIPE(item_frame) {
    double w = c.width(), h = c.height();
    c.roundRect(3, 3, w - 6, h - 6, 18);
    c.shade(hex(0xfff9ee), 3.5, 0.2);
    c.roundRect(9, 9, w - 18, h - 18, 14);
    c.stroke(hex(0xf2c48a), 2);
}

ART_RECIPE(ribbon) {
    double w = c.width(), h = c.height();
    Rgb base = namedColor(p.param("color"));
    // The notched tails come first and reach 18 pixels in, while the band starts at 12, so it
    // hides their inner ends.
    c.polygon({{0, h * 0.2}, {18, h * 0.2}, {18, h * 0.9}, {0, h * 0.9}, {9, h * 0.55}});
    c.shade(base.darker(0.2), 2, 0);
    c.polygon({{w, h * 0.2}, {w - 18, h * 0.2}, {w - 18, h * 0.9}, {w, h * 0.9}, {w - 9, h * 0.55}});
    c.shade(base.darker(0.2), 2, 0);
    c.roundRect(12, 4, w - 24, h - 14, 10);
    c.shade(base, 3);
}

ART_RECIPE(star_slots) {
    double w = c.width(), h = c.height();
    c.roundRect(2, 2, w - 4, h - 4, (h - 4) / 2);
    c.fill(hex(0x3a2418, 0.2));
    for (int i = 0; i < 3; ++i) {
        // Centres lie 46.5 pixels apart whatever the width. With a radius of 17 the gap is 12.5,
        // and the row needs a width of at least 127.
        c.star(w / 2 + (i - 1) * 46.5, h / 2, 17, 7.5, 5);
        c.fill(hex(0x3a2418, 0.25));
    }
}

ART_RECIPE(star) {
    fitBox(c, 42, 42, 1);
    c.star(0, 1, 19, 8.5, 5);
    c.shade(gold, 2.5, 0.5);
}

ART_RECIPE(level_badge) {
    fitBox(c, 40, 44, 1);
    int level = int(p.number("level"));
    // Only level 1 is silver; any other value, including an absent one read as 0, gives gold.
    Rgb color = level == 1 ? hex(0xc0c8d0) : gold;
    c.polygon({{-10, 8}, {-16, 22}, {-6, 18}, {0, 22}, {6, 18}, {16, 22}, {10, 8}});
    c.shade(red, 2, 0);
    c.circle(0, -3, 15);
    c.shade(color, 2.5);
    c.star(0, -3, 8, 3.5, 5);
    c.fill(white);
}

ART_RECIPE(item_icon) {
    fitBox(c, 100, 100, 2);
    std::string kind = p.param("kind");
    // Absent numbers read as 0. Any kind other than the three words below is treated as a tool,
    // where id 0 is the mitt, every other id the timer, and the tier has no effect.
    int id = int(p.number("id")), tier = int(p.number("tier"));
    if (kind == "food")
        foodIcon(c, id, tier);
    else if (kind == "appliance")
        applianceIcon(c, id, tier);
    else if (kind == "decoration")
        decorationIcon(c, id, tier);
    else if (id == 0) {
        // Tool 0, no burning: an oven mitt with a shield.
        c.smoothShape({{-20, 36}, {-26, -6}, {-14, -34}, {8, -30}, {14, -8}, {30, -16}, {32, 0}, {20, 36}});
        c.shade(red, 3);
        c.roundRect(-24, 26, 48, 14, 5);
        c.shade(white, 2.5);
    } else {
        // Tool 1, automatic refill: a timer with circling arrows.
        c.circle(0, 4, 32);
        c.shade(blue, 3);
        c.circle(0, 4, 24);
        c.fill(cream);
        c.line(0, 4, 0, -12, ink, 4);
        c.line(0, 4, 12, 10, ink, 4);
        c.roundRect(-8, -38, 16, 10, 3);
        c.shade(blue, 2);
    }
}
