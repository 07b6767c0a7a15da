// A font file opened with FreeType, asked which characters it can draw and how wide a line of
// text comes out at a pixel size (advances only, the way a single label line is laid out).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace content {

class FontFace {
public:
    explicit FontFace(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool isOpen() const;
    bool hasGlyph(char32_t character) const;
    // Sum of the horizontal advances, in pixels, at the given pixel size.
    int advanceWidth(std::u32string_view text, int pixelSize) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

// The code points of a UTF-8 text; ok is false when the text holds a malformed sequence.
struct DecodedText {
    std::u32string characters;
    bool ok = true;
};
DecodedText decodeUtf8(std::string_view text);

} // namespace content
