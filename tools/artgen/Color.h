// Colours of the art generator: straight (not premultiplied) RGBA in 0..1, with the few
// operations the recipes use to derive shades from one base colour.
#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;

    Rgb mix(const Rgb& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    Rgb lighter(double t) const { return mix({1, 1, 1, a}, t); }
    Rgb darker(double t) const { return mix({0, 0, 0, a}, t); }
    Rgb alpha(double value) const { return {r, g, b, value}; }
    // The outline of a shape of this colour: a deep, slightly warm shade of it.
    Rgb outline() const { return mix({0.23, 0.12, 0.07, a}, 0.62); }
};

constexpr Rgb hex(uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// The game's palette: warm, saturated, friendly.
namespace palette {
inline constexpr Rgb white = hex(0xffffff);
inline constexpr Rgb cream = hex(0xfff1d6);
inline constexpr Rgb paper = hex(0xfde6c0);
inline constexpr Rgb wood = hex(0xc8844a);
inline constexpr Rgb woodDark = hex(0x8a5230);
inline constexpr Rgb woodLight = hex(0xe6b079);
inline constexpr Rgb green = hex(0x5cc23a);
inline constexpr Rgb blue = hex(0x3a9be6);
inline constexpr Rgb red = hex(0xe8503a);
inline constexpr Rgb yellow = hex(0xf7b928);
inline constexpr Rgb grey = hex(0x9a9a9a);
inline constexpr Rgb darkBlue = hex(0x3b4fb8);
inline constexpr Rgb orange = hex(0xf58a2a);
inline constexpr Rgb pink = hex(0xf48fb1);
inline constexpr Rgb purple = hex(0x9b6bd6);
inline constexpr Rgb gold = hex(0xf9c531);
inline constexpr Rgb steel = hex(0xb8c4cc);
inline constexpr Rgb steelDark = hex(0x6d7a85);
inline constexpr Rgb ceramic = hex(0xf7f3ea);
inline constexpr Rgb rice = hex(0xfffbf0);
inline constexpr Rgb skin = hex(0xf6c9a0);
inline constexpr Rgb ink = hex(0x3a2418);
} // namespace palette

// The colour of `PublicDataGame::BtnColorType` 0..4 (green, blue, red, yellow, grey).
inline Rgb buttonColor(int type) {
    static const Rgb colors[] = {palette::green, palette::blue, palette::red, palette::yellow, palette::grey};
    return colors[std::clamp(type, 0, 4)];
}

} // namespace art
