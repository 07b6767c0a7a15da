/*
 * Turns a 32-bit pixel picture into an indexed PNG. Colours are counted and sorted by use, the
 * first 256 at most become the palette, and each colour is mapped to a palette index before libpng
 * writes one byte a pixel. The sorted colour list ties the steps together: a colour's position in
 * it is also its palette index.
 */
#include "tools/balanceplot/PalettePng.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace balance_plot {
namespace {

constexpr size_t kPaletteSize = 256;

// Copying the word out avoids an unaligned or mistyped read. The mask drops the top byte, so
// pixels that differ only there count as one colour.
uint32_t pixelAt(const unsigned char* pixels, int stride, int x, int y) {
    uint32_t word;
    std::memcpy(&word, pixels + size_t(y) * stride + size_t(x) * 4, sizeof word);
    return word & 0xffffff;
}

int channel(uint32_t rgb, int shift) {
    return int((rgb >> shift) & 0xff);
}

// Squared distance is enough because it is only compared; its largest value, 3 * 255 * 255 =
// 195075, fits an int.
int distance(uint32_t a, uint32_t b) {
    const int dr = channel(a, 16) - channel(b, 16), dg = channel(a, 8) - channel(b, 8),
              db = channel(a, 0) - channel(b, 0);
    return dr * dr + dg * dg + db * db;
}

// The picture's colours with their pixel counts, most frequent first.
std::vector<uint32_t> colorsByUse(const unsigned char* pixels, int width, int height, int stride) {
    std::unordered_map<uint32_t, size_t> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[pixelAt(pixels, stride, x, y)];
    std::vector<std::pair<uint32_t, size_t>> sorted(counts.begin(), counts.end());
    // The hash map's order is unspecified, so equal counts are ordered by colour value to make the
    // palette repeatable.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<uint32_t> colors;
    for (const auto& entry : sorted)
        colors.push_back(entry.first);
    return colors;
}

// Each colour's palette index: its own when it is in the palette, else the nearest entry's.
std::unordered_map<uint32_t, uint8_t> indexOfColor(const std::vector<uint32_t>& colors, size_t paletteSize) {
    std::unordered_map<uint32_t, uint8_t> index;
    for (size_t i = 0; i < colors.size(); ++i) {
        size_t best = i;
        // Relies on the most-used-first order: positions below paletteSize are the palette itself.
        // The strict comparison keeps the more frequent entry on a tie: 0x101010 is 768 from both
        // 0x000000 and 0x202020, so the earlier one wins.
        if (i >= paletteSize) {
            best = 0;
            for (size_t p = 1; p < paletteSize; ++p)
                if (distance(colors[i], colors[p]) < distance(colors[i], colors[best]))
                    best = p;
        }
        // The cast loses nothing, since best stays below the palette size, at most 256.
        index[colors[i]] = uint8_t(best);
    }
    return index;
}

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

void writePalettePng(const std::string& path, const unsigned char* pixels, int width, int height,
                     int stride) {
    const std::vector<uint32_t> colors = colorsByUse(pixels, width, height, stride);
    const size_t paletteSize = std::min(colors.size(), kPaletteSize);
    const std::unordered_map<uint32_t, uint8_t> index = indexOfColor(colors, paletteSize);
    std::vector<png_color> palette(paletteSize);
    for (size_t i = 0; i < paletteSize; ++i)
        palette[i] = {png_byte(channel(colors[i], 16)), png_byte(channel(colors[i], 8)),
                      png_byte(channel(colors[i], 0))};
    std::vector<uint8_t> rows(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[size_t(y) * width + x] = index.at(pixelAt(pixels, stride, x, y));

    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    png_structp png =
        file ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error jumps back to this setjmp. The vectors and the file handle are all built
    // before it, so the jump skips no destructor. When the file did not open, info is null and
    // setjmp is not reached.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
        throw std::runtime_error(path + ": cannot write the picture");
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette.data(), int(paletteSize));
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rows.data() + size_t(y) * width);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
}

} // namespace balance_plot
