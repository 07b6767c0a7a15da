/*
 * Builds the whole wait screen in init, giving up with false if the base layer fails.
 */
#include "ui/PayShieldLayer.h"

#include "engine/runtime/Director.h"
#include "ui/BuilderColours.h"
#include "ui/GameControlLabels.h"

using namespace engine;

namespace {
constexpr const char* kWaitHintKey = "Pay_WaitHint_Language_%d";
constexpr int kWaitHintFontSize = 60;
constexpr int kWaitHintZOrder = 2;
} // namespace

PayShieldLayer* PayShieldLayer::create() {
    return makeAutoreleased<PayShieldLayer>();
}

bool PayShieldLayer::init() {
    if (!TouchParentLayer::init())
        return false;
    ScreenSize = Director::getInstance()->getVisibleSize();
    CreateShadowLayer(this, false);
    // The text is centred on ScreenSize, which must be set before this call: a visible size of
    // 1280 x 720 puts it at (640, 360).
    GameControl::CreateLabelUtilsInfo(kWaitHintKey, BuilderColours::kInfoKindLight, this, kWaitHintZOrder,
                                      Vec2(ScreenSize.width / 2, ScreenSize.height / 2), kWaitHintFontSize, 0,
                                      0, TextHAlignment::Center, 0);
    TouchDispatcher(true);
    return true;
}
