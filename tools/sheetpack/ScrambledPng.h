// PNG encoding of cairo surfaces, plain or scrambled with the engine's one shared key.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace sheetpack {

std::vector<uint8_t> encodePng(cairo_surface_t* surface);

// Writes the bytes to `path`, creating its folders; returns false on an I/O error.
bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A plain PNG file.
bool writePng(cairo_surface_t* surface, const std::string& path);

// A ".qdn" file: the PNG bytes XORed with the scrambling key.
bool writeScrambledPng(cairo_surface_t* surface, const std::string& path);

} // namespace sheetpack
