// The text backend: faces read by FreeType (glyph pictures, outlines by its stroker) and shaped
// by HarfBuzz.
#include "engine/scene/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The FreeType library, shared by the faces: each face holds it, so it goes after the last face
// whatever the order of teardown at exit.
struct FreeTypeLibrary {
    FT_Library library = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~FreeTypeLibrary() {
        if (library)
            FT_Done_FreeType(library);
    }
    // The static pointer is weak, so it does not keep the library open: the last face to go closes
    // it, and the next call makes a new one.
    static std::shared_ptr<FreeTypeLibrary> get() {
        static std::weak_ptr<FreeTypeLibrary> shared;
        std::shared_ptr<FreeTypeLibrary> library = shared.lock();
        if (!library) {
            library = std::make_shared<FreeTypeLibrary>();
            shared = library;
        }
        return library;
    }
};

bool isNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Usable only once open has returned true: the metrics, shape and render use the face and shaper
// without checking them.
class FreeTypeFace final : public FontFace {
public:
    // The shaper's reference to the face goes before our own. The bytes and the library are
    // members, released after this body, so both outlast the face.
    ~FreeTypeFace() override {
        if (shaper_)
            hb_font_destroy(shaper_);
        if (stroker_)
            FT_Stroker_Done(stroker_);
        if (face_)
            FT_Done_Face(face_);
    }

    // Meant to be called once, on a new object, with bytes that are not null. After a false return
    // the destructor frees whatever was already made.
    bool open(FontBytes bytes, int pixelSize) {
        library_ = FreeTypeLibrary::get();
        bytes_ = std::move(bytes);
        if (!library_->library ||
            FT_New_Memory_Face(library_->library, bytes_->data(), FT_Long(bytes_->size()), 0, &face_) != 0) {
            // Keeps the destructor from closing a face that was not opened.
            face_ = nullptr;
            return false;
        }
        // A width of 0 means the same as the height. This has to come before the shaper is made,
        // which takes its scale from the face's current size.
        if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0)
            return false;
        FT_Stroker_New(library_->library, &stroker_);
        shaper_ = hb_ft_font_create_referenced(face_);
        return true;
    }

    // Metrics are in 64ths of a pixel, so 1216 becomes 19. The descender is measured upwards from
    // the baseline and is normally negative.
    float ascender() const override { return float(face_->size->metrics.ascender) / 64.0f; }
    float descender() const override { return float(face_->size->metrics.descender) / 64.0f; }
    float lineHeight() const override { return float(face_->size->metrics.height) / 64.0f; }
    std::vector<ShapedGlyph> shape(std::u32string_view text, size_t begin, size_t end) const override;
    GlyphCoverage render(uint32_t glyph, int outline) override;

private:
    std::shared_ptr<FreeTypeLibrary> library_;
    FontBytes bytes_; // FreeType reads the face from here for the face's whole life
    FT_Face face_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    hb_font_t* shaper_ = nullptr;
};

// An end past the text is cut to its length, and an empty range gives no glyphs. Scripts are
// settled for the whole range first, then each run is shaped by itself and its glyphs appended.
std::vector<ShapedGlyph> FreeTypeFace::shape(std::u32string_view text, size_t begin, size_t end) const {
    std::vector<ShapedGlyph> result;
    end = std::min(end, text.size());
    if (begin >= end)
        return result;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // Runs of one script; neutral characters (spaces, digits, punctuation) join their run.
    std::vector<hb_script_t> scripts(end - begin);
    hb_script_t current = HB_SCRIPT_INVALID;
    for (size_t i = begin; i < end; ++i) {
        hb_script_t script = hb_unicode_script(unicode, text[i]);
        if (!isNeutralScript(script))
            current = script;
        scripts[i - begin] = isNeutralScript(script) ? current : script;
    }
    // Neutrals at the start have no script before them to join, so they take the first real one
    // that follows; a text like "123" has none and is shaped as Latin.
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
        // One buffer serves all runs. Clearing it also drops the script, direction and language,
        // which is why they are set again each time.
        hb_buffer_clear_contents(buffer);
        // Marks keep their own cluster, so that every letter maps to its own glyphs.
        hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()),
                            unsigned(runStart), int(runEnd - runStart));
        hb_script_t script = scripts[runStart - begin];
        hb_buffer_set_script(buffer, script);
        // A script for which HarfBuzz names no single direction is shaped left to right.
        hb_buffer_set_direction(buffer, hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL
                                            ? HB_DIRECTION_RTL
                                            : HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_get_default());
        hb_shape(shaper_, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned g = 0; g < count; ++g)
            result.push_back(ShapedGlyph{
                infos[g].codepoint, infos[g].cluster, float(positions[g].x_advance) / 64.0f,
                Vec2(float(positions[g].x_offset) / 64.0f, float(positions[g].y_offset) / 64.0f)});
        runStart = runEnd;
    }
    hb_buffer_destroy(buffer);
    return result;
}

// Nothing is cached here: each call draws the glyph again. A glyph that fails to load or convert,
// or has no pixels, gives an empty coverage.
GlyphCoverage FreeTypeFace::render(uint32_t glyph, int outline) {
    GlyphCoverage coverage;
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0)
        return coverage;
    FT_Glyph ftGlyph = nullptr;
    if (FT_Get_Glyph(face_->glyph, &ftGlyph) != 0)
        return coverage;
    if (outline > 0 && ftGlyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker_Set(stroker_, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // The 0 picks the outside border and the 1 frees the old glyph. Filled, that border covers
        // the letter's body too, so the result is a fatter letter, not a hollow ring.
        FT_Glyph_StrokeBorder(&ftGlyph, stroker_, 0, 1);
    }
    // Only a successful conversion frees the glyph passed in, so the failure path must do it.
    if (FT_Glyph_To_Bitmap(&ftGlyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(ftGlyph);
        return coverage;
    }
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(ftGlyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    const int w = int(bitmap.width), h = int(bitmap.rows);
    if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        coverage.width = w;
        coverage.height = h;
        coverage.left = float(bitmapGlyph->left);
        coverage.top = float(bitmapGlyph->top);
        coverage.alpha.resize(size_t(w) * h);
        // Packs the rows tightly, one byte per pixel. With w 10 and a pitch of 12, row 2 is read
        // from byte 24 and written at 20.
        for (int y = 0; y < h; ++y)
            std::copy_n(bitmap.buffer + y * bitmap.pitch, w, coverage.alpha.begin() + size_t(y) * w);
    }
    FT_Done_Glyph(ftGlyph);
    return coverage;
}

} // namespace

std::unique_ptr<FontFace> openFontFace(FontBytes bytes, int pixelSize) {
    auto face = std::make_unique<FreeTypeFace>();
    // The checks run left to right, so open, which reads through bytes, is not reached when they
    // are null. A face that fails to open is destroyed on return.
    if (!bytes || pixelSize <= 0 || !face->open(std::move(bytes), pixelSize))
        return nullptr;
    return face;
}

} // namespace engine
