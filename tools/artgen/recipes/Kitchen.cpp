// Recipes of the kitchen stations and the food on them.
#include "tools/artgen/RecipeBook.h"
#include "tools/artgen/Shapes.h"

#include <cmath>

using namespace art;
using namespace art::palette;

namespace {

// The cast drops any fraction. Several recipes branch on the result with 0 as the plain look and 1
// and 2 as richer ones, and topping_pile uses it to index a table of three colours, so values
// there have to stay in 0..2.
int tierOf(const PictureEntry& p) {
    return int(p.number("tier"));
}

// The centre of the bowl opening in the 115 x 101 bowl picture; toppings sit on it.
void bowlFrame(Canvas& c) {
    // rice_bowl, bowl_rice and bowl_topping all start with this frame and then shift down by 8, so
    // the bowl, the rice and the topping line up when stacked. Changing the frame or the shift in
    // just one of them would move that layer off the others.
    fitBox(c, 100, 88, 1);
}

// Each topping has its own part of the rice, so that a bowl shows all of them: pineapple at the
// back left, radish at the back right, green pepper or squid (never both) at the front.
void toppingOnRice(Canvas& c, const std::string& food) {
    // The push and pop keep the shift and the squash of one topping from leaking into whatever the
    // caller draws next.
    c.push();
    // The two back toppings share one size and height and differ only in side, x = -16 or 16. Any
    // other name goes to the front place, which is larger and lower.
    if (food == "BoLuo" || food == "LuoBo") {
        c.translate(food == "BoLuo" ? -16 : 16, -19);
        c.scale(0.46, 0.34);
    } else {
        c.translate(0, -7);
        c.scale(0.58, 0.4);
    }
    // Squid is the fall-through, so a name that matches none of the three tests is drawn as squid.
    if (food == "BoLuo")
        pineapplePieces(c, 5);
    else if (food == "LuoBo")
        radishPieces(c, 5);
    else if (food == "QingJaio")
        pepperPieces(c, 5);
    else
        squidPieces(c, 5);
    c.pop();
}

// Gruel toppings in the serving pot: "Px" crab, "Yy" squid, "Sb" scallop, "Lb" radish.
void gruelTopping(Canvas& c, const std::string& food, bool cooked) {
    c.push();
    // This branch is reached from pot_cooked only, since pot_topping draws its crab in a frame of
    // its own and returns first.
    if (food == "Px") {
        c.translate(0, -20);
        crab(c, 0.5);
    } else if (food == "Yy") {
        c.translate(-14, -20);
        c.scale(0.5, 0.36);
        squidPieces(c, 4);
    } else if (food == "Sb") {
        c.translate(14, -20);
        scallop(c, 0.42);
    } else {
        c.translate(0, -10);
        c.scale(0.55, 0.38);
        radishPieces(c, 5);
    }
    c.pop();
    // The garnish comes after the pop, so its positions are in the pot's own coordinates and stay
    // the same whichever topping was placed, and it lies over the topping.
    if (cooked) {
        c.ellipse(-18, -26, 5, 2.5);
        c.fill(hex(0x4caf30)); // scallion on top
        c.ellipse(16, -30, 4, 2);
        c.fill(hex(0x4caf30));
        steam(c, 0, -44, 18);
    }
}

} // namespace

ART_RECIPE(assembly_plate) {
    fitBox(c, 150, 100);
    plate(c, 72, 40, hex(0x7ec8e3));
    c.ellipse(0, -2, 50, 26);
    c.stroke(hex(0x7ec8e3).alpha(0.6), 2);
}

ART_RECIPE(rice_cooker) {
    fitBox(c, 100, 100);
    riceCooker(c, tierOf(p));
}

