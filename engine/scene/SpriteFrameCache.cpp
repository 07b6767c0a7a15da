/*
 * Keeps sprite frames by name, filled from frame lists that each describe pictures inside one
 * sheet texture. A list file is parsed to a dictionary, its texture is settled, and then each
 * entry is checked and registered on its own, so a bad entry costs only itself. The file path is
 * recorded as loaded only after its dictionary has been accepted. Clearing the cache drops frames
 * and records together.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/Dictionary.h"
#include "engine/platform/TextureCache.h"

#include <cmath>

namespace engine {

namespace {
constexpr const char* kFormat = "selvarine-frames-1";

// Keeps the trailing slash so a file name can be appended directly: "ui/a.plist" gives "ui/", and
// a bare name gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The pointer refers into the map, so it holds only while that entry exists.
const Value* find(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// A missing key reads as 0, so an entry without a width or height is later skipped for its empty
// rectangle.
float number(const ValueMap& map, const char* key) {
    const Value* v = find(map, key);
    return v ? v->asFloat() : 0.0f;
}

// Every comparison with NaN is false, so a bounds check alone lets one through.
bool allFinite(std::initializer_list<float> numbers) {
    for (float n : numbers)
        if (!std::isfinite(n))
            return false;
    return true;
}
} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture) {
    ValueMap list = readDictionaryFromFile(plist);
    if (list.empty()) {
        logError("Frame list not loaded: %s", plist.c_str());
        return false;
    }
    if (!addSpriteFramesWithDictionary(list, texture, folderOf(plist))) {
        logError("Frame list not registered: %s", plist.c_str());
        return false;
    }
    loadedLists_.insert(plist);
    return true;
}

// False means no frames map or no texture, and nothing is registered then. True does not promise
// that every entry was taken, since faulty ones are skipped with a warning.
bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& list, Texture* texture,
                                                     const std::string& folder) {
    const Value* frames = find(list, "frames");
    const Value* metadata = find(list, "metadata");
    if (!frames || frames->getType() != Value::Type::Map)
        return false;
    if (metadata) {
        const Value* format = find(metadata->asValueMap(), "format");
        // Another format only warns; reading goes on as if it matched.
        if (format && format->asString() != kFormat)
            logWarning("Frame list of format %s read as %s", format->asString().c_str(), kFormat);
    }
    // A texture passed in wins over the one the metadata names, which is looked up relative to
    // folder.
    if (!texture && metadata) {
        const Value* name = find(metadata->asValueMap(), "texture");
        if (name && !name->asString().empty())
            texture = TextureCache::getInstance().addImage(folder + name->asString());
    }
    if (!texture)
        return false;
    for (const auto& [name, value] : frames->asValueMap()) {
        const ValueMap& f = value.asValueMap();
        const Value* rotated = find(f, "rotated");
        const bool isRotated = rotated && rotated->asBool();
        // The width and height are the picture's before it was turned, so a turned picture
        // takes height x width in the sheet.
        const float w = number(f, "width"), h = number(f, "height");
        // A turned picture of width 30 and height 50 covers 50 x 30 in the sheet.
        Rect rect(number(f, "x"), number(f, "y"), isRotated ? h : w, isRotated ? w : h);
        Vec2 offset(number(f, "offsetX"), number(f, "offsetY"));
        Size original(number(f, "sourceWidth"), number(f, "sourceHeight"));
        // w and h stand for the rectangle's size too, whichever way round it was stored.
        if (!allFinite({rect.origin.x, rect.origin.y, w, h, offset.x, offset.y})) {
            logWarning("Frame %s has a number that is not finite", name.c_str());
            continue;
        }
        // Without a usable untrimmed size the picture counts as untrimmed, instead of the entry
        // being dropped.
        if (!allFinite({original.width, original.height}) || original.width <= 0 || original.height <= 0)
            original = Size(w, h);
        // A rectangle outside the picture would read past its pixels' meaning: skip it.
        if (rect.size.width <= 0 || rect.size.height <= 0 || rect.minX() < 0 || rect.minY() < 0 ||
            rect.maxX() > texture->width() || rect.maxY() > texture->height()) {
            logWarning("Frame %s lies outside its sheet", name.c_str());
            continue;
        }
        // A name already present is replaced, so the list added last wins.
        frames_[name] = SpriteFrame::create(texture, rect, isRotated, offset, original);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame)
        frames_[name] = frame;
}

// Null for an unknown name, without logging; ParticleSystem relies on that to try the name as a
// file next.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

// Both are cleared together so that no list stays marked as loaded after its frames are gone.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    loadedLists_.clear();
}

namespace {
// The lambda fetches the instance when the reset runs, so registering does not create the cache.
const GlobalReset kReset{ResetStage::Caches, "sprite frames",
                         [] { SpriteFrameCache::getInstance().removeSpriteFrames(); }};
} // namespace

} // namespace engine
