// A progress timer keeps the shape of its shown part between frames: whatever changes after a
// frame was drawn must show in the next one exactly as on a timer made in the changed state.
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using testing_support::renderNode;

namespace {

// Side of a square sheet cell, well below kFrameSize so that a timer placed at the middle of the
// frame has room to move and grow.
constexpr int kCell = 40;
constexpr int kFrameSize = 100;

// A sheet of two cells: red on the left, green on the right, with a darker diagonal in each so
// that a wrong texture coordinate shows.
Texture* makeSheet() {
    // Fills an 80x40 RGBA image row by row, fully opaque. The modulo restarts the diagonal in the
    // second cell, so both cells have the same pattern and differ only in colour channel.
    Image sheet;
    sheet.width = 2 * kCell;
    sheet.height = kCell;
    sheet.pixels.resize(size_t(sheet.width) * sheet.height * 4);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            uint8_t* p = &sheet.pixels[(size_t(y) * sheet.width + x) * 4];
            const bool left = x < kCell, diagonal = x % kCell == y;
            p[0] = left ? (diagonal ? 120 : 255) : 0;
            p[1] = left ? 0 : (diagonal ? 120 : 255);
            p[2] = 0;
            p[3] = 255;
        }
    return Texture::create(std::move(sheet));
}

// A size below kCell cuts a smaller square out of the same cell, which gives a sprite of other
// dimensions without a second texture.
SpriteFrame* cellFrame(Texture* sheet, int cell, int size = kCell) {
    return SpriteFrame::create(sheet, Rect(float(cell * kCell), 0, float(size), float(size)), false, Vec2(),
                               Size(float(size), float(size)));
}

// One way to alter a timer. A null before leaves the timer as makeTimer() built it, but change
// must be callable wherever the table test uses it.
struct Change {
    const char* name;
    std::function<void(ProgressTimer*)> before; // the state of the first frame
    std::function<void(ProgressTimer*)> change;
};

class ProgressTimerRedraw : public ::testing::Test {
protected:
    // Frees the autoreleased sprites and frames after each test rather than letting them pile up
    // in the shared pool.
    void TearDown() override { AutoreleasePool::instance().drain(); }

    // Both timers of a comparison are built here, so they differ only in whether a frame was drawn
    // before the change. At 30 percent the shape is neither empty nor full, and before runs last
    // so that it can override these defaults.
    RefPtr<ProgressTimer> makeTimer(const Change& c) {
        RefPtr<ProgressTimer> timer(
            ProgressTimer::create(Sprite::createWithSpriteFrame(cellFrame(sheet_.get(), 0))));
        timer->setPercentage(30);
        timer->setPosition(50, 50);
        if (c.before)
            c.before(timer.get());
        return timer;
    }
    Image draw(ProgressTimer* timer) { return renderNode(timer, kFrameSize, kFrameSize); }

    // Holds the sheet for the whole test, since each timer made cuts its frame from it.
    RefPtr<Texture> sheet_{makeSheet()};
};

TEST_F(ProgressTimerRedraw, AChangeAfterAFrameDrawsAsATimerMadeInTheChangedState) {
    // Serves twice: as the change from the default type to a bar, and as the starting state for
    // the cases that alter a bar.
    auto toBar = [](ProgressTimer* t) {
        t->setType(ProgressTimer::Type::Bar);
        t->setMidpoint({0, 0});
        t->setBarChangeRate({1, 0});
    };
    const Change changes[] = {
        {"percentage", nullptr, [](ProgressTimer* t) { t->setPercentage(65); }},
        {"percentage to zero", nullptr, [](ProgressTimer* t) { t->setPercentage(0); }},
        {"percentage from zero", [](ProgressTimer* t) { t->setPercentage(0); },
         [](ProgressTimer* t) { t->setPercentage(100); }},
        {"type", nullptr, toBar},
        {"direction", nullptr, [](ProgressTimer* t) { t->setReverseDirection(true); }},
        {"midpoint", nullptr,
         [](ProgressTimer* t) {
             t->setMidpoint({0.2f, 0.8f});
         }},
        {"bar change rate", toBar,
         [](ProgressTimer* t) {
             t->setBarChangeRate({0, 1});
         }},
        {"bar percentage", toBar, [](ProgressTimer* t) { t->setPercentage(80); }},
        {"content size", nullptr,
         [](ProgressTimer* t) {
             t->setContentSize({20, 40});
         }},
        {"sprite of another size", nullptr,
         [this](ProgressTimer* t) {
             // Takes the other cell at 30 instead of 40, so picture and dimensions change together
             // and a kept shape would have the wrong size as well as the wrong texture
             // coordinates.
             t->setSprite(Sprite::createWithSpriteFrame(cellFrame(sheet_.get(), 1, 30)));
         }},
        {"sprite's picture", nullptr,
         [this](ProgressTimer* t) { t->getSprite()->setSpriteFrame(cellFrame(sheet_.get(), 1)); }},
        {"timer colour", nullptr,
         [](ProgressTimer* t) {
             t->setColor({128, 200, 90});
         }},
        {"sprite colour", nullptr,
         [](ProgressTimer* t) {
             t->getSprite()->setColor({90, 128, 200});
         }},
        {"opacity", nullptr, [](ProgressTimer* t) { t->setOpacity(100); }},
        {"sprite opacity", nullptr, [](ProgressTimer* t) { t->getSprite()->setOpacity(140); }},
        {"position and scale", nullptr,
         [](ProgressTimer* t) {
             t->setPosition(40, 60);
             t->setScale(1.5f);
         }},
    };
    for (const Change& c : changes) {
        RefPtr<ProgressTimer> drawn = makeTimer(c);
        // This first frame is what gives the timer a shape to keep. Without it the redrawn timer
        // would be as new as the one it is compared with.
        const Image first = draw(drawn.get());
        c.change(drawn.get());
        const Image redrawn = draw(drawn.get());

        // Goes through the same calls but is not drawn until after the change, so its picture
        // cannot depend on anything kept from an earlier frame.
        RefPtr<ProgressTimer> fresh = makeTimer(c);
        c.change(fresh.get());
        const Image expected = draw(fresh.get());

        // Two empty images would compare equal, so a failed rendering must stop the test here.
        ASSERT_FALSE(expected.pixels.empty()) << c.name;
        // Checks the case itself: a change with no visible effect would let the last comparison
        // pass even if the timer ignored it.
        EXPECT_NE(first.pixels, expected.pixels) << c.name << ": the change shows nothing";
        EXPECT_EQ(redrawn.pixels, expected.pixels) << c.name;
    }
}

TEST_F(ProgressTimerRedraw, AnUnchangedTimerDrawsTheSameFrameAgain) {
    // The null change is never called, as this test only draws the same timer twice.
    RefPtr<ProgressTimer> timer = makeTimer({"unchanged", nullptr, nullptr});
    const Image first = draw(timer.get());
    EXPECT_EQ(draw(timer.get()).pixels, first.pixels);
}

} // namespace
