// The SDL renderer of a window (SDL's dummy video driver: a real window surface, no display).
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Ref.h"
#include "engine/scene/DrawList.h"
#include "support/RenderCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

using testing_support::addPictureQuad;
using testing_support::pixelAt;
using testing_support::Rgba;

// A window's software renderer keeps pictures in the window's channel order; it must show what
// the offscreen renderer shows: exactly where texels are opaque, within rounding where blended,
// blocks copied into an upload in place included.
TEST(WindowRenderer, AWindowShowsWhatTheOffscreenRendererShows) {
    // The variable is set before the video subsystem starts because SDL picks its driver then; the
    // last argument replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 16, 8, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto windowed = SdlRenderer::createForWindow(window, false);
        auto offscreen = SdlRenderer::createSoftware(16, 8);
        ASSERT_TRUE(windowed && offscreen);
        EXPECT_EQ(windowed->texturePixelFormat(), uint32_t(SDL_PIXELFORMAT_ARGB8888));
        windowed->setKeepFrames(true);
        windowed->setSmoothScaling(false);
        Image picture = testing_support::solidImage(8, 8, {0, 0, 0, 0});
        // Red and green step by 30 per column and row, up to 210, so a shifted or swapped texel
        // changes the colour. Columns 0 to 3 are opaque, 4 to 7 have alpha 128.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                uint8_t* texel = &picture.pixels[(size_t(y) * 8 + x) * 4];
                texel[0] = uint8_t(x * 30), texel[1] = uint8_t(y * 30), texel[2] = 200;
                texel[3] = x < 4 ? 255 : 128;
            }
        // Copied before the move below gives the pixels away; the comparison still needs the alpha
        // values.
        const Image original = picture;
        Texture* texture = Texture::create(std::move(picture));
        DrawList list;
        addPictureQuad(list, nullptr, BlendFunc::OPAQUE, Rect(0, 0, 16, 8), Color4B(90, 60, 30, 255));
        addPictureQuad(list, texture, BlendFunc::ALPHA, Rect(0, 0, 8, 8), Color4B(255, 255, 255, 255));
        // The tint's alpha of 200 makes even opaque texels blend here, so the right half is
        // compared only within the tolerance.
        addPictureQuad(list, texture, BlendFunc::ALPHA, Rect(8, 0, 8, 8), Color4B(255, 200, 255, 200));
        const auto block = testing_support::solidImage(2, 3, {10, 250, 40, 255}).pixels;
        // Both passes draw the same texture object: the first uploads it, the second must carry
        // the changed block into what each renderer already holds.
        for (bool updated : {false, true}) {
            SCOPED_TRACE(updated ? "after a block was copied in" : "first upload");
            if (updated)
                texture->updateRegion(1, 2, 2, 3, block.data());
            for (SdlRenderer* renderer : {windowed.get(), offscreen.get()}) {
                renderer->setViewport(Size(16, 8), Vec2(), 1, 1);
                renderer->render(list, Color4B(0, 0, 0, 255));
            }
            const auto shown = windowed->readPixels(), expected = offscreen->readPixels();
            ASSERT_TRUE(shown && expected);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 16; ++x) {
                    const Rgba a = pixelAt(*shown, x, y), b = pixelAt(*expected, x, y);
                    // Testing x < 4 first also keeps the index inside the 8x8 picture, since x
                    // runs to 15 here.
                    const bool opaque = x < 4 && original.pixels[(size_t(y) * 8 + x) * 4 + 3] == 255;
                    if (opaque) {
                        EXPECT_EQ(a, b) << x << "," << y;
                    }
                    EXPECT_NEAR(a.r, b.r, 2) << x << "," << y;
                    EXPECT_NEAR(a.g, b.g, 2) << x << "," << y;
                    EXPECT_NEAR(a.b, b.b, 2) << x << "," << y;
                }
            // The block covers columns 1 and 2, rows 2 to 4. Texel blue is 200 elsewhere, so this
            // colour must be absent in the first pass and present in the second.
            EXPECT_EQ(pixelAt(*shown, 1, 4) == (Rgba{10, 250, 40, 255}), updated) << "the copied block shows";
        }
    }
    // The inner block has ended, so the renderers are gone before their window; the pool is
    // emptied while SDL's video is still up.
    AutoreleasePool::instance().drain();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
