#include "app/StartResources.h"

#include "engine/platform/Image.h"
#include "engine/scene/Font.h"
#include "ui/GameControlSprites.h"
#include "ui/Language.h"

namespace {
// The size the loading screen's percentage uses first, so the check loads nothing extra.
constexpr int kCheckedFontSize = 30;
} // namespace

std::vector<std::string> MissingStartResources() {
    std::vector<std::string> missing;
    const std::string font = FontPathForName(kFallbackFontName);
    if (!engine::Font::get(font, kCheckedFontSize))
        missing.push_back(font);
    if (!engine::Image::load(GameControl::kFallbackPicture))
        missing.push_back(GameControl::kFallbackPicture);
    return missing;
}
