// Text layout on arbitrary bytes: decoding, script runs, shaping and line breaking must never
// crash, every placed glyph must belong to a letter of the text, and the code points must
// encode back to UTF-8 and decode to themselves. The first byte picks a line width.
#include "engine/base/Utf8.h"
#include "engine/scene/Font.h"
#include "engine/scene/TextLayout.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Font* font = engine::Font::get("/usr/share/fonts/truetype/tlwg/Garuda.ttf", 20);
    if (!font || size == 0)
        return 0;
    std::u32string text =
        engine::utf8ToUtf32(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (engine::utf8ToUtf32(engine::utf32ToUtf8(text)) != text)
        std::abort();
    engine::TextLayoutOptions options;
    options.maxLineWidth = float(data[0] % 64) * 4; // 0: no width limit
    options.extraKerning = float(data[0] % 3) - 1;
    engine::TextLayout layout = engine::layoutText(*font, text, options);
    for (const engine::PlacedGlyph& glyph : layout.glyphs)
        if (glyph.letter >= text.size())
            std::abort();
    return 0;
}
