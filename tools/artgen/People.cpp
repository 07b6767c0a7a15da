/*
 * Draws each person as flat vector shapes around one shared origin, the centre of the head, with y
 * growing downward: hair and hats lie at negative y and the legs near 300. The look tables supply
 * colours and style choices, and the drawing functions turn them into shapes, where each shape
 * call sets a path that the next shade, fill or stroke paints. Nothing is sorted by depth, so call
 * order is the layering, and moving a block changes what hides what. drawHead brings together back
 * hair, skull, face, front hair and accessories, while bust, body and ladle arm are separate
 * layers in matching coordinates.
 */
#include "tools/artgen/People.h"

#include "tools/artgen/Shapes.h"

#include <cmath>

namespace art {

using namespace palette;

// The table order is the character id, so inserting a row shifts every later person. No row sets
// the last two fields, so all nine have trousers and covered arms. The table is static, which
// keeps the returned reference valid after the call.
const Look& characterLook(int character) {
    // Mei (the hero), Uncle Bao, Nini, Feng, Jojo, Mr. Qian, Auntie Lan, Old Straw Hat, Big Hu.
    static const Look looks[9] = {
        {hex(0xf8d2b0), hex(0x6b3a1e), hex(0xffffff), Hair::Bun, Extra::ChefHat, Extra::Apron},
        {hex(0xe8b48c), hex(0x9a9a9a), hex(0xf2f2f2), Hair::Short, Extra::Mustache, Extra::Apron},
        {hex(0xf8d8bd), hex(0x2a1f2e), hex(0xe8503a), Hair::TwinTails, Extra::Bow, Extra::None},
        {hex(0xf0c19a), hex(0x3a2a20), hex(0x4c9a8a), Hair::Spiky, Extra::Glasses, Extra::None},
        {hex(0xfad6ba), hex(0xf2c14e), hex(0xf48fb1), Hair::Curls, Extra::Earrings, Extra::None},
        {hex(0xeec4a0), hex(0x4a4440), hex(0x7a5a3a), Hair::Neat, Extra::Mustache, Extra::Tie},
        {hex(0xf3c7a2), hex(0x3a2420), hex(0xd2452f), Hair::Bun, Extra::Earrings, Extra::None},
        {hex(0xd9a07a), hex(0xf2f2f2), hex(0x5a8ab0), Hair::StrawHat, Extra::Beard, Extra::None},
        {hex(0xd49a6e), hex(0x2a2220), hex(0x3a6fd0), Hair::Cap, Extra::None, Extra::None},
    };
    // Out-of-range ids give the nearest end of the table instead of failing: -1 yields row 0 and
    // 12 yields row 8. The upper bound must grow with the table.
    return looks[std::clamp(character, 0, 8)];
}

// Besides colours, a row decides costume details in drawBody: boots bring raincoat buttons, a bald
// head a waistcoat and a long skirt cardigan buttons. Changing one of those fields therefore
// changes the clothes too.
const Look& customerLook(int look) {
    // Fisherman, schoolgirl, old man, office lady, surfer boy, grandmother.
    static const Look looks[6] = {
        {hex(0xd9a07a), hex(0x4a3020), hex(0xf7c52a), Hair::Cap, Extra::Beard, Extra::None, Legs::Boots},
        {hex(0xf8d8bd), hex(0x2a1f2e), hex(0x3a6fd0), Hair::TwinTails, Extra::Bow, Extra::Tie, Legs::Skirt},
        {hex(0xeec09c), hex(0xeeeeee), hex(0x9a6a44), Hair::Bald, Extra::Mustache, Extra::Glasses},
        {hex(0xf6cfb0), hex(0x5a3424), hex(0x5a6b8a), Hair::Short, Extra::Earrings, Extra::None, Legs::Skirt},
        {hex(0xc98f62), hex(0xf2c14e), hex(0xf58a2a), Hair::Spiky, Extra::None, Extra::None, Legs::Shorts,
         true},
        {hex(0xf3c7a2), hex(0xc9c4c0), hex(0x9b6bd6), Hair::Bun, Extra::Glasses, Extra::None,
         Legs::LongSkirt},
    };
    return looks[std::clamp(look, 0, 5)];
}

namespace {

// Runs before the ears and skull, which then cover the inner part of these shapes. Styles that
// reach the default have nothing behind the head.
void hairBack(Canvas& c, const Look& look) {
    switch (look.hairStyle) {
    case Hair::Curls:
        for (int i = 0; i < 7; ++i) {
            // Seven curls spread from 9 to 171 degrees in steps of 27. The first sits near (81,
            // 25), the fourth at (0, 0) behind the skull and the last near (-81, 25), so mainly
            // the side curls show.
            double a = M_PI * (0.05 + i * 0.15);
            c.circle(std::cos(a) * 82, -std::sin(a) * 30 + 30, 30);
            c.shade(look.hair, 3, 0.2);
        }
        break;
    case Hair::TwinTails:
        for (int side : {-1, 1}) {
            c.ellipse(side * 92, 40, 26, 56);
            c.shade(look.hair, 3, 0.2);
        }
        break;
    case Hair::Ponytail:
        c.ellipse(70, 30, 24, 60);
        c.shade(look.hair, 3, 0.2);
        break;
    case Hair::Bun:
        // The bun spans y from -116 to -56 and the skull begins at -74, so the lower part is
        // hidden and the bun seems to sit on the crown.
        c.circle(0, -86, 30);
        c.shade(look.hair, 3, 0.2);
        break;
    default:
        break;
    }
}

// Runs after the face, so a fringe or brim lies over the forehead. Bun, Short, Curls, TwinTails
// and Ponytail share the default bangs and differ only in what hairBack adds.
void hairFront(Canvas& c, const Look& look) {
    cairo_t* cr = c.cr();
    switch (look.hairStyle) {
    case Hair::Bald:
        for (int side : {-1, 1}) {
            c.ellipse(side * 74, 8, 14, 26);
            c.shade(look.hair, 2.5, 0.2);
        }
        return;
    case Hair::Spiky:
        c.polygon({{-80, -10},
                   {-70, -70},
                   {-50, -60},
                   {-36, -96},
                   {-14, -70},
                   {6, -104},
                   {20, -72},
                   {44, -96},
                   {52, -62},
                   {76, -74},
                   {80, -10},
                   {50, -40},
                   {0, -48},
                   {-50, -40}});
        c.shade(look.hair, 3, 0.3);
        return;
    case Hair::Cap:
        cairo_new_path(cr);
        // With y pointing down, the arc from pi to 2 pi passes over the top, and closing it gives
        // the flat lower edge. The cap takes the outfit's colour; look.hair shows on such a head
        // only through a beard or mustache.
        cairo_arc(cr, 0, -20, 82, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        c.shade(look.outfit.darker(0.15), 3);
        // The peak runs from x = -10 to 110, 30 beyond the skull's edge, so the cap points to the
        // right.
        c.roundRect(-10, -34, 110, 18, 8);
        c.shade(look.outfit.darker(0.3), 3);
        return;
    case Hair::StrawHat:
        c.ellipse(0, -46, 128, 30);
        c.shade(hex(0xf2d27a), 3, 0.3);
        cairo_new_path(cr);
        cairo_arc(cr, 0, -50, 70, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        c.shade(hex(0xf2d27a), 3, 0.3);
        // The band covers y from -62 to -48, hiding the seam where the crown's flat edge meets the
        // brim at y = -50.
        c.roundRect(-70, -62, 140, 14, 4);
        c.shade(red, 2, 0);
        for (int side : {-1, 1}) {
            c.ellipse(side * 74, 14, 12, 22);
            c.shade(look.hair, 2.5, 0.2);
        }
        return;
    case Hair::Beret:
        c.ellipse(-8, -62, 92, 34);
        c.shade(look.outfit, 3);
        c.circle(-8, -96, 8);
        c.shade(look.outfit, 2);
        return;
    case Hair::Neat:
        cairo_new_path(cr);
        cairo_move_to(cr, -82, 0);
        cairo_curve_to(cr, -90, -100, 90, -100, 82, 0);
        cairo_curve_to(cr, 60, -46, -10, -60, -82, 0);
        cairo_close_path(cr);
        c.shade(look.hair, 3, 0.3);
        return;
    default:
        // Bangs over a rounded crown.
        cairo_new_path(cr);
        cairo_move_to(cr, -84, 10);
        // A curve stays well short of its control points: at its middle this one reaches (10 - 312
        // - 312 + 10) / 8 = -75.5, just above the skull's top at -74. Lowering the -104 values
        // would let skin show over the hair.
        cairo_curve_to(cr, -92, -104, 92, -104, 84, 10);
        cairo_curve_to(cr, 70, -30, 30, -44, 0, -38);
        cairo_curve_to(cr, -30, -44, -70, -30, -84, 10);
        cairo_close_path(cr);
        c.shade(look.hair, 3, 0.3);
        return;
    }
}

void eyes(Canvas& c, Mood mood) {
    for (int side : {-1, 1}) {
        double x = side * 30, y = 4;
        switch (mood) {
        case Mood::Happy:
            cairo_new_path(c.cr());
            // The upper part of a circle, so a happy eye is a closed, upward arch with no pupil.
            cairo_arc(c.cr(), x, y + 4, 11, M_PI * 1.15, M_PI * 1.85);
            c.stroke(ink, 5);
            break;
        case Mood::Surprised:
            c.circle(x, y, 13);
            c.fillStroke(white, ink, 3);
            c.circle(x, y, 6);
            c.fill(ink);
            break;
        default:
            c.ellipse(x, y, 9, 12);
            c.fill(ink);
            // The highlight is shifted by +3 in both eyes, not mirrored, so the light seems to
            // come from one side.
            c.circle(x + 3, y - 4, 3.5);
            c.fill(white);
            break;
        }
        // Brows tell the mood: angry brows fall toward the nose, worried ones rise.
        double inner = mood == Mood::Angry ? 8 : mood == Mood::Worried ? -8 : 0;
        double lift = mood == Mood::Surprised ? -10 : 0;
        double innerX = x - side * 13, outerX = x + side * 13;
        // Only the inner end moves with anger or worry. The outer end rests at y = -20; the inner
        // end drops to -12 when angry and rises to -28 when worried. Surprise raises both ends to
        // -30.
        c.line(outerX, y - 24 + lift, innerX, y - 24 + lift + inner, ink, 4.5);
    }
}

void mouth(Canvas& c, Mood mood) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    switch (mood) {
    case Mood::Happy:
        cairo_move_to(cr, -20, 34);
        cairo_curve_to(cr, -14, 58, 14, 58, 20, 34);
        cairo_close_path(cr);
        c.fillStroke(hex(0xc0392b), ink, 3);
        break;
    case Mood::Surprised:
        c.ellipse(0, 44, 9, 12);
        c.fillStroke(hex(0x8a2a20), ink, 3);
        break;
    case Mood::Worried:
        // The ends sit lower than the middle, 48 against about 40, which makes a frown. The calm
        // mouth reverses this, with ends at 40 and a middle at 46.
        cairo_move_to(cr, -14, 48);
        cairo_curve_to(cr, -6, 38, 6, 38, 14, 48);
        c.stroke(ink, 4);
        break;
    case Mood::Angry:
        cairo_move_to(cr, -16, 50);
        cairo_curve_to(cr, -8, 38, 8, 38, 16, 50);
        c.stroke(ink, 5);
        break;
    default:
        cairo_move_to(cr, -14, 40);
        cairo_curve_to(cr, -6, 48, 6, 48, 14, 40);
        c.stroke(ink, 4);
        break;
    }
}

} // namespace

// A blink replaces the whole of eyes(), brows included, while blush and mouth still follow the
// mood. drawHead never asks for a blink, so closed eyes need a direct call.
void drawFace(Canvas& c, Mood mood, bool blink) {
    for (int side : {-1, 1}) {
        c.ellipse(side * 48, 28, 14, 8);
        c.fill(hex(0xff8a80, mood == Mood::Angry || mood == Mood::Happy ? 0.7 : 0.4));
    }
    if (blink) {
        for (int side : {-1, 1}) {
            cairo_new_path(c.cr());
            // Going backwards from 0.85 pi to 0.15 pi passes through the bottom of the circle, so
            // the closed lid sags. A plain cairo_arc with these angles would take the long way
            // over the top.
            cairo_arc_negative(c.cr(), side * 30, 0, 11, M_PI * 0.85, M_PI * 0.15);
            c.stroke(ink, 4.5);
        }
    } else {
        eyes(c, mood);
    }
    mouth(c, mood);
}

// The sweat drop and anger mark belong to this function, not to drawFace, so a head drawn without
// its face lacks them and so does a face drawn alone.
void drawHead(Canvas& c, const Look& look, Mood mood, bool withFace) {
    hairBack(c, look);
    for (int side : {-1, 1}) {
        // The ears are centred on the skull's edge and must come first, so that the skull covers
        // their inner halves.
        c.ellipse(side * 80, 10, 13, 18);
        c.shade(look.skin, 3, 0);
    }
    c.ellipse(0, 4, 80, 78);
    c.shade(look.skin, 3, 0.2);
    if (withFace)
        drawFace(c, mood);
    if (withFace && mood == Mood::Worried)
        c.ellipse(62, -30, 6, 10), c.shade(hex(0x9fdcff), 2, 0.6); // a drop of sweat
    if (withFace && mood == Mood::Angry) {
        c.push();
        c.translate(60, -60);
        for (int i = 0; i < 4; ++i) {
            // Each bar has its own push and pop, so the angles 45, 135, 225 and 315 do not add up.
            // The bars start 4 units from the centre, leaving a gap in the cross.
            c.push();
            c.rotate(i * 90 + 45);
            c.roundRect(4, -3, 12, 6, 3);
            c.fill(red);
            c.pop();
        }
        c.pop();
    }
    hairFront(c, look);
    // Both slots are treated alike, so an accessory works in either one; the second is painted
    // over the first. Tie and Apron fall to the default because drawBust and drawBody paint them.
    for (Extra extra : {look.extra, look.extra2}) {
        switch (extra) {
        case Extra::ChefHat:
            c.circle(-36, -118, 26);
            c.shade(white, 3, 0.2);
            c.circle(36, -118, 26);
            c.shade(white, 3, 0.2);
            c.circle(0, -130, 32);
            c.shade(white, 3, 0.2);
            // Painted last so that the band covers the lower edges of the three puffs.
            c.roundRect(-50, -104, 100, 34, 8);
            c.shade(white, 3);
            break;
        case Extra::Glasses:
            for (int side : {-1, 1}) {
                c.circle(side * 30, 4, 19);
                c.stroke(hex(0x5a3a20), 4);
            }
            // The lenses have radius 19 around x = -30 and 30, so their inner edges lie at -11 and
            // 11, exactly where the bridge ends. Moving the eyes means moving both.
            c.line(-11, 2, 11, 2, hex(0x5a3a20), 4);
            break;
        case Extra::Beard:
            cairo_new_path(c.cr());
            cairo_move_to(c.cr(), -70, 20);
            // The beard is a crescent: its outer edge hangs to y = 87.5, below the chin at 82, and
            // its inner edge passes at y = 50, just under a calm mouth.
            cairo_curve_to(c.cr(), -60, 110, 60, 110, 70, 20);
            cairo_curve_to(c.cr(), 40, 60, -40, 60, -70, 20);
            cairo_close_path(c.cr());
            c.shade(look.hair, 3, 0.2);
            break;
        case Extra::Mustache:
            for (int side : {-1, 1}) {
                c.ellipse(side * 14, 30, 16, 7);
                c.shade(look.hair.darker(0.1), 2, 0);
            }
            break;
        case Extra::Earrings:
            for (int side : {-1, 1}) {
                c.circle(side * 82, 34, 7);
                c.shade(gold, 2);
            }
            break;
        case Extra::Bow:
            c.push();
            c.translate(54, -66);
            c.polygon({{0, 0}, {-26, -16}, {-26, 16}});
            c.shade(red, 2.5);
            c.polygon({{0, 0}, {26, -16}, {26, 16}});
            c.shade(red, 2.5);
            c.circle(0, 0, 7);
            c.shade(red, 2);
            c.pop();
            break;
        default:
            break;
        }
    }
}

// The neck begins at y = 60, above the chin at 82, so the head has to be painted after the bust to
// hide its top. With an apron, depth must exceed 120, since the apron's height is depth - 120; a
// tie reaches y = 176 whatever the depth.
void drawBust(Canvas& c, const Look& look, double depth) {
    c.roundRect(-22, 60, 44, 40, 10);
    c.shade(look.skin, 3, 0);
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, -130, depth);
    cairo_curve_to(cr, -130, 110, -80, 90, 0, 90);
    cairo_curve_to(cr, 80, 90, 130, 110, 130, depth);
    cairo_close_path(cr);
    c.shade(look.outfit, 3, 0.2);
    if (look.extra2 == Extra::Apron || look.extra == Extra::Apron) {
        c.roundRect(-60, 120, 120, depth - 120, 16);
        c.shade(hex(0xf58a2a), 3);
    }
    if (look.extra == Extra::Tie || look.extra2 == Extra::Tie) {
        c.polygon({{-10, 94}, {10, 94}, {14, 160}, {0, 176}, {-14, 160}});
        c.shade(red, 2.5);
    }
    // The collar comes after the tie here and covers its knot. drawBody uses the opposite order
    // and lays the tie over the collar.
    c.polygon({{-30, 90}, {0, 120}, {30, 90}});
    c.shade(look.outfit.lighter(0.3), 2.5);
}

// The sleeve has the same size as an arm in drawBody, so it can take the place of the one left out
// by rightArm = false, whose shoulder is at (80, 120). It is always in the outfit's colour, as
// bareArms is not consulted.
void drawArmWithLadle(Canvas& c, const Look& look) {
    c.push();
    c.rotate(-8);
    c.roundRect(-18, 0, 36, 110, 16);
    c.shade(look.outfit.darker(0.05), 3);
    // The ladle hangs from the hand: a wooden handle down to a deep steel cup seen from the side.
    c.line(6, 96, 30, 148, hex(0x8a5230), 6);
    cairo_new_path(c.cr());
    cairo_save(c.cr());
    cairo_translate(c.cr(), 32, 150);
    cairo_scale(c.cr(), 1, 0.8);
    cairo_arc(c.cr(), 0, 0, 17, 0, M_PI);
    // Restoring here keeps the flattened path but drops the 0.8 scale, so the outline drawn by
    // shade is not squashed. The cup's bottom ends at 150 + 17 * 0.8 = 163.6.
    cairo_restore(c.cr());
    cairo_close_path(c.cr());
    c.shade(steel, 2.5);
    c.ellipse(32, 150, 17, 4.5);
    c.fillStroke(steelDark, steelDark.darker(0.3), 1.5);
    // The hand is painted after the handle so that it appears to grip it.
    c.circle(0, 112, 17);
    c.shade(look.skin, 3, 0);
    c.pop();
}

// Layers go from legs to skirt or shorts, arms, torso and then clothing details, so each garment
// hides the ends of the parts beneath it.
void drawBody(Canvas& c, const Look& look, bool rightArm) {
    const Rgb trousers = look.outfit.mix(hex(0x3a3a5a), 0.7);
    const Rgb shoes = look.legs == Legs::Boots ? hex(0x2e5a3a) : hex(0x5a3a20);
    bool bareLegs = look.legs == Legs::Skirt || look.legs == Legs::Shorts;
    for (int side : {-1, 1}) {
        c.roundRect(side * 34 - 18, 230, 36, 90, 14);
        // Skin shows only under a short skirt or shorts. A long skirt leaves the legs in the
        // trouser colour, but its hem at 318 hides all except their last 2 units.
        c.shade(bareLegs ? look.skin : look.legs == Legs::Boots ? shoes : trousers, 3, 0.1);
        c.ellipse(side * 36, 324, 30, 14);
        c.shade(shoes, 3);
    }
    if (look.legs == Legs::Skirt || look.legs == Legs::LongSkirt) {
        double bottom = look.legs == Legs::Skirt ? 280 : 318;
        c.polygon({{-76, 224}, {76, 224}, {96, bottom}, {-96, bottom}});
        c.shade(look.legs == Legs::Skirt ? look.outfit.darker(0.25) : look.outfit.mix(hex(0x5a3a6a), 0.5), 3);
    } else if (look.legs == Legs::Shorts) {
        c.roundRect(-74, 224, 148, 52, 12);
        c.shade(hex(0x3a9be6), 3);
        for (int i = 0; i < 4; ++i)
            c.circle(-50 + i * 32, 250, 6), c.fill(white.alpha(0.8)); // flower print
    }
    const Rgb sleeve = look.bareArms ? look.skin : look.outfit.darker(0.05);
    for (int side : {-1, 1}) {
        // Positive x is the right side of the picture, and that is the arm rightArm controls.
        if (side > 0 && !rightArm)
            continue;
        c.push();
        // The shoulders lie on the torso's side edges at x = -80 and 80, so the torso painted
        // later covers the inner half of each sleeve's top.
        c.translate(side * 80, 120);
        c.rotate(side * -10);
        c.roundRect(-18, 0, 36, 110, 16);
        c.shade(sleeve, 3, 0.2);
        c.circle(0, 112, 16);
        c.shade(look.skin, 3, 0);
        c.pop();
    }
    // Trousers and boots start at y = 230 and the longer torso overlaps them by 20. For skirts and
    // shorts, which start at 224, it stops at 236 so that more of the garment shows.
    double torsoBottom = look.legs == Legs::Trousers || look.legs == Legs::Boots ? 250 : 236;
    c.roundRect(-80, 86, 160, torsoBottom - 86, 40);
    c.shade(look.outfit, 3, 0.2);
    c.polygon({{-26, 88}, {0, 118}, {26, 88}});
    c.shade(look.outfit.lighter(0.35), 2.5);
    if (look.legs == Legs::Boots) {
        // Raincoat buttons and pockets of the fisherman.
        for (int i = 0; i < 3; ++i)
            c.circle(0, 140 + i * 30, 5), c.fill(look.outfit.outline());
        for (int side : {-1, 1})
            c.roundRect(side * 44 - 18, 190, 36, 26, 5), c.stroke(look.outfit.outline(), 2.5);
    }
    // The test is on the hair style, not on the customer, so any new bald look also gets this
    // waistcoat.
    if (look.hairStyle == Hair::Bald) {
        // The old man's waistcoat.
        c.polygon({{-60, 100}, {-14, 100}, {0, 150}, {14, 100}, {60, 100}, {60, 240}, {-60, 240}});
        c.shade(hex(0x6b4a2a), 3, 0.1);
    }
    if (look.legs == Legs::LongSkirt) {
        // The grandmother's cardigan buttons.
        for (int i = 0; i < 3; ++i)
            c.circle(0, 136 + i * 28, 5), c.fill(white);
    }
    if (look.extra == Extra::Apron || look.extra2 == Extra::Apron) {
        c.roundRect(-60, 130, 120, 130, 18);
        c.shade(hex(0xf58a2a), 3);
        c.roundRect(-30, 180, 60, 34, 8);
        c.stroke(hex(0xf58a2a).outline(), 2.5);
    }
    if (look.extra == Extra::Tie || look.extra2 == Extra::Tie) {
        c.polygon({{-10, 92}, {10, 92}, {14, 160}, {0, 176}, {-14, 160}});
        c.shade(red, 2.5);
    }
}

} // namespace art
