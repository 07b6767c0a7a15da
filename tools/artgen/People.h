// People of the game, drawn from a few parts: a look (skin, hair, clothes, one accessory) and a
// mood for the face. Story characters 0..8 and the six customer looks use the same parts, so
// portraits and customers share one style.
#pragma once

#include "tools/artgen/Canvas.h"

namespace art {

enum class Hair { Bun, Short, Spiky, Curls, Cap, TwinTails, Neat, Bald, Beret, Ponytail, StrawHat };
enum class Extra { None, ChefHat, Glasses, Beard, Earrings, Bow, Tie, Mustache, Apron };
// Expression ids of the story tables: 0 calm, 1 happy, 2 worried, 3 surprised; customers also angry.
// Below the waist.
enum class Legs { Trousers, Skirt, Shorts, LongSkirt, Boots };
enum class Mood { Calm = 0, Happy = 1, Worried = 2, Surprised = 3, Angry = 4 };

struct Look {
    Rgb skin, hair, outfit;
    Hair hairStyle;
    Extra extra, extra2;
    Legs legs = Legs::Trousers;
    bool bareArms = false;
};

const Look& characterLook(int character); // story characters 0..8
const Look& customerLook(int look);       // customer looks 0..5

// A head of radius 80 centred on the origin (hair, face, the mood's eyes, brows and mouth);
// without the face when `withFace` is false (the face then comes as a separate picture).
void drawHead(Canvas& c, const Look& look, Mood mood, bool withFace = true);
// The face alone (eyes, brows, mouth, blush) at a head's origin; `blink` closes the eyes.
void drawFace(Canvas& c, Mood mood, bool blink = false);
// Neck, shoulders and chest below a head at the origin, down to y = depth.
void drawBust(Canvas& c, const Look& look, double depth);
// A standing customer's body below a head at the origin: torso, arms, legs, feet at y = 330.
void drawBody(Canvas& c, const Look& look, bool rightArm = true);
// The right arm alone, shoulder at the origin, hanging down with a ladle in the hand.
void drawArmWithLadle(Canvas& c, const Look& look);

} // namespace art
