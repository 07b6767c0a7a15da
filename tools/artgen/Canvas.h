// The drawing surface of one picture and the reusable primitives of the game's look: outlined
// shapes with a soft top-to-bottom shading and a glossy highlight, drop shadows, glows, text.
// Recipes build a path with the path helpers, then paint it with shade() or fill().
#pragma once

#include "tools/artgen/Color.h"

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

namespace art {

struct Point {
    double x, y;
};

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() { return cr_; }
    cairo_surface_t* surface() { return surface_; }

    // Paths (replace the current path).
    void roundRect(double x, double y, double w, double h, double radius);
    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    void polygon(const std::vector<Point>& points);
    // A closed smooth curve through the points (Catmull-Rom), for organic shapes.
    void smoothShape(const std::vector<Point>& points);
    void star(double cx, double cy, double outer, double inner, int tips, double turnDegrees = -90);

    // Paint the current path and clear it.
    // The house style: gradient from a light to a darker shade of `base`, highlight, outline.
    void shade(const Rgb& base, double outlineWidth = 3, double gloss = 0.35);
    void fill(const Rgb& color);
    void stroke(const Rgb& color, double width);
    void fillStroke(const Rgb& color, const Rgb& line, double width);
    // Fill with a vertical gradient from `top` to `bottom` over the path's extent.
    void gradient(const Rgb& top, const Rgb& bottom);

    // Free-standing effects.
    void dropShadow(double cx, double cy, double rx, double ry, double alpha = 0.25);
    void glow(double cx, double cy, double radius, const Rgb& color);
    void line(double x0, double y0, double x1, double y1, const Rgb& color, double width);
    void text(const std::string& text, double cx, double cy, double size, const Rgb& color,
              const Rgb& outlineColor, double outlineWidth, bool bold = true,
              const char* family = "DejaVu Sans");

    // Save and restore the drawing state (transform, clip) around a block.
    void push() { cairo_save(cr_); }
    void pop() { cairo_restore(cr_); }
    void translate(double x, double y) { cairo_translate(cr_, x, y); }
    void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
    void rotate(double degrees);
    // Clip to the current path (kept), for textures drawn inside a shape.
    void clipToPath() { cairo_clip_preserve(cr_); }

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace art
