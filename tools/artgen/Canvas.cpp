/*
 * Draws shapes, effects and text with cairo onto an ARGB image that the canvas owns. A path helper
 * replaces the context's current path and a painting method then consumes it, so the helper has to
 * come first; the free-standing effects build their own path and discard whatever was there.
 * Transform, clip and path all live in the one context, so a transform or clip set outside a save
 * and restore stays in force for later drawing. Coordinates grow downwards.
 */
#include "tools/artgen/Canvas.h"

#include <cmath>
#include <stdexcept>

namespace art {
namespace {

// Replaces the whole source, including a gradient set before. The alpha is straight; cairo
// premultiplies it while painting.
void setColor(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Font matching silently falls back to a font without the script, which draws empty boxes into
// the picture; refusing the text makes the build fail instead.
void requireGlyphs(cairo_t* cr, const std::string& text, const char* family) {
    // Starting from null lets cairo allocate the array, which then has to go back through
    // cairo_glyph_free.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Uses the face and size now selected on the context, so text() must set both before the
    // check.
    cairo_status_t status =
        cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.c_str(), int(text.size()),
                                         &glyphs, &count, nullptr, nullptr, nullptr);
    bool missing = status != CAIRO_STATUS_SUCCESS;
    // Glyph index 0 is the font's "missing glyph" entry.
    for (int i = 0; i < count && !missing; ++i)
        missing = glyphs[i].index == 0;
    // Freed before the throw, which would otherwise leak it.
    cairo_glyph_free(glyphs);
    if (missing)
        throw std::runtime_error("the font '" + std::string(family) + "' has no glyph for some of \"" + text +
                                 "\"");
}

} // namespace

// The context is made from the surface, so surface_ must stay declared before cr_ in the class. A
// new image surface starts fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// Drops the canvas's own references. A pointer taken from surface() ends here unless its holder
// took a cairo reference.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::roundRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 100 by 20
    // box with radius 30 gets 10 and becomes a pill. Cairo joins the four arcs with straight sides
    // by itself.
    double r = std::min(radius, std::min(w, h) / 2);
    cairo_new_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    cairo_new_path(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // A scale of zero would put the context into an error state that blocks all later drawing,
    // hence the minimum.
    cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    // Restored before any painting, so a later stroke has an even width instead of one stretched
    // with the ellipse.
    cairo_restore(cr_);
    cairo_close_path(cr_);
}

void Canvas::polygon(const std::vector<Point>& points) {
    cairo_new_path(cr_);
    for (size_t i = 0; i < points.size(); ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr_, points[i].x, points[i].y);
    cairo_close_path(cr_);
}

// Turns each stretch between two points into a Bezier curve whose control points lie a sixth of
// the neighbours' distance away. For the square (0,0), (6,0), (6,6), (0,6) the first stretch gets
// the controls (1,-1) and (5,-1), so it bulges outwards. Fewer than three points leave an empty
// path.
void Canvas::smoothShape(const std::vector<Point>& p) {
    cairo_new_path(cr_);
    size_t n = p.size();
    if (n < 3)
        return;
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below zero at i = 0.
        const Point& p0 = p[(i + n - 1) % n];
        const Point& p1 = p[i];
        const Point& p2 = p[(i + 1) % n];
        const Point& p3 = p[(i + 2) % n];
        cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr_);
}