ART_RECIPE(cooker_rice) {
    fitBox(c, 100, 100);
    int count = int(p.number("count"));
    c.ellipse(0, -16, 34, 11);
    c.fill(hex(0x7f8a93));
    // The cooker's opening fills up with rice as servings remain.
    double fill = count / 5.0;
    // The last size runs from 4 with no servings to 18 with five; a count of 3 gives fill 0.6 and
    // 4 + 8.4 = 12.4. An empty cooker therefore still shows a thin layer. Dividing by 5.0 matters,
    // because an integer division would leave the value at 4 until the count reached 5.
    riceMound(c, 0, -10, 30, 4 + 14 * fill, tierOf(p));
    // Steam starts at three servings with size 21 and reaches 27 at five.
    if (count >= 3)
        steam(c, 0, -30, 12 + count * 3);
}

ART_RECIPE(topping_pile) {
    fitBox(c, 110, 90);
    int food = int(p.number("food")), tier = tierOf(p);
    const Rgb trays[] = {hex(0xc8844a), hex(0x6fb7d8), hex(0xe0b04a)};
    c.dropShadow(0, 30, 50, 8);
    c.roundRect(-50, -8, 100, 42, 14);
    c.shade(trays[tier], 3);
    c.roundRect(-42, -14, 84, 30, 10);
    c.fill(trays[tier].darker(0.3));
    // The food is drawn in a flattened frame so that it seems to lie in the tray. The tray itself
    // is already finished and keeps its proportions.
    c.push();
    c.translate(0, -6);
    c.scale(0.95, 0.7);
    // Tiers 0, 1 and 2 give 5, 7 and 9 pieces. Crab and scallop ignore this count and add a
    // second, smaller animal from tier 1 instead.
    int count = 5 + tier * 2;
    if (food == 1)
        pineapplePieces(c, count);
    else if (food == 2)
        radishPieces(c, count);
    else if (food == 3)
        pepperPieces(c, count);
    else if (food == 6)
        squidPieces(c, count);
    else if (food == 5) {
        crab(c, 0.7);
        if (tier >= 1) {
            c.translate(30, 6);
            crab(c, 0.45);
        }
    } else {
        // Food codes other than 1, 2, 3, 5 and 6 all end up here as scallop.
        scallop(c, 0.7);
        if (tier >= 1) {
            c.translate(-32, 8);
            scallop(c, 0.5);
        }
    }
    c.pop();
    // The sparkle waits for the pop so that it isn't flattened along with the food.
    if (tier >= 2)
        sparkle(c, 40, -30, 7);
}

ART_RECIPE(rice_bowl) {
    bowlFrame(c);
    c.translate(0, 8);
    riceBowl(c, 0);
}

ART_RECIPE(bowl_rice) {
    bowlFrame(c);
    c.translate(0, 8);
    // Only the mound is drawn here; the bowl is a picture of its own from rice_bowl, so the rice
    // can change tier without it.
    riceMound(c, 0, -4, 40, 18, tierOf(p));
}

ART_RECIPE(bowl_topping) {
    bowlFrame(c);
    c.translate(0, 8);
    toppingOnRice(c, choice(p, "food", {"BoLuo", "LuoBo", "QingJaio", "YoYu"}));
}

ART_RECIPE(gruel_pot) {
    fitBox(c, 110, 104);
    c.translate(0, 6);
    c.dropShadow(0, 40, 50, 8);
    c.ellipse(0, 12, 50, 34);
    c.shade(hex(0x5d6b78), 3);
    c.ellipse(0, -8, 46, 16);
    c.shade(hex(0xfff1d0), 3, 0.5); // creamy gruel surface
    // The handles are 12 wide and centred on x = -49 and 49, so they straddle the pot's edge at
    // 50.
    for (int side : {-1, 1}) {
        c.roundRect(side * 49 - 6, -2, 12, 10, 4);
        c.shade(hex(0x3d4a55), 2);
    }
}

