/*
 * Keeps a picture's size, opacity and path apart from its pixels, which may be missing until
 * image() fetches them from a pending decoding or from the file. New content comes in through
 * setImage or updateRegion, which raise version_ and keep the list of changed blocks in step with
 * it; changedSince reads that list back. Fetching missing pixels leaves the version alone. The
 * destructor tells the observers, kept in one list for the whole process.
 */
#include "engine/platform/Texture.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"

#include <algorithm>
#include <cstring>
#include <utility>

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
    // Four bytes per pixel: 3 by 2 needs exactly 24. The cast comes first so that the product is
    // worked out in size_t and not in int.
    if (image.empty() || image.pixels.size() != size_t(image.width) * image.height * 4)
        return false;
    image_ = std::move(image);
    path_ = std::move(path);
    return true;
}

Texture* Texture::createUnread(std::string path, int width, int height, bool opaque) {
    auto* texture = new Texture();
    if (!texture->initUnread(std::move(path), width, height, opaque)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

Texture* Texture::createUndecoded(std::string path, int width, int height,
                                  std::shared_ptr<PictureDecode> decoding) {
    if (!decoding)
        return nullptr;
    Texture* texture = createUnread(std::move(path), width, height, false);
    if (texture)
        texture->decoding_ = std::move(decoding);
    return texture;
}

bool Texture::initUnread(std::string path, int width, int height, bool opaque) {
    if (path.empty() || width <= 0 || height <= 0)
        return false;
    image_.width = width;
    image_.height = height;
    image_.opaque = opaque;
    path_ = std::move(path);
    return true;
}

const PixelBytes& Texture::pixels() const {
    return image().pixels;
}

const Image& Texture::image() const {
    if (!holdsPixels() && !path_.empty()) {
        // Taken out before use, so a decoding serves once: if it fails, the next call goes to the
        // file. The local pointer stays set and picks the log message.
        std::shared_ptr<PictureDecode> decoding = std::exchange(decoding_, nullptr);
        std::optional<Image> again = decoding ? decoding->take() : readFile();
        // The size was given out before the pixels were there, so a picture of another size is
        // turned down and the pixels stay empty.
        if (again && again->width == image_.width && again->height == image_.height) {
            image_.pixels = std::move(again->pixels);
            image_.opaque = again->opaque;
        } else {
            logError(decoding ? "Texture pixels not decoded: %s" : "Texture pixels not read again: %s",
                     path_.c_str());
        }
    }
    return image_;
}

void Texture::releasePixels() const {
    if (path_.empty())
        return;
    // Swapping with an empty temporary gives the memory itself back; the size and opacity stay.
    PixelBytes().swap(image_.pixels);
}

std::optional<Image> Texture::readFile() const {
    auto bytes = FileUtils::readWholeFile(path_);
    if (!bytes)
        return std::nullopt;
    if (isScrambledReloadPath(path_))
        scrambleBytes(bytes->data(), bytes->size());
    return Image::decode(bytes->data(), bytes->size());
}

bool Texture::reloadFromFile() {
    std::optional<Image> image = readFile();
    if (!image) {
        logError("Texture not reloaded: %s", path_.c_str());
        return false;
    }
    setImage(std::move(*image));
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
    // A decoding left here could bring the old picture back once the new pixels are released and
    // asked for again.
    decoding_.reset();
    image_ = std::move(image);
    replacedAt_ = ++version_;
    changes_.clear();
}

void Texture::updateRegion(int x, int y, int w, int h, const uint8_t* rgba) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image_.width || y + h > image_.height)
        return;
    image(); // a picture whose pixels were let go gets them back first
    if (!holdsPixels())
        return;
    // The block's rows are packed w * 4 bytes apart. In a texture 8 wide, (2, 1) starts at byte (8
    // + 2) * 4 = 40.
    for (int row = 0; row < h; ++row)
        std::memcpy(&image_.pixels[(size_t(y + row) * image_.width + x) * 4], rgba + size_t(row) * w * 4,
                    size_t(w) * 4);
    // Opacity can be lost here but not regained: an opaque block says nothing of the texels around
    // it.
    image_.opaque = image_.opaque && Image::isOpaqueRegion(rgba, size_t(w) * h);
    ++version_;
    if (changes_.size() == kRememberedChanges)
        changes_.erase(changes_.begin());
    changes_.push_back({x, y, w, h});
}

std::optional<std::vector<Texture::Region>> Texture::changedSince(uint64_t version) const {
    // The first test keeps the subtraction below from wrapping. With version_ 10, replacedAt_ 4
    // and six changes, asking for 8 gives the last two blocks, 10 gives an empty list and 3 gives
    // nullopt.
    if (version > version_ || version < replacedAt_ || version_ - version > changes_.size())
        return std::nullopt;
    return std::vector<Region>(changes_.end() - std::ptrdiff_t(version_ - version), changes_.end());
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