// Alternates outer and inner points: 5 tips give 10 points, 36 degrees apart. A turn of -90 puts
// the first tip at the top, as y grows downwards.
void Canvas::star(double cx, double cy, double outer, double inner, int tips, double turnDegrees) {
    std::vector<Point> points;
    for (int i = 0; i < tips * 2; ++i) {
        double angle = (turnDegrees + i * 180.0 / tips) * M_PI / 180;
        double r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    polygon(points);
}

void Canvas::shade(const Rgb& base, double outlineWidth, double gloss) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    // The highlight's clip consumes the path, so a copy is kept for the outline.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_pattern_t* fillPattern = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb top = base.lighter(0.28), bottom = base.darker(0.14);
    cairo_pattern_add_color_stop_rgba(fillPattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(fillPattern, 0.55, base.r, base.g, base.b, base.a);
    cairo_pattern_add_color_stop_rgba(fillPattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, fillPattern);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(fillPattern);
    // Shapes of 4 units or less in either direction go without a highlight.
    if (gloss > 0 && x1 - x0 > 4 && y1 - y0 > 4) {
        // Highlight: a soft white ellipse on the upper part, clipped to the shape.
        cairo_save(cr_);
        cairo_clip(cr_);
        double w = x1 - x0, h = y1 - y0;
        // The unit circle below becomes an ellipse relative to the shape: for a 100 by 50 shape at
        // the origin its centre is (42, 11) and its radii are 38 and 10.
        cairo_translate(cr_, x0 + w * 0.42, y0 + h * 0.22);
        cairo_scale(cr_, w * 0.38, h * 0.2);
        cairo_pattern_t* shine = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, gloss * base.a);
        cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
        cairo_set_source(cr_, shine);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr_);
        cairo_pattern_destroy(shine);
        cairo_restore(cr_);
        // The restore has lifted the clip and the scaling, so the copied path lands where it was
        // and the outline can extend past the shape's edge.
        cairo_new_path(cr_);
        cairo_append_path(cr_, path);
    }
    if (outlineWidth > 0) {
        setColor(cr_, base.outline());
        cairo_set_line_width(cr_, outlineWidth);
        cairo_stroke(cr_);
    }
    // Without an outline the path would still be there after the fill.
    cairo_new_path(cr_);
    cairo_path_destroy(path);
}

void Canvas::fill(const Rgb& color) {
    setColor(cr_, color);
    cairo_fill(cr_);
}

void Canvas::stroke(const Rgb& color, double width) {
    setColor(cr_, color);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// The line goes on last, so its inner half covers the edge of the fill.
void Canvas::fillStroke(const Rgb& color, const Rgb& line, double width) {
    setColor(cr_, color);
    cairo_fill_preserve(cr_);
    stroke(line, width);
}

void Canvas::gradient(const Rgb& top, const Rgb& bottom) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, pattern);
    cairo_fill(cr_);
    cairo_pattern_destroy(pattern);
}

// Fades in two steps: an alpha of 0.25 falls to 0.175 at 60 percent of the radius, then to nothing
// at the rim.
void Canvas::dropShadow(double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 0.15, 0.08, 0.03, alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 0.6, 0.15, 0.08, 0.03, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0.15, 0.08, 0.03, 0);
    cairo_set_source(cr_, pattern);
    cairo_new_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
}

void Canvas::glow(double cx, double cy, double radius, const Rgb& color) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, color.r, color.g, color.b, color.a);
    // The rim keeps the colour and loses just its alpha, so the hue does not shift while fading.
    cairo_pattern_add_color_stop_rgba(pattern, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr_, pattern);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr_);
    cairo_pattern_destroy(pattern);
}

void Canvas::line(double x0, double y0, double x1, double y1, const Rgb& color, double width) {
    cairo_new_path(cr_);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    stroke(color, width);
}

void Canvas::text(const std::string& text, double cx, double cy, double size, const Rgb& color,
                  const Rgb& outlineColor, double outlineWidth, bool bold, const char* family) {
    cairo_select_font_face(cr_, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    requireGlyphs(cr_, text, family);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    cairo_new_path(cr_);
    // Centres the visible ink, not the advance width. With width 40, bearing 2 and cx 100 the pen
    // starts at 78 and the ink spans 80 to 120. The baseline therefore shifts with the letters'
    // heights.
    cairo_move_to(cr_, cx - extents.width / 2 - extents.x_bearing,
                  cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr_, text.c_str());
    if (outlineWidth > 0) {
        setColor(cr_, outlineColor);
        // Doubled because the fill then covers the inner half: a width of 3 is stroked at 6 and
        // shows 3.
        cairo_set_line_width(cr_, outlineWidth * 2);
        cairo_stroke_preserve(cr_);
    }
    fill(color);
}

void Canvas::rotate(double degrees) {
    cairo_rotate(cr_, degrees * M_PI / 180);
}

} // namespace art