ART_RECIPE(gruel_part) {
    fitBox(c, 110, 104);
    // gruel_pot uses the same box but shifts by 6 and centres its surface at -8, which is -2 in
    // the box. This shift puts the origin on that same point, so the parts are placed relative to
    // the middle of the gruel. Moving the surface there means changing this value too.
    c.translate(0, -2);
    std::string part = choice(p, "part", {"Mogu", "Jiang", "Cong", "Yezi", "Shrimp"});
    if (part == "Mogu") {
        mushroom(c, -24, -10, 0.6);
        mushroom(c, -14, -4, 0.5);
    } else if (part == "Jiang") {
        // Ginger slivers heaped on the right of the pot.
        const Point spots[] = {{18, -14}, {28, -8}, {22, -2}, {34, -16}, {14, -4}, {30, 0}};
        // The bound has to match the number of entries in spots. Each sliver gets its own push and
        // pop, otherwise the shifts and turns would add up from one to the next.
        for (int i = 0; i < 6; ++i) {
            c.push();
            c.translate(spots[i].x, spots[i].y);
            c.rotate(i * 33.0);
            c.roundRect(-6, -3, 12, 6, 2.5);
            c.shade(hex(0xf2d27a), 1.5);
            c.pop();
        }
    } else if (part == "Cong") {
        // Chopped scallion rings scattered over the middle.
        const Point spots[] = {{-8, -6},  {0, -12}, {6, -4},   {-14, -14},
                               {12, -12}, {-2, 0},  {-20, -4}, {16, -2}};
        // Each ring is a green disc with a smaller pale disc on top, so the two have to be drawn
        // in this order.
        for (const Point& spot : spots) {
            c.circle(spot.x, spot.y, 4.2);
            c.shade(hex(0x5cc23a), 1.5, 0);
            c.circle(spot.x, spot.y, 1.8);
            c.fill(hex(0xd8f5b0));
        }
    } else if (part == "Yezi") {
        c.ellipse(28, -4, 9, 5);
        c.shade(white, 1.5);
        c.ellipse(-32, -2, 8, 4.5);
        c.shade(white, 1.5);
    } else {
        // Shrimp is the only part that looks at the tier: two shrimps at tier 0, a third from tier
        // 1, and a sparkle at tier 2.
        int tier = tierOf(p);
        shrimp(c, -6, -8, 0.7, 10);
        shrimp(c, 10, -10, 0.65, -40);
        if (tier >= 1)
            shrimp(c, 2, -2, 0.6, 60);
        if (tier >= 2)
            sparkle(c, 30, -20, 5);
    }
}

ART_RECIPE(serving_pot) {
    // The rim, the gruel, the cooked and burnt contents and the toppings other than crab repeat
    // this box and the shift by 10, which is what keeps the separate pot pictures aligned.
    fitBox(c, 110, 112);
    c.translate(0, 10);
    claypot(c, 0);
}

ART_RECIPE(serving_pot_rim) {
    fitBox(c, 110, 112);
    c.translate(0, 10);
    // The front lip of the pot, drawn over the food so that it sits inside.
    cairo_t* cr = c.cr();
    // Drops any path left over, since cairo_arc would otherwise join its start to the old end
    // point with a line.
    cairo_new_path(cr);
    // The scale turns unit circles into ellipses while the path is built. Restoring before the
    // shading keeps the path but not the scale, so the outline isn't stretched to 40 by 12.
    cairo_save(cr);
    cairo_translate(cr, 0, -16);
    cairo_scale(cr, 40, 12);
    // With y pointing down, the angles from 0 to M_PI pass through the lower half, which is the
    // side nearest the viewer. The second arc runs back along a smaller ellipse so that closing
    // the path leaves a band. It reaches from 32.8 to 40 sideways and so covers the edge of the
    // gruel, whose half width is 36.
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_arc_negative(cr, 0, 0, 0.82, M_PI, 0);
    cairo_restore(cr);
    cairo_close_path(cr);
    c.shade(hex(0xb0723f), 2.5, 0);
}

