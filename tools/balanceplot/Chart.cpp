/*
 * Turns series of points into a cairo line plot. A chart only collects series and settings, which
 * must be complete before it is drawn. Drawing picks round ticks for both axes, builds from them a
 * scale from data values to pixels, and hands that scale to the axes, the bands and the lines in
 * turn, later paint covering earlier. The figure owns the picture and its cairo context, and
 * passes the finished pixels to the palette PNG writer.
 */
#include "tools/balanceplot/Chart.h"

#include "tools/balanceplot/PalettePng.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace balance_plot {
namespace {

// Margins of the plot inside a chart's area: tick numbers and the y label on the left, the
// legend on the right, the title on top, tick numbers and the x label below.
constexpr double kLeft = 100, kRight = 240, kRightBare = 30, kTop = 48, kBottom = 56;
// A band is the line's colour seen through: bands of several runs stay told apart where they overlap.
constexpr double kBandAlpha = 0.18;
constexpr double kTitleSize = 20, kLabelSize = 15, kTickSize = 13, kLegendSize = 15;
constexpr double kLineWidth = 2.5, kLegendSwatch = 36, kLegendRow = 26;
constexpr double kDash[] = {9, 6};
constexpr int kXSteps = 10, kYSteps = 6;
// The data's extremes stand a little inside the frame, not on it.
constexpr double kYPadding = 0.03, kXPadding = 0.01;
constexpr const char* kFont = "DejaVu Sans";
constexpr Rgb kInk = hex(0x262626), kGrid = hex(0xe0e0e0), kWhite = hex(0xffffff);

enum class Align { Left, Centre, Right };

void setColor(cairo_t* cr, const Rgb& c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Text whose vertical middle is at y.
void text(cairo_t* cr, const std::string& s, double x, double y, double size, Align align,
          bool bold = false) {
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    const double left = align == Align::Left     ? x
                        : align == Align::Centre ? x - e.x_advance / 2
                                                 : x - e.x_advance;
    // y_bearing runs from the baseline to the top of the ink, negative upwards: with -10 and a
    // height of 10 the baseline goes 5 below y.
    cairo_move_to(cr, left, y - (e.y_bearing + e.height / 2));
    cairo_show_text(cr, s.c_str());
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

std::vector<double> tickValues(const Ticks& t) {
    std::vector<double> values;
    // Repeated adding gathers rounding error; without the slack of a millionth of a step the last
    // tick could be lost. The step must be above 0 or the loop would not end.
    for (double v = t.low; v <= t.high + t.step * 1e-6; v += t.step)
        values.push_back(std::abs(v) < t.step * 1e-9 ? 0 : v);
    return values;
}

} // namespace

Rgb seriesColor(size_t index) {
    static const Rgb colors[] = {hex(0x2ca02c), hex(0x1f77b4), hex(0xd62728),
                                 hex(0xff7f0e), hex(0x9467bd), hex(0x8c564b)};
    return colors[index % std::size(colors)];
}

// The raw step is rounded to 1, 2, 5 or 10 times its power of ten, and the ends move outwards to
// multiples of it. For 0 to 4300 in 6 steps the raw step is about 717, which becomes 1000, and the
// ticks run from 0 to 5000.
Ticks niceTicks(double min, double max, int count) {
    if (max < min)
        std::swap(min, max);
    double range = max - min;
    // Equal ends would lead to log10(0) below, so the value's own size, at least 1, serves as the
    // range.
    if (range <= 0)
        range = std::max(std::abs(max), 1.0);
    const double raw = range / std::max(count, 1);
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    const double step = (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * magnitude;
    const double low = std::floor(min / step) * step;
    double high = std::ceil(max / step) * step;
    // Both ends can be the same multiple of the step: 0 and 0 in 6 steps give a step of 0.2 and an
    // axis from 0 to 0.2.
    if (high <= low)
        high = low + step;
    return {low, high, step};
}

std::string formatNumber(double value) {
    char buffer[64];
    const double whole = std::round(value);
    if (std::abs(value - whole) > 1e-9) {
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }
    // Grouped without the sign, which would count as a digit and turn -123 into -,123.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::abs(whole));
    std::string digits = buffer, grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when the digits left, this one included, are a multiple of three: in
        // 1234567 before the 2 and the 5.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return (whole < 0 ? "-" : "") + grouped;
}

Chart::Chart(std::string title, std::string xLabel, std::string yLabel)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

void Chart::addSeries(Series series) {
    series_.push_back(std::move(series));
}

// draw() takes the shown range as it is, without padding. The axes are not clipped, so a tick
// outside that range would land beyond the frame.
void Chart::setYTicks(Ticks ticks, double shownLow, double shownHigh) {
    fixedY_ = ticks;
    shownYLow_ = shownLow;
    shownYHigh_ = shownHigh;
}

Ticks Chart::xTicks() const {
    double low = 1, high = 1;
    bool any = false;
    for (const Series& s : series_)
        for (const Point& p : s.points) {
            low = any ? std::min(low, p.x) : p.x;
            high = any ? std::max(high, p.x) : p.x;
            any = true;
        }
    Ticks t = niceTicks(low, high, kXSteps);
    // Only the step is raised, the ends stay: a single day 1 gives an axis from 1 to 1.1 with one
    // tick.
    t.step = std::max(t.step, 1.0); // days are whole
    return t;
}

// Fitted to the data, always with 0 in view so that sizes compare by eye.
Ticks Chart::yTicks() const {
    if (fixedY_)
        return *fixedY_;
    double low = 0, high = 0;
    for (const Series& s : series_) {
        for (const Point& p : s.points) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        for (double v : s.bandLow)
            low = std::min(low, v);
        for (double v : s.bandHigh)
            high = std::max(high, v);
    }
    Ticks t = niceTicks(low, high, kYSteps);
    // The ends stay as fitted here too: a highest log value of 3.3 gives ticks at 0, 1, 2 and 3
    // under a top of 3.5.
    if (wholeY_ || logY_)
        t.step = std::max(t.step, 1.0);
    return t;
}

void Chart::draw(cairo_t* cr, const Box& area) const {
    const double right = legend_ || legendRoom_ ? kRight : kRightBare;
    const Box plot{area.x + kLeft, area.y + kTop, area.width - kLeft - right, area.height - kTop - kBottom};
    const Ticks x = xTicks(), y = yTicks();
    const double yPad = (y.high - y.low) * kYPadding;
    const Scale scale{plot, x.low, x.high + (x.high - x.low) * kXPadding, fixedY_ ? shownYLow_ : y.low - yPad,
                      fixedY_ ? shownYHigh_ : y.high + yPad};
    cairo_save(cr);
    // The axes come before the data, so that lines cover the grid, and before the clip, which
    // would cut off the tick numbers.
    drawAxes(cr, scale, x, y);
    cairo_rectangle(cr, plot.x, plot.y, plot.width, plot.height);
    cairo_clip(cr);
    for (const Series& s : series_) // every band under every line
        drawBand(cr, scale, s);
    for (const Series& s : series_)
        drawLine(cr, scale, s);
    // The legend and the title lie outside the plot, where the clip would hide them.
    cairo_reset_clip(cr);
    if (legend_)
        drawLegend(cr, {plot.x + plot.width + 18, plot.y, kRight - 24, plot.height});
    setColor(cr, kInk);
    text(cr, title_, plot.x + plot.width / 2, area.y + kTop / 2, kTitleSize, Align::Centre, true);
    cairo_restore(cr);
}

void Chart::drawAxes(cairo_t* cr, const Scale& s, const Ticks& x, const Ticks& y) const {
    const Box& p = s.plot;
    cairo_set_line_width(cr, 1);
    for (double v : tickValues(y)) {
        // A line one pixel wide is sharp when centred on a pixel row; on a whole coordinate it
        // would blur over two.
        const double at = std::round(s.y(v)) + 0.5;
        setColor(cr, kGrid);
        line(cr, p.x, at, p.x + p.width, at);
        setColor(cr, kInk);
        line(cr, p.x - 6, at, p.x, at);
        text(cr, formatNumber(logY_ ? std::pow(10.0, v) : v), p.x - 10, at, kTickSize, Align::Right);
    }
    for (double v : tickValues(x)) {
        const double at = std::round(s.x(v)) + 0.5;
        setColor(cr, kGrid);
        line(cr, at, p.y, at, p.y + p.height);
        setColor(cr, kInk);
        line(cr, at, p.y + p.height, at, p.y + p.height + 6);
        text(cr, formatNumber(v), at, p.y + p.height + 17, kTickSize, Align::Centre);
    }
    setColor(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_rectangle(cr, p.x, p.y, p.width, p.height);
    cairo_stroke(cr);
    text(cr, xLabel_, p.x + p.width / 2, p.y + p.height + 40, kLabelSize, Align::Centre);
    cairo_save(cr);
    // With the origin moved to the label's middle before the turn, the text is centred at 0, 0 and
    // reads upwards.
    cairo_translate(cr, p.x - kLeft + 18, p.y + p.height / 2);
    cairo_rotate(cr, -M_PI / 2);
    text(cr, yLabel_, 0, 0, kLabelSize, Align::Centre);
    cairo_restore(cr);
}

void Chart::drawLine(cairo_t* cr, const Scale& s, const Series& series) const {
    if (series.points.empty())
        return;
    cairo_new_path(cr);
    cairo_move_to(cr, s.x(series.points[0].x), s.y(series.points[0].y));
    for (size_t i = 1; i < series.points.size(); ++i) {
        const Point& p = series.points[i];
        // The old value is carried to the new x before the jump: (3, 1) reaches (4, 2) by way of
        // (4, 1).
        if (series.steps)
            cairo_line_to(cr, s.x(p.x), s.y(series.points[i - 1].y));
        cairo_line_to(cr, s.x(p.x), s.y(p.y));
    }
    // The segment has almost no length; the round caps set below give the dot its size.
    if (series.points.size() == 1) // a lone day still shows, as a dot
        cairo_rel_line_to(cr, 0.01, 0);
    setColor(cr, series.color);
    cairo_set_line_width(cr, kLineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_dash(cr, kDash, series.dashed ? 2 : 0, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Chart::drawBand(cairo_t* cr, const Scale& s, const Series& series) const {
    // The lists are matched by index, so the shortest decides. A series without a band gives 0,
    // and a single day has no area to fill.
    const size_t n = std::min({series.points.size(), series.bandLow.size(), series.bandHigh.size()});
    if (n < 2)
        return;
    cairo_new_path(cr);
    for (size_t i = 0; i < n; ++i)
        cairo_line_to(cr, s.x(series.points[i].x), s.y(series.bandHigh[i]));
    // Back along the lower edge, last day first, so that the outline encloses the band.
    for (size_t i = n; i-- > 0;)
        cairo_line_to(cr, s.x(series.points[i].x), s.y(series.bandLow[i]));
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, series.color.r, series.color.g, series.color.b, kBandAlpha);
    cairo_fill(cr);
}

void Chart::drawLegend(cairo_t* cr, const Box& area) const {
    double y = area.y + kLegendRow / 2;
    auto entry = [&](const Rgb& colour, bool dashed, const std::string& label) {
        setColor(cr, colour);
        cairo_set_line_width(cr, kLineWidth + 1);
        cairo_set_dash(cr, kDash, dashed ? 2 : 0, 0);
        line(cr, area.x, y, area.x + kLegendSwatch, y);
        cairo_set_dash(cr, nullptr, 0, 0);
        setColor(cr, kInk);
        text(cr, label, area.x + kLegendSwatch + 8, y, kLegendSize, Align::Left);
        y += kLegendRow;
    };
    bool anyDashed = false;
    for (const Series& s : series_) {
        anyDashed |= s.dashed;
        if (!dashedMeaning_.empty() && s.dashed)
            continue; // its solid twin names it
        entry(s.color, s.dashed, s.label);
    }
    // In ink, since this one row stands for the dashed lines of all colours.
    if (!dashedMeaning_.empty() && anyDashed)
        entry(kInk, true, dashedMeaning_);
}

// cairo goes first: its cached fonts still hold fontconfig objects, which FcFini then frees.
void releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

// The class declares the surface before the context, so it exists when cairo_create needs it. A
// new RGB24 surface is black until painted.
Figure::Figure(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      cr_(cairo_create(surface_)) {
    setColor(cr_, kWhite);
    cairo_paint(cr_);
}

Figure::~Figure() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Figure::writePng(const std::string& path) {
    // Pending drawing has to reach the memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    writePalettePng(path, cairo_image_surface_get_data(surface_), width_, height_,
                    cairo_image_surface_get_stride(surface_));
}

} // namespace balance_plot
