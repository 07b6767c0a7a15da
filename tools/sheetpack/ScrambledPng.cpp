/*
 * Encodes a cairo surface to PNG bytes in memory and then saves them, either as they are or
 * scrambled. An empty byte vector stands for a failed encoding, and both writers stop on it before
 * touching the disk.
 */
#include "tools/sheetpack/ScrambledPng.h"

#include "engine/platform/Scramble.h"

#include <filesystem>
#include <fstream>

namespace sheetpack {
namespace {

// Cairo calls this repeatedly with pieces of the PNG, so each piece is appended to the vector
// behind closure.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::vector<uint8_t> encodePng(cairo_surface_t* surface) {
    std::vector<uint8_t> bytes;
    cairo_surface_flush(surface);
    // A failure may come after some pieces have arrived; clearing them keeps half a picture from
    // passing as a result.
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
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
