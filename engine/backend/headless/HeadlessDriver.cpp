/*
 * Steps the shared director by fixed slices of time. The driver itself holds only a frame counter;
 * the view and the ended state live in the director.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include "engine/platform/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"

namespace engine {

HeadlessDriver::HeadlessDriver(Size frameSize) {
    Director* director = Director::getInstance();
    if (!director->getView())
        director->setView(View::create("Selvarine", frameSize));
    director->setDrawEveryFrame(false);
    TextureCache::getInstance().setDecodeOnDemand(true);
}

View* HeadlessDriver::getView() const {
    return Director::getInstance()->getView();
}

bool HeadlessDriver::stepFrame() {
    Director* director = Director::getInstance();
    if (director->isEnded())
        return false;
    // Counted before the animation check, so a stopped loop still uses up frames and runFrames
    // cannot wait on it for ever.
    ++framesStepped_;
    if (director->isAnimating())
        director->mainLoop(kFrameSeconds);
    return !director->isEnded();
}

int HeadlessDriver::runFrames(int frames) {
    int stepped = 0;
    while (stepped < frames && !Director::getInstance()->isEnded()) {
        stepFrame();
        // The frame in which the director ends is counted too.
        ++stepped;
    }
    return stepped;
}

} // namespace engine
