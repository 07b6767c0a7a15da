// The fonts over the text backend's faces: one per (file, size), the file bytes shared by its
// sizes, the glyph pictures placed in one atlas for all fonts.
#include "engine/scene/Font.h"

#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MappedFile.h"
#include "engine/platform/Scramble.h"
#include "engine/scene/GlyphAtlas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Every font made, torn down together at exit. A font file is read once and its bytes shared by
// the faces of all its sizes (a CJK font is 5 MB); all fonts place their glyphs in one atlas (a
// page is 4 MB, and as much again once drawn).
struct FontSystem {
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    std::map<std::string, FontBytes> files; // by full path
    std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();

    ~FontSystem() {
        fonts.clear();
        files.clear();
        atlas.reset();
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
        if (auto it = files.find(path); it != files.end())
            return it->second;
        FontBytes shared;
        if (!hasScrambledName(file))
            shared = MappedFile::map(path);
        if (auto bytes = shared ? std::nullopt : FileUtils::getInstance().getDataFromFile(file))
            shared = MappedFile::hold(std::move(*bytes)); // unscrambled, or not mappable
        if (shared)
            files[path] = shared;
        return shared;
    }
};

} // namespace

struct Font::Impl {
    std::unique_ptr<FontFace> face;
    int size = 0;
    GlyphAtlas* atlas = nullptr;                           // the font system's, shared by every font
    std::map<std::pair<uint32_t, int>, GlyphImage> glyphs; // (glyph, outline)

    GlyphImage place(const GlyphCoverage& coverage) const;
};

Font* Font::get(const std::string& file, int pixelSize) {
    FontSystem& system = FontSystem::get();
    auto key = std::make_pair(file, pixelSize);
    if (auto it = system.fonts.find(key); it != system.fonts.end())
        return it->second.get();
    std::unique_ptr<Font>& slot = system.fonts[key]; // a failure is remembered as null
    if (pixelSize <= 0)
        return nullptr;
    FontBytes bytes = system.bytesOf(file);
    if (!bytes) {
        logError("Font not found: %s", file.c_str());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->face = openFontFace(std::move(bytes), pixelSize);
    if (!impl->face) {
        logError("Font not readable: %s", file.c_str());
        return nullptr;
    }
    impl->atlas = system.atlas.get();
    impl->size = pixelSize;
    slot.reset(new Font(std::move(impl)));
    return slot.get();
}

void Font::clearCache() {
    FontSystem& system = FontSystem::get();
    system.fonts.clear();
    system.files.clear();
    system.atlas = std::make_unique<GlyphAtlas>();
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

int Font::pixelSize() const {
    return impl_->size;
}
float Font::ascender() const {
    return impl_->face->ascender();
}
float Font::descender() const {
    return impl_->face->descender();
}
float Font::lineHeight() const {
    return impl_->face->lineHeight();
}
size_t Font::atlasPageCount() const {
    return impl_->atlas->pageCount();
}

std::vector<ShapedGlyph> Font::shape(std::u32string_view text, size_t begin, size_t end) const {
    return impl_->face->shape(text, begin, end);
}

const GlyphImage& Font::glyphImage(uint32_t glyph, int outline) {
    auto key = std::make_pair(glyph, std::max(0, outline));
    auto it = impl_->glyphs.find(key);
    if (it == impl_->glyphs.end())
        it = impl_->glyphs.emplace(key, impl_->place(impl_->face->render(glyph, key.second))).first;
    return it->second;
}

GlyphImage Font::Impl::place(const GlyphCoverage& coverage) const {
    GlyphImage image;
    const int w = coverage.width, h = coverage.height;
    if (w <= 0 || h <= 0 || coverage.alpha.size() != size_t(w) * h)
        return image;
    std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
    for (size_t i = 0; i < coverage.alpha.size(); ++i)
        rgba[i * 4 + 3] = coverage.alpha[i];
    GlyphAtlas::Slot slot = atlas->place(w, h, rgba.data());
    const float pageSize = float(slot.page->width());
    image.atlas = slot.page;
    image.texCoords = Rect(slot.x / pageSize, slot.y / pageSize, w / pageSize, h / pageSize);
    image.left = coverage.left;
    image.top = coverage.top;
    image.width = float(w);
    image.height = float(h);
    return image;
}

namespace {
const GlobalReset kReset{ResetStage::Caches, "fonts", [] { Font::clearCache(); }};
} // namespace

} // namespace engine
