#include "engine/platform/Texture.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Never destroyed: textures held by other static objects die after ordinary statics.
std::vector<TextureObserver*>& observers() {
    static auto* list = new std::vector<TextureObserver*>();
    return *list;
}
} // namespace

Texture* Texture::create(Image image, std::string path) {
    return makeAutoreleased<Texture>(std::move(image), std::move(path));
}

bool Texture::init(Image image, std::string path) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4)
        return false;
    image_ = std::move(image);
    path_ = std::move(path);
    return true;
}

Texture::~Texture() {
    // Copy: an observer may remove itself while hearing the news.
    std::vector<TextureObserver*> current = observers();
    for (TextureObserver* observer : current)
        observer->textureDestroyed(this);
}

void Texture::setImage(Image image) {
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4)
        return;
    image_ = std::move(image);
    ++version_;
}

void Texture::updateRegion(int x, int y, int w, int h, const uint8_t* rgba) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image_.width || y + h > image_.height)
        return;
    for (int row = 0; row < h; ++row)
        std::memcpy(&image_.pixels[(size_t(y + row) * image_.width + x) * 4], rgba + size_t(row) * w * 4,
                    size_t(w) * 4);
    ++version_;
}

void Texture::addObserver(TextureObserver* observer) {
    auto& list = observers();
    if (std::find(list.begin(), list.end(), observer) == list.end())
        list.push_back(observer);
}

void Texture::removeObserver(TextureObserver* observer) {
    auto& list = observers();
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

} // namespace engine
