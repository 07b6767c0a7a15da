// Drawings shared by several recipes: each draws one recognisable thing in a 100 x 100 unit box
// centred on the current origin (call fitBox first), so that a station, its upgrade icon and its
// order picture all show the same object.
#pragma once

#include "tools/artgen/Canvas.h"

#include <string>

namespace art {

// Scales and centres the canvas so that a box of unitW x unitH fills the picture (keeping the
// aspect, with `margin` pixels free around it); the origin becomes the box centre.
void fitBox(Canvas& c, double unitW = 100, double unitH = 100, double margin = 2);

// Tiers 0, 1, 2 get richer: more trim, more gold, more sparkle.
void tierTrim(Canvas& c, int tier, double cx, double cy, double width);
void sparkle(Canvas& c, double cx, double cy, double size, const Rgb& color = hex(0xfffbe0));
void steam(Canvas& c, double cx, double cy, double height);

// Food pieces (unit box, centred).
void pineapplePieces(Canvas& c, int count);
void radishPieces(Canvas& c, int count);
void pepperPieces(Canvas& c, int count);
void squidPieces(Canvas& c, int count);
void crab(Canvas& c, double scale);
void scallop(Canvas& c, double scale);
void shrimp(Canvas& c, double cx, double cy, double scale, double turn);
void mushroom(Canvas& c, double cx, double cy, double scale);
void riceMound(Canvas& c, double cx, double cy, double rx, double ry, int tier);
void dumpling(Canvas& c, double cx, double cy, double scale, int tier);
void mangoCube(Canvas& c, double cx, double cy, double size);
void iceCube(Canvas& c, double cx, double cy, double size);
// Dessert kinds: 0 mango sago cup, 1 strawberry cake slice, 2 green tea jelly.
void dessert(Canvas& c, int kind, int tier, double scale);

// Vessels.
void riceBowl(Canvas& c, int tier);
void claypot(Canvas& c, int tier);
void plate(Canvas& c, double rx, double ry, const Rgb& rim);
void basket(Canvas& c, double cx, double cy, double scale, bool lid);
void cup(Canvas& c, int tier, bool withDrink);

// Appliances (unit box).
void riceCooker(Canvas& c, int tier);
void bambooOven(Canvas& c, int tier);
void drinksMachine(Canvas& c, int tier);
void iceMachine(Canvas& c, int tier);
void dessertKit(Canvas& c, int tier);

// Food ids 0..14 as one picture each (upgrade icons, refill signs).
void foodIcon(Canvas& c, int food, int tier);
// Kitchen appliance ids 0..7.
void applianceIcon(Canvas& c, int appliance, int tier);
// Decoration ids 0..7 as a small object.
void decorationIcon(Canvas& c, int decoration, int tier);

// Scenery: a cloud, a potted plant standing on y = by, a hanging paper lantern.
void cloud(Canvas& c, double cx, double cy, double s);
void plantPot(Canvas& c, double cx, double by, double s, const Rgb& pot);
void lantern(Canvas& c, double cx, double cy, double s, const Rgb& color);
// The dining room's striped wallpaper over (0, 0, w, h), and the wood panelling along its foot.
void stripedWall(Canvas& c, double w, double h, double period);
void wainscot(Canvas& c, double top, double w, double height);
// A coin seen from the front, radius r.
void coinFace(Canvas& c, double cx, double cy, double r);
// The restaurant's house at restaurant level 0 (shack), 1 (awning), 2 (two storeys, lanterns),
// in a 260 x 180 unit box centred on the origin.
void restaurantHouse(Canvas& c, int level, bool night);

} // namespace art
