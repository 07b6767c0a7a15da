/*
 * Lays pictures out six to a row on one tall canvas, shrinks the large ones to fit a box, prints
 * name and true size below, and writes the sheet as a PNG. The pictures are read, not changed or
 * freed, so they must stay alive until the call returns.
 */
#include "tools/artgen/ContactSheet.h"

#include "tools/artgen/Canvas.h"
#include "tools/sheetpack/ScrambledPng.h"

#include <algorithm>

namespace art {
namespace {

constexpr int kColumns = 6;
constexpr int kCellWidth = 250;
constexpr int kPictureBox = 200;
constexpr int kLabelHeight = 34;
constexpr int kTitleHeight = 40;

// Makes transparent areas visible. Squares on the right and bottom edges are trimmed to the area
// when its size is not a multiple of 10.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double square = 10;
    for (double sy = 0; sy < h; sy += square)
        for (double sx = 0; sx < w; sx += square) {
            bool dark = (int(sx / square) + int(sy / square)) % 2 != 0;
            cairo_set_source_rgb(cr, dark ? 0.78 : 0.9, dark ? 0.78 : 0.9, dark ? 0.8 : 0.92);
            cairo_rectangle(cr, x + sx, y + sy, std::min(square, w - sx), std::min(square, h - sy));
            cairo_fill(cr);
        }
}

// Names are long paths: show the last part, split over two lines when needed.
std::string shortLabel(const std::string& name) {
    // "a/b/c.png" becomes "c.png"; a name without a slash stays whole.
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

bool writeContactSheet(const std::vector<ContactItem>& items, const std::string& title,
                       const std::string& path) {
    // Rounds up: 13 items give (13 + 5) / 6 = 3 rows.
    int rows = int((items.size() + kColumns - 1) / kColumns);
    int cellHeight = kPictureBox + kLabelHeight + 10;
    // Keeps at least one row, so an empty list still yields a titled sheet.
    Canvas sheet(kColumns * kCellWidth, kTitleHeight + std::max(rows, 1) * cellHeight);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.93);
    cairo_paint(cr);
    sheet.text(title + "  (" + std::to_string(items.size()) + " pictures)", sheet.width() / 2.0, 20, 20,
               hex(0x3a2418), {}, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        double cellX = double(i % kColumns) * kCellWidth,
               cellY = kTitleHeight + double(i / kColumns) * cellHeight;
        double boxX = cellX + (kCellWidth - kPictureBox) / 2.0, boxY = cellY + 4;
        checkerboard(cr, boxX, boxY, kPictureBox, kPictureBox);
        cairo_surface_t* picture = items[i].picture;
        int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
        // Shrinks but never enlarges: 400x100 is halved to 200x50, while a 40x40 picture keeps its
        // size and is centred.
        double scale = std::min(1.0, std::min(double(kPictureBox) / w, double(kPictureBox) / h));
        cairo_save(cr);
        cairo_translate(cr, boxX + (kPictureBox - w * scale) / 2, boxY + (kPictureBox - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        std::string label = shortLabel(items[i].label);
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        // Long names get smaller type: 50 characters give 1.9 * 250 / 50 = 9.5, and up to 39
        // characters stay at 12. The lower limit of 1 avoids dividing by zero for an empty label.
        double fontSize = std::min(12.0, 1.9 * kCellWidth / std::max<size_t>(label.size(), 1));
        // text() throws when the font lacks a glyph, and then no sheet is written.
        sheet.text(label, cellX + kCellWidth / 2.0, boxY + kPictureBox + 11, fontSize, hex(0x3a2418), {}, 0);
        sheet.text(size, cellX + kCellWidth / 2.0, boxY + kPictureBox + 26, 10, hex(0x806050), {}, 0, false);
    }
    return sheetpack::writePng(sheet.surface(), path);
}

} // namespace art