ART_RECIPE(pot_gruel) {
    fitBox(c, 110, 112);
    c.translate(0, 10);
    int tier = tierOf(p);
    c.ellipse(0, -16, 36, 10);
    c.shade(tier == 2 ? hex(0xfff0c0) : hex(0xfaf3e2), 1.5, 0.5);
    // Tiers 0, 1 and 2 give 3, 5 and 7 grains. The seventh sits at x = 30, still inside the
    // surface's half width of 36.
    for (int i = 0; i < 3 + tier * 2; ++i) {
        c.circle(-24 + i * 9, -15 + (i % 2) * 3, 1.8);
        c.fill(hex(0xe8dcc0));
    }
    if (tier >= 1) {
        c.ellipse(20, -18, 5, 2.5);
        c.fill(hex(0x4caf30));
    }
}

ART_RECIPE(pot_topping) {
    std::string food = choice(p, "food", {"Px", "Yy", "Sb", "Lb"});
    // Crab has a smaller box and is drawn without the pot's shift, so this picture doesn't line up
    // with the pot as the other three toppings do. The return keeps the second fitBox from being
    // applied on top of the first.
    if (food == "Px") {
        fitBox(c, 90, 72);
        crab(c, 0.9);
        return;
    }
    fitBox(c, 110, 112);
    c.translate(0, 10);
    gruelTopping(c, food, false);
}

ART_RECIPE(pot_cooked) {
    fitBox(c, 110, 112);
    c.translate(0, 10);
    // The surface has the place and size used in pot_gruel and the colour that recipe gives tier
    // 2, here whatever the tier.
    c.ellipse(0, -16, 36, 10);
    c.shade(hex(0xfff0c0), 1.5, 0.5);
    gruelTopping(c, choice(p, "food", {"Px", "Yy", "Sb", "Lb"}), true);
}

ART_RECIPE(pot_burnt) {
    fitBox(c, 110, 112);
    c.translate(0, 10);
    c.ellipse(0, -16, 36, 10);
    c.shade(hex(0x3a2a22), 1.5, 0.2);
    for (int i = 0; i < 4; ++i) {
        c.circle(-18 + i * 12, -18 + (i % 2) * 4, 5);
        c.fill(hex(0x1e1612));
    }
    c.glow(0, -40, 26, hex(0x555555, 0.6));
}

ART_RECIPE(bamboo_oven) {
    fitBox(c, 104, 104);
    bambooOven(c, tierOf(p));
}

ART_RECIPE(oven_food) {
    fitBox(c, 90, 60);
    // The state indexes the three tones below, so it has to be 0, 1 or 2.
    int state = int(p.number("state"));
    // 0 raw, 1 steamed, 2 burnt.
    const Rgb tones[] = {hex(0xfbf6ee), hex(0xfff0d0), hex(0x4a3426)};
    basket(c, 0, 10, 1.6, false);
    for (int i = -1; i <= 1; ++i) {
        c.push();
        c.translate(i * 18, -4);
        c.scale(0.75, 0.75);
        cairo_new_path(c.cr());
        c.ellipse(0, 0, 14, 10);
        c.shade(tones[state], 2, state == 2 ? 0.1 : 0.5);
        c.pop();
    }
    if (state == 1)
        steam(c, 0, -14, 14);
    if (state == 2)
        c.glow(0, -16, 22, hex(0x333333, 0.5));
}

ART_RECIPE(steamer_rack) {
    fitBox(c, 120, 110);
    c.dropShadow(0, 46, 56, 8);
    c.roundRect(-56, -30, 112, 80, 12);
    c.shade(woodLight, 3);
    for (int i = 0; i < 3; ++i)
        c.line(-50, -14 + i * 22, 50, -14 + i * 22, wood, 2);
    // The lid is drawn last because it overlaps the body: it ends at y = -28 while the body starts
    // at -30.
    c.roundRect(-52, -44, 104, 16, 6);
    c.shade(wood, 2.5);
}

ART_RECIPE(basket) {
    fitBox(c, 48, 40, 1);
    basket(c, 0, 4, 1.0, false);
}

