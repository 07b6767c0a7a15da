// A line chart drawn with cairo: a title, axes with ticks and numbers, one line per series in
// its colour (solid or dashed, straight or in steps) and a legend beside the plot. A Figure is
// the picture one or more charts are drawn on.
//
//   Figure figure(1200, 600);
//   Chart chart("Money over days", "day", "money ($)");
//   chart.addSeries({"good", seriesColor(0), {{1, 120}, {2, 310}}});
//   chart.draw(figure.cr(), figure.whole());
//   figure.writePng("money.png");
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

namespace balance_plot {

struct Rgb {
    double r = 0, g = 0, b = 0;
};
// Whole 8-bit channels, so that the picture holds exactly this colour where a line is solid.
constexpr Rgb hex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// Colours of series 0, 1, 2, ...: distinct, and readable on white.
Rgb seriesColor(size_t index);

struct Point {
    double x = 0, y = 0;
};

struct Series {
    std::string label;
    Rgb color;
    std::vector<Point> points; // in the order of x
    bool dashed = false;
    bool steps = false; // each value holds until the next point's x
    // A band around the line (e.g. 10 to 90 % of several runs), at the points' x; empty for none.
    std::vector<double> bandLow, bandHigh;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Tick marks of an axis: low, low + step, ..., high.
struct Ticks {
    double low = 0, high = 1, step = 1;
};
// Round ticks (1, 2 or 5 times a power of ten) covering [min, max] in about `count` steps.
Ticks niceTicks(double min, double max, int count);
// 1234567 as "1,234,567"; fractions keep one decimal.
std::string formatNumber(double value);

class Chart {
public:
    Chart(std::string title, std::string xLabel, std::string yLabel);

    void addSeries(Series series);
    // Fixed y ticks instead of ones fitted to the data (drawn from `shownLow` to `shownHigh`).
    void setYTicks(Ticks ticks, double shownLow, double shownHigh);
    // The values are counts: no tick between two whole numbers.
    void setWholeY() { wholeY_ = true; }
    // Without a legend the plot takes the legend's room too (small charts beside one that has
    // it), unless `keepRoom` (a panel under one whose legend serves both, so their axes align).
    void hideLegend(bool keepRoom = false) {
        legend_ = false;
        legendRoom_ = keepRoom;
    }
    // Series of the same colour, solid and dashed, are one entry with a note on what dashed means.
    void setDashedMeaning(std::string meaning) { dashedMeaning_ = std::move(meaning); }
    // The y values are log10 of the amounts: ticks at whole powers of ten, labelled as amounts.
    void setLogY() { logY_ = true; }
    void draw(cairo_t* cr, const Box& area) const;

    const std::vector<Series>& series() const { return series_; }

private:
    struct Scale {
        Box plot;
        double xLow, xHigh, yLow, yHigh;
        double x(double value) const { return plot.x + (value - xLow) / (xHigh - xLow) * plot.width; }
        double y(double value) const {
            return plot.y + plot.height - (value - yLow) / (yHigh - yLow) * plot.height;
        }
    };
    Ticks xTicks() const;
    Ticks yTicks() const;
    void drawAxes(cairo_t* cr, const Scale& s, const Ticks& x, const Ticks& y) const;
    void drawLine(cairo_t* cr, const Scale& s, const Series& series) const;
    void drawBand(cairo_t* cr, const Scale& s, const Series& series) const;
    void drawLegend(cairo_t* cr, const Box& area) const;

    std::string title_, xLabel_, yLabel_;
    std::vector<Series> series_;
    std::optional<Ticks> fixedY_;
    double shownYLow_ = 0, shownYHigh_ = 0;
    bool wholeY_ = false;
    bool legend_ = true, legendRoom_ = false, logY_ = false;
    std::string dashedMeaning_;
};

// Frees the fonts cairo and fontconfig keep for the whole process, at its end (or a test's), so
// that a leak checker sees only real leaks. No text may be drawn after it.
void releaseFontCaches();

// A white picture to draw charts on, written as a PNG with an 8-bit palette.
class Figure {
public:
    Figure(int width, int height);
    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    cairo_t* cr() { return cr_; }
    Box whole() const { return {0, 0, double(width_), double(height_)}; }
    // Throws std::runtime_error when the file cannot be written.
    void writePng(const std::string& path);

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace balance_plot
