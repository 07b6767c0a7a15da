// Recipes of people: the story portraits of characters 0..8 with their expressions.
#include "tools/artgen/People.h"
#include "tools/artgen/RecipeBook.h"
#include "tools/artgen/Shapes.h"

#include <algorithm>

using namespace art;

ART_RECIPE(portrait) {
    int who = int(p.number("who")), expression = int(p.number("expression"));
    const Look& look = characterLook(who);
    double w = c.width(), h = c.height();
    // Bust: the head sits in the upper part, the shoulders reach the bottom edge.
    double s = 1.12 * std::min(w / 300.0, h / 420.0);
    c.translate(w / 2, std::max(h * 0.45, 182 * s));
    c.scale(s, s);
    drawBust(c, look, h / s * 0.58);
    drawHead(c, look, Mood(expression));
}
