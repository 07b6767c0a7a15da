// SceneLoadingTexture: the preloading screen between the logo (or the opening cutscene) and
// home. After 2.5 s of idle bar it asks the texture cache for the twelve scrambled sprite
// sheets at once; each completion registers its frame list with the sprite-frame cache and
// moves the bar. At 80 % the sound effects are preloaded (once), and when the twelfth sheet is
// in, the screen fades to home. The sheets stay in the caches for every later scene.
#pragma once

#include "app/SpriteSheets.h"
#include "ui/TouchParentLayer.h"

#include <array>
#include <string_view>

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Scene;
class Texture;
} // namespace engine

class SceneLoadingTexture : public TouchParentLayer {
public:
    static constexpr int kSheetCount = kSpriteSheetCount;
    static constexpr const std::array<std::string_view, kSheetCount>& kSheetNames = kSpriteSheetNames;
    static constexpr float kIdleSeconds = 2.5f;
    static constexpr float kHomeFadeSeconds = 1.0f;
    static constexpr int kSoundPreloadPercent = 80;
    // The bar head rides from x = -75 (0 %) over the bar's 1058 units.
    static constexpr float kBarHeadStartX = -75;
    static constexpr float kBarHeadTravel = 1058;
    static constexpr float kBarHeadY = 20;
    static constexpr const char* kBarHeadNode = "GameAction/LoadingAction/ProBarHead.csb";

    static engine::Scene* scene();
    static SceneLoadingTexture* create();
    // Has the pictures of this screen decoded ahead, while the screen before it shows.
    static void decodeAhead();
    bool init();

    // Starts the sheet loading after the idle wait.
    void GoRunProBarBegin();
    // Resets the counters and requests all twelve sheets.
    void AddLoadingMapFunc();
    // One sheet has finished loading (main thread, in finishing order).
    void loadingCallBackPlist(engine::Texture* texture, int index);
    // Shows the progress of the sheets loaded so far.
    void AutoAddTimeBarNum();

    // What the screen shows (tests and tools).
    int loadedCount() const { return LoadedNum; }
    bool soundsPreloaded() const { return SoundsPreloaded; }
    engine::ProgressTimer* progressBar() const { return ProBar; }
    engine::Label* percentLabel() const { return PercentLabel; }
    engine::Node* barHead() const { return BarHead; }

    // The whole percentage of sheets loaded: 1 of 12 is 8, 11 of 12 is 91.
    static int ProgressPercent(int loaded, int total);

private:
    engine::Size VisibleSize;
    engine::ProgressTimer* ProBar = nullptr;
    engine::Label* PercentLabel = nullptr;
    engine::Node* BarHead = nullptr;
    int LoadedNum = 0;
    int SheetTotal = kSheetCount;
    bool SoundsPreloaded = false;
};
