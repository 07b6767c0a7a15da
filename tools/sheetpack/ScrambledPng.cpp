#include "tools/sheetpack/ScrambledPng.h"

#include "engine/platform/Scramble.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sheetpack {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// libpng reports errors by longjmp; nothing of ours with a destructor lives across it.
void failed(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// One row of a cairo ARGB32 or RGB24 surface (premultiplied, native-endian words) as
// straight-alpha R G B (A) bytes, rounded as cairo's own PNG writer does.
void straightRow(const uint8_t* source, int width, bool withAlpha, uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        uint32_t pixel;
        std::memcpy(&pixel, source + size_t(x) * 4, sizeof pixel);
        const uint32_t alpha = withAlpha ? pixel >> 24 : 255;
        uint8_t* o = out + size_t(x) * (withAlpha ? 4 : 3);
        const uint32_t rgb[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
        for (int c = 0; c < 3; ++c)
            o[c] = alpha == 0 ? 0 : uint8_t((rgb[c] * 255 + alpha / 2) / alpha);
        if (withAlpha)
            o[3] = uint8_t(alpha);
    }
}

bool fullyOpaque(const uint8_t* data, int width, int height, int stride) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, data + size_t(y) * size_t(stride) + size_t(x) * 4, sizeof pixel);
            if (pixel >> 24 != 0xff)
                return false;
        }
    return true;
}

struct SurfaceRows {
    const uint8_t* data;
    int width, height, stride;
    bool withAlpha;
};

void writeImage(png_structp png, png_infop info, const SurfaceRows& surface) {
    png_set_IHDR(png, info, png_uint_32(surface.width), png_uint_32(surface.height), 8,
                 surface.withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(surface.width) * 4);
    for (int y = 0; y < surface.height; ++y) {
        straightRow(surface.data + size_t(y) * size_t(surface.stride), surface.width, surface.withAlpha,
                    row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
}

// Only the two libpng structures live across the jump, and they are released after it.
bool writeWithLibpng(const SurfaceRows& surface, std::vector<uint8_t>& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, noFlush);
    writeImage(png, info, surface);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// The pixels cairo's own writer puts in the file (RGB when nothing is translucent, else RGBA),
// but every row with filter "none": the game decodes such a file in about a quarter of the
// instructions of one with adaptive filters, for files of about the same size.
std::vector<uint8_t> encodePng(cairo_surface_t* surface) {
    std::vector<uint8_t> bytes;
    cairo_surface_flush(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return bytes;
    SurfaceRows rows{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                     cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface), false};
    if (!rows.data || rows.width <= 0 || rows.height <= 0)
        return bytes;
    rows.withAlpha =
        format == CAIRO_FORMAT_ARGB32 && !fullyOpaque(rows.data, rows.width, rows.height, rows.stride);
    if (!writeWithLibpng(rows, bytes))
        bytes.clear();
    return bytes;
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code error;
    // The error is not looked at here: if the folder is missing, the stream fails to open and the
    // result is false.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
    std::vector<uint8_t> bytes = encodePng(surface);
    return !bytes.empty() && writeFileBytes(path, bytes);
}

bool writeScrambledPng(cairo_surface_t* surface, const std::string& path) {
    std::vector<uint8_t> bytes = encodePng(surface);
    if (bytes.empty())
        return false;
    engine::scrambleBytes(bytes.data(), bytes.size());
    return writeFileBytes(path, bytes);
}

} // namespace sheetpack