ART_RECIPE(basket_food) {
    fitBox(c, 46, 32, 1);
    int tier = tierOf(p);
    dumpling(c, -10, 4, 0.7, tier);
    dumpling(c, 10, 4, 0.7, tier);
    // The third dumpling comes last so that it overlaps the two beside it; basket_served builds
    // its heap in the same order.
    if (tier >= 1)
        dumpling(c, 0, 0, 0.72, tier);
}

ART_RECIPE(bamboo_plate) {
    fitBox(c, 130, 90);
    plate(c, 62, 36, hex(0x5cb85c));
}

ART_RECIPE(basket_served) {
    fitBox(c, 62, 52, 1);
    int tier = tierOf(p);
    basket(c, 0, 12, 1.2, false);
    dumpling(c, -10, -2, 0.75, tier);
    dumpling(c, 10, -2, 0.75, tier);
    if (tier >= 1)
        dumpling(c, 0, -8, 0.78, tier);
}

ART_RECIPE(drinks_machine) {
    fitBox(c, 96, 104);
    drinksMachine(c, tierOf(p));
}

ART_RECIPE(cup_rack) {
    fitBox(c, 104, 104);
    c.dropShadow(0, 40, 50, 8);
    c.roundRect(-50, -10, 100, 50, 12);
    c.shade(hex(0x8fd3e8), 3);
    c.roundRect(-44, -2, 88, 10, 4);
    c.fill(hex(0x6ab8d0));
}

ART_RECIPE(cup_part) {
    // The five parts are layers of one cup, so the box and the scale below are set before the part
    // is chosen and apply to all of them alike.
    fitBox(c, 52, 66, 1);
    std::string part = choice(p, "part", {"base", "top", "drink", "mango", "ice"});
    c.scale(0.95, 0.98);
    if (part == "base") {
        cup(c, 0, false);
    } else if (part == "top") {
        c.ellipse(0, -30, 21, 5);
        c.stroke(white.alpha(0.9), 2.5);
        c.line(6, -44, 0, -24, hex(0xf05a5a), 4);
        c.line(-14, -20, -11, 20, white.alpha(0.5), 3);
    } else if (part == "drink") {
        int tier = tierOf(p);
        const Rgb drink = tier == 2 ? hex(0xff7aa8) : tier == 1 ? hex(0xffa53a) : hex(0xf4e3a0);
        // The drink narrows from 36 wide at the top to 29 at the bottom.
        c.polygon({{-18, -16}, {18, -16}, {14.5, 27}, {-14.5, 27}});
        c.shade(drink.alpha(0.95), 0, 0.4);
        // One to three bubbles climb to the right; tier 2 puts them at (-8, 18), (0, 12) and (8,
        // 6).
        for (int i = 0; i < tier + 1; ++i) {
            c.circle(-8 + i * 8, 18 - i * 6, 2.5);
            c.fill(white.alpha(0.6));
        }
    } else if (part == "mango") {
        mangoCube(c, -6, -20, 12);
        mangoCube(c, 7, -18, 11);
    } else {
        iceCube(c, -7, -8, 12);
        iceCube(c, 6, -2, 11);
    }
}

ART_RECIPE(drinks_plate) {
    fitBox(c, 96, 70);
    plate(c, 44, 28, hex(0xf7b928));
}

ART_RECIPE(leaf_mat) {
    fitBox(c, 68, 68);
    c.smoothShape({{-30, 14}, {-10, -22}, {28, -26}, {22, 6}, {-6, 26}});
    c.shade(hex(0x67b84a), 2.5);
    c.line(-24, 14, 22, -20, hex(0x3f8a2a), 2);
}

ART_RECIPE(drinks_plate_menu) {
    fitBox(c, 94, 100);
    c.translate(0, 22);
    plate(c, 42, 22, hex(0xf7b928));
}

