// PNG files with an 8-bit palette: a chart holds a few colours and their anti-aliased edges, so
// its 256 most frequent colours show it as drawn (every other pixel takes the nearest of them)
// at a third or less of a true-colour file's size.
#pragma once

#include <string>

namespace balance_plot {

// `pixels` are cairo's RGB24 rows (one 32-bit 0x00RRGGBB word a pixel, `stride` bytes a row).
// Throws std::runtime_error when the file cannot be written.
void writePalettePng(const std::string& path, const unsigned char* pixels, int width, int height, int stride);

} // namespace balance_plot
