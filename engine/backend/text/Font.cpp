// FreeType and HarfBuzz behind engine::Font.
#include "engine/scene/Font.h"

#include "engine/backend/text/GlyphAtlas.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MappedFile.h"
#include "engine/platform/Scramble.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

namespace {
using FontBytes = std::shared_ptr<const MappedFile>;

// The FreeType library and every font made, torn down together at exit (fonts first). A font
// file is read once and its bytes shared by the faces of all its sizes (a CJK font is 5 MB);
// all fonts place their glyphs in one atlas (a page is 4 MB, and as much again once drawn).
struct FontSystem {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    std::map<std::string, FontBytes> files; // by full path
    std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();

    FontSystem() {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~FontSystem() {
        // Faces belong to the library and read the mapped bytes, so both must outlast the fonts:
        // FT_Done_FreeType frees the faces still open, and a font destroyed after it would free
        // its face twice.
        fonts.clear();
        files.clear();
        atlas.reset();
        if (library)
            FT_Done_FreeType(library);
    }
    static FontSystem& get() {
        static FontSystem system;
        return system;
    }

    // The file's bytes, mapped on first use (a font is read in parts, mostly never: only what
    // is read takes memory); null when it cannot be read.
    FontBytes bytesOf(const std::string& file) {
        std::string path = FileUtils::getInstance().fullPathForFilename(file);
        if (path.empty())
            return nullptr;
        // The key is the full path, so different names that resolve to one file share its bytes. A
        // failure is not stored here; Font::get remembers it by name and size.
        if (auto it = files.find(path); it != files.end())
            return it->second;
        FontBytes shared;
        // Mapping would hand FreeType the bytes as stored, so a scrambled name always goes through
        // getDataFromFile.
        if (!hasScrambledName(file))
            shared = MappedFile::map(path);
        if (auto bytes = shared ? std::nullopt : FileUtils::getInstance().getDataFromFile(file))
            shared = MappedFile::hold(std::move(*bytes)); // unscrambled, or not mappable
        if (shared)
            files[path] = shared;
        return shared;
    }
};

bool isNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}
} // namespace

struct Font::Impl {
    FontBytes bytes; // FreeType reads the face from here for the font's whole life
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    int size = 0;
    GlyphAtlas* atlas = nullptr;                           // the font system's, shared by every font
    std::map<std::pair<uint32_t, int>, GlyphImage> glyphs; // (glyph, outline)

    // The shaper holds its own reference to the face and drops it first, then FT_Done_Face gives
    // up ours. The bytes are a member, destroyed only after this body, so they are still there
    // while the face closes. The null checks let a half-built Impl from a failed Font::get be
    // destroyed.
    ~Impl() {
        if (shaper)
            hb_font_destroy(shaper);
        if (stroker)
            FT_Stroker_Done(stroker);
        if (face)
            FT_Done_Face(face);
    }

    GlyphImage render(uint32_t glyph, int outline);
};

// The font stays owned by the cache; the pointer is good until clearCache or exit. One file asked
// for at 24 and at 32 pixels gives two fonts, with two faces over the same bytes.
Font* Font::get(const std::string& file, int pixelSize) {
    FontSystem& system = FontSystem::get();
    auto key = std::make_pair(file, pixelSize);
    // A remembered failure is found here too, and gives null with no new attempt or log line.
    if (auto it = system.fonts.find(key); it != system.fonts.end())
        return it->second.get();
    std::unique_ptr<Font>& slot = system.fonts[key]; // a failure is remembered as null
    if (!system.library || pixelSize <= 0)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->bytes = system.bytesOf(file);
    if (!impl->bytes) {
        logError("Font not found: %s", file.c_str());
        return nullptr;
    }
    if (FT_New_Memory_Face(system.library, impl->bytes->data(), FT_Long(impl->bytes->size()), 0,
                           &impl->face) != 0 ||
        FT_Set_Pixel_Sizes(impl->face, 0, FT_UInt(pixelSize)) != 0) {
        logError("Font not readable: %s", file.c_str());
        return nullptr;
    }
    FT_Stroker_New(system.library, &impl->stroker);
    // The pixel size must be set before this, because HarfBuzz takes its scale from the face at
    // this moment.
    impl->shaper = hb_ft_font_create_referenced(impl->face);
    impl->atlas = system.atlas.get();
    impl->size = pixelSize;
    slot.reset(new Font(std::move(impl)));
    return slot.get();
}