ART_RECIPE(mango_board) {
    fitBox(c, 120, 104);
    c.dropShadow(0, 40, 56, 8);
    c.roundRect(-56, -36, 112, 76, 16);
    c.shade(woodLight, 3);
    c.circle(44, -24, 5);
    c.fill(wood.darker(0.3));
    // The grain lines stop at x = 34, short of the hole, whose left edge is at 39.
    for (int i = 0; i < 3; ++i)
        c.line(-46, -18 + i * 18, 34, -18 + i * 18, wood.alpha(0.5), 1.5);
}

ART_RECIPE(mango_piece) {
    fitBox(c, 44, 38, 1);
    int id = int(p.number("id"));
    // Ids 0 to 2 build on each other: two cubes, then a third, then a sparkle. Id 3 replaces the
    // cubes altogether.
    if (id == 3) {
        // A hedgehog-cut half, the richest look.
        c.ellipse(0, 0, 19, 15);
        c.shade(hex(0xffb21e), 2);
        // The comma keeps each cell and its fill in one loop body without braces; with a semicolon
        // the fill would run just once, after both loops. Cells of 8 by 6 at steps of 10 and 8
        // leave gaps of 2 that show the darker flesh as cuts.
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                c.roundRect(i * 10 - 4, j * 8 - 3, 8, 6, 2), c.fill(hex(0xffd05a));
    } else {
        mangoCube(c, -8, 2, 16);
        mangoCube(c, 8, -2, 15);
        if (id >= 1)
            mangoCube(c, 0, -10, 13);
        if (id >= 2)
            sparkle(c, 14, -12, 4);
    }
}

ART_RECIPE(ice_machine) {
    fitBox(c, 90, 100);
    iceMachine(c, tierOf(p));
}

ART_RECIPE(ice_box) {
    fitBox(c, 118, 96);
    c.dropShadow(0, 38, 54, 7);
    c.roundRect(-54, -20, 108, 56, 12);
    c.shade(hex(0x5fb7e8), 3);
    c.roundRect(-46, -32, 92, 22, 8);
    c.shade(hex(0xe8f8ff), 2.5, 0.7);
    // The cubes come after the box and its rim so that they lie on top, with every second one 3
    // lower.
    for (int i = 0; i < 4; ++i)
        iceCube(c, -30 + i * 18, -24 + (i % 2) * 3, 13);
}

ART_RECIPE(count_badge) {
    fitBox(c, 30, 34, 1);
    c.circle(0, 0, 14);
    c.shade(red, 2);
    // The parameter is drawn as text, without going through a number, so it appears exactly as the
    // picture's entry gives it.
    c.text(p.param("n"), 0, 0.5, 17, white, red.outline(), 1);
}

ART_RECIPE(dessert_kit) {
    fitBox(c, 100, 130);
    c.translate(0, 20);
    dessertKit(c, tierOf(p));
}

ART_RECIPE(dessert_kit_top) {
    // The box and shift repeat those of dessert_kit, so that the hood and the sign land on the kit
    // when this picture is laid over it.
    fitBox(c, 100, 130);
    c.translate(0, 20);
    int tier = tierOf(p);
    // The glass hood's reflections and the sign on top, drawn over the desserts.
    c.line(-36, -38, -28, -14, white.alpha(0.7), 3);
    c.line(-26, -40, -20, -26, white.alpha(0.5), 2);
    c.roundRect(-30, -68, 60, 20, 8);
    c.shade(tier == 2 ? gold : tier == 1 ? hex(0x8bd16a) : pink, 2.5);
    c.star(0, -58, 6, 2.5, 5);
    c.fill(white);
}

ART_RECIPE(dessert) {
    fitBox(c, 56, 50, 1);
    dessert(c, int(p.number("kind")), tierOf(p), 1.0);
}

ART_RECIPE(dessert_vessel) {
    fitBox(c, 110, 96);
    plate(c, 52, 32, hex(0xf48fb1));
}

ART_RECIPE(dessert_plate) {
    fitBox(c, 130, 92);
    plate(c, 62, 36, hex(0x9b6bd6));
}
