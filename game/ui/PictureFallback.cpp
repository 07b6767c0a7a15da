/*
 * Probes the texture or sprite frame cache to settle a picture's source, and registers one shared
 * fallback file for both failed lookups and late decoding failures.
 */
#include "ui/PictureFallback.h"

#include "engine/base/Log.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "ui/GameControlSprites.h"

PictureSource FindPictureOrFallback(const std::string& picture, bool fromFile) {
    if (fromFile) {
        if (engine::TextureCache::getInstance().addImage(picture))
            return {picture, true};
    } else {
        if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(picture))
            return {picture, false};
        engine::logWarning("No sprite frame %s", picture.c_str());
    }
    // The fallback is a file even when a frame was asked for, so callers must follow the returned
    // fromFile, not the flag they passed.
    return {GameControl::kFallbackPicture, true};
}

void UseFallbackForDamagedPictures() {
    engine::TextureCache::getInstance().setStandInPicture(GameControl::kFallbackPicture);
}
