// A picture ready for drawing, with its RGBA pixels. A picture read from a file lets its
// pixels go once a renderer holds its own copy (releasePixels): asked for them again (after a
// lost drawing context), it reads the file again by the reload rule (".qdn" anywhere in the path
// unscrambles). Textures made in memory (glyph atlases) always keep theirs. A picture may also
// start known by its header alone: its size is there at once, its pixels are decoded (ahead, on
// another thread, or at the first draw) when first asked for.
//
// Renderers keep their own uploaded copies keyed by the texture; `version()` changes whenever
// the pixels change (glyph atlases grow), `changedSince` tells which blocks changed so that a
// copy can be brought up to date in place, and a TextureObserver hears when a texture dies so
// that its copies can be dropped.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/PictureDecode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Texture;

class TextureObserver {
public:
    virtual ~TextureObserver() = default;
    virtual void textureDestroyed(const Texture* texture) = 0;
};

class Texture : public Ref {
public:
    // An autoreleased texture holding the image; null for an empty image.
    static Texture* create(Image image, std::string path = {});
    // A picture of a file decoded before, of known size and opacity, holding no pixels yet:
    // they are read from the file when first asked for. Null for an empty size or no path.
    static Texture* createUnread(std::string path, int width, int height, bool opaque);
    // A picture known by its header, whose pixels the decoding gives when first asked for
    // (until then it counts as not opaque). Null for an empty size, no path or no decoding.
    static Texture* createUndecoded(std::string path, int width, int height,
                                    std::shared_ptr<PictureDecode> decoding);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Size getContentSize() const { return Size(float(image_.width), float(image_.height)); }
    // The pixels, read from the file again when they were let go (empty when that fails).
    const PixelBytes& pixels() const;
    const Image& image() const;
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return !image_.pixels.empty(); }
    // Whether the pixels have not been decoded yet (a texture known by its header).
    bool awaitsDecoding() const { return decoding_ != nullptr; }
    // Whether the pixels can be had without reading or decoding on this thread: in memory, or
    // decoded by another thread and waiting to be taken.
    bool pixelsAtHand() const { return holdsPixels() || (decoding_ && decoding_->finished()); }
    // Lets the pixels of a picture read from a file go (a renderer holds its own copy). Does
    // nothing for a texture made in memory, which has no file to read them from again.
    void releasePixels() const;
    // Whether every pixel is fully opaque (known at decode time): such a picture can be drawn
    // without blending when nothing else makes it translucent.
    bool isOpaque() const { return image_.opaque; }
    // Reads the file again by the reload rule and takes its pixels; false (logged) on failure.
    bool reloadFromFile();
    // The file it was loaded from ("" for textures made in memory, such as glyph atlases).
    const std::string& path() const { return path_; }
    // Changes each time the pixels change.
    uint64_t version() const { return version_; }
    // A block of texels, rows from the top.
    struct Region {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Region&) const = default;
    };
    // The blocks updateRegion changed after `version` (oldest first; none when nothing changed),
    // or nullopt when the whole picture must be taken again: it was replaced since, or the
    // change is older than the last kRememberedChanges.
    std::optional<std::vector<Region>> changedSince(uint64_t version) const;
    static constexpr size_t kRememberedChanges = 256;

    // Replaces the pixels (same or new size) and bumps the version.
    void setImage(Image image);
    // Copies a block of RGBA rows into the texture at (x, y), rows from the top.
    void updateRegion(int x, int y, int w, int h, const uint8_t* rgba);

    static void addObserver(TextureObserver* observer);
    static void removeObserver(TextureObserver* observer);

    bool init(Image image, std::string path);

protected:
    Texture() = default;
    ~Texture() override;
    template <typename T, typename... Args> friend T* makeAutoreleased(Args&&...);

private:
    bool initUnread(std::string path, int width, int height, bool opaque);
    // The file's pixels by the reload rule, or nullopt (logged).
    std::optional<Image> readFile() const;

    // Mutable: for a picture read from a file the pixels are a cache of the file.
    mutable Image image_;
    mutable std::shared_ptr<PictureDecode> decoding_; // until the first pixels are taken
    std::string path_;
    uint64_t version_ = 0;
    uint64_t replacedAt_ = 0;     // the version setImage last made
    std::vector<Region> changes_; // the regions of versions version_ - size() + 1 .. version_
};

} // namespace engine