// Pointers handed out by get dangle after this, so callers must ask again. The fonts go before the
// atlas because each Impl holds a plain pointer to it. Remembered failures are forgotten as well,
// so a missing file gets another try.
void Font::clearCache() {
    FontSystem& system = FontSystem::get();
    system.fonts.clear();
    system.files.clear();
    system.atlas = std::make_unique<GlyphAtlas>();
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Impl is complete here, which the unique_ptr needs to delete it.
Font::~Font() = default;

int Font::pixelSize() const {
    return impl_->size;
}
// FreeType's metrics are 26.6 fixed point, 64 units to a pixel: 1216 is 19 pixels.
float Font::ascender() const {
    return float(impl_->face->size->metrics.ascender) / 64.0f;
}
float Font::descender() const {
    return float(impl_->face->size->metrics.descender) / 64.0f;
}
float Font::lineHeight() const {
    return float(impl_->face->size->metrics.height) / 64.0f;
}
// The atlas is shared, so this counts the pages of all fonts together, not just this one's.
size_t Font::atlasPageCount() const {
    return impl_->atlas->pageCount();
}

// Cuts the range into runs of one script, shapes each with HarfBuzz and appends the glyphs run by
// run in text order. Inside a right-to-left run they come in visual order, so their clusters fall
// instead of rising.
std::vector<ShapedGlyph> Font::shape(std::u32string_view text, size_t begin, size_t end) const {
    std::vector<ShapedGlyph> result;
    end = std::min(end, text.size());
    if (begin >= end)
        return result;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // Runs of one script; neutral characters (spaces, digits, punctuation) join their run.
    std::vector<hb_script_t> scripts(end - begin);
    // Invalid marks neutrals met before any script. In "12 ab" the first three entries stay
    // invalid until the last loop gives them the Latin of the "a"; text with neutrals alone falls
    // back to Latin.
    hb_script_t current = HB_SCRIPT_INVALID;
    for (size_t i = begin; i < end; ++i) {
        hb_script_t script = hb_unicode_script(unicode, text[i]);
        if (!isNeutralScript(script))
            current = script;
        scripts[i - begin] = isNeutralScript(script) ? current : script;
    }
    hb_script_t first = HB_SCRIPT_LATIN;
    for (hb_script_t s : scripts)
        if (s != HB_SCRIPT_INVALID) {
            first = s;
            break;
        }
    for (hb_script_t& s : scripts)
        if (s == HB_SCRIPT_INVALID)
            s = first;

    hb_buffer_t* buffer = hb_buffer_create();
    size_t runStart = begin;
    while (runStart < end) {
        size_t runEnd = runStart;
        while (runEnd < end && scripts[runEnd - begin] == scripts[runStart - begin])
            ++runEnd;
        hb_buffer_clear_contents(buffer);
        // Marks keep their own cluster, so that every letter maps to its own glyphs.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        // The whole text goes in with the run as a window on it: HarfBuzz sees the neighbouring
        // letters as context, and clusters are indices into text, not into the run.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()),
                            unsigned(runStart), int(runEnd - runStart));
        hb_script_t script = scripts[runStart - begin];
        hb_buffer_set_script(buffer, script);
        hb_buffer_set_direction(buffer, hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL
                                            ? HB_DIRECTION_RTL
                                            : HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(impl_->shaper, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // After shaping, codepoint holds a glyph index, which is what glyphImage takes. Positions
        // are in 64ths of a pixel, so an advance of 640 is 10 pixels.
        for (unsigned g = 0; g < count; ++g)
            result.push_back(ShapedGlyph{
                infos[g].codepoint, infos[g].cluster, float(positions[g].x_advance) / 64.0f,
                Vec2(float(positions[g].x_offset) / 64.0f, float(positions[g].y_offset) / 64.0f)});
        runStart = runEnd;
    }
    hb_buffer_destroy(buffer);
    return result;
}

// Rendered once for each glyph and outline; a negative outline shares the entry of 0, and a failed
// render is kept as an empty image. Map entries do not move, so the reference holds as long as the
// font does.
const GlyphImage& Font::glyphImage(uint32_t glyph, int outline) {
    auto key = std::make_pair(glyph, std::max(0, outline));
    auto it = impl_->glyphs.find(key);
    if (it == impl_->glyphs.end())
        it = impl_->glyphs.emplace(key, impl_->render(glyph, key.second)).first;
    return it->second;
}

GlyphImage Font::Impl::render(uint32_t glyph, int outline) {
    GlyphImage image;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0)
        return image;
    FT_Glyph ftGlyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &ftGlyph) != 0)
        return image;
    if (outline > 0 && ftGlyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The radius is in 64ths of a pixel: an outline of 2 gives 128, which grows the shape by 2
        // pixels on each side.
        FT_Stroker_Set(stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&ftGlyph, stroker, 0, 1);
    }
    // On success the bitmap replaces the outline, which is freed; on failure ftGlyph is still the
    // old glyph and has to be released here.
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(ftGlyph);
        return image;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const int w = int(bitmap.width), h = int(bitmap.rows);
    // A blank glyph such as a space has no pixels: its image stays empty and takes no room in the
    // atlas.
    if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        // Texels are white and only alpha carries the coverage. Source rows are pitch bytes apart,
        // which need not equal w.
        std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgba[(size_t(y) * w + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
        GlyphAtlas::Slot slot = atlas->place(w, h, rgba.data());
        // The width divides both axes, so pages must be square. On a 1024 pixel page, a slot at x
        // 256 starts at 0.25.
        const float pageSize = float(slot.page->width());
        image.atlas = slot.page;
        image.texCoords = Rect(slot.x / pageSize, slot.y / pageSize, w / pageSize, h / pageSize);
        image.left = float(bitmapGlyph->left);
        image.top = float(bitmapGlyph->top);
        image.width = float(w);
        image.height = float(h);
    }
    FT_Done_Glyph(ftGlyph);
    return image;
}

namespace {
const GlobalReset kReset{ResetStage::Caches, "fonts", [] { Font::clearCache(); }};
} // namespace

} // namespace engine
