// A sprite sheet's frame list on arbitrary text, registered through the sprite-frame cache on
// a sheet of known size. It must never crash, and every frame it keeps must lie, finite and
// not empty, inside the sheet.
#include "engine/base/Ref.h"
#include "engine/platform/Dictionary.h"
#include "engine/platform/Texture.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace engine;

namespace {

constexpr int kSheetSide = 64;

Texture* sheet() {
    static RefPtr<Texture> texture = [] {
        Image image;
        image.width = image.height = kSheetSide;
        image.pixels.assign(static_cast<size_t>(kSheetSide) * kSheetSide * 4, 0xFF);
        return RefPtr<Texture>(Texture::create(std::move(image)));
    }();
    return texture.get();
}

bool liesInside(const Rect& r) {
    return std::isfinite(r.origin.x) && std::isfinite(r.origin.y) && std::isfinite(r.size.width) &&
           std::isfinite(r.size.height) && r.size.width > 0 && r.size.height > 0 && r.minX() >= 0 &&
           r.minY() >= 0 && r.maxX() <= kSheetSide && r.maxY() <= kSheetSide;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto list = parseDictionary(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!list)
        return 0;
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    cache.removeSpriteFrames();
    cache.addSpriteFramesWithDictionary(*list, sheet());
    auto frames = list->find("frames");
    if (frames != list->end() && frames->second.getType() == Value::Type::Map)
        for (const auto& [name, value] : frames->second.asValueMap())
            if (SpriteFrame* frame = cache.getSpriteFrameByName(name); frame && !liesInside(frame->getRect()))
                std::abort();
    cache.removeSpriteFrames();
    AutoreleasePool::instance().drain();
    return 0;
}
