// A picture ready for drawing. It keeps its RGBA pixels in memory: the software renderer draws
// from them, and every renderer uploads them again after a lost drawing context.
//
// Renderers keep their own uploaded copies keyed by the texture; `version()` changes whenever
// the pixels change (glyph atlases grow), and a TextureObserver hears when a texture dies so
// that its copies can be dropped.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"

#include <cstdint>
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

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Size getContentSize() const { return Size(float(image_.width), float(image_.height)); }
    const std::vector<uint8_t>& pixels() const { return image_.pixels; }
    const Image& image() const { return image_; }
    // The file it was loaded from ("" for textures made in memory, such as glyph atlases).
    const std::string& path() const { return path_; }
    // Changes each time the pixels change.
    uint64_t version() const { return version_; }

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
    Image image_;
    std::string path_;
    uint64_t version_ = 0;
};

} // namespace engine
