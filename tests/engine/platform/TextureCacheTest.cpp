/*
 * Checks a texture cache that loads pictures by name, at once, asynchronously or ahead of need,
 * with a loader thread for decoding and completions delivered on the main thread. The fixture
 * gives a test its own folder as the search path and a private cache; the test writes PNG files
 * there, some scrambled, requests them and pumps completions frame by frame. Tests that run scenes
 * use the shared cache instead, because sprites created by name load through it, and they restore
 * the modes and budgets they change. A decode observer, called on the decoding thread, reveals
 * where and how often the work was done.
 */
#include "engine/platform/TextureCache.h"
#include "engine/base/EngineCheck.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TransitionFade.h"
#include "support/Harness.h"
#include "support/RenderCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

using namespace engine;
using testing_support::solidImage;

namespace {
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name joins the run's seed and the test's name, so two different tests running side
        // by side do not overwrite each other's pictures.
        dir_ = std::filesystem::temp_directory_path() /
               ("selvarine_cache_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        FileUtils::getInstance().setSearchPaths({dir_.string()});
    }
    void TearDown() override {
        cache_.shutdown();
        cache_.removeAllTextures();
        AutoreleasePool::instance().drain();
        // The search paths belong to a process-wide instance, so they are cleared for the next
        // test, and before the folder they name is deleted.
        FileUtils::getInstance().setSearchPaths({});
        std::filesystem::remove_all(dir_);
    }
    // "p" 2 ".qdn" -> "p2.qdn"; appended in place, as joining onto a literal makes g++ 12 warn.
    static std::string numbered(const char* stem, int number, const char* extension) {
        return std::string(stem).append(std::to_string(number)).append(extension);
    }
    // Encodes the image as PNG and replaces any file of that name in the test's folder. The flag
    // alone decides about scrambling, not the extension, so a test can put scrambled bytes under a
    // .png name.
    void write(const std::string& name, const Image& image, bool scrambled = false) {
        std::vector<uint8_t> bytes = image.encodePng();
        if (scrambled)
            scrambleBytes(bytes.data(), bytes.size());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the caller loads it.
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The pictures the cache decoded, in order, each with whether it was on the main thread.
    struct DecodeLog {
        using Entries = std::vector<std::pair<std::string, bool>>;
        // Returns a copy made under the lock, so a test can poll while the loader is still
        // appending.
        Entries entries() {
            std::lock_guard lock(mutex);
            return decodes;
        }
        std::mutex mutex;
        Entries decodes;
    };
    // Call it on the main thread, since the calling thread's id is captured here as the one to
    // compare with. The log is held by reference and must outlive the decodes that are still to
    // come.
    void recordDecodes(DecodeLog& log) {
        cache_.setDecodeObserver([&log, mainThread = std::this_thread::get_id()](const std::string& name) {
            std::lock_guard lock(log.mutex);
            log.decodes.emplace_back(name, std::this_thread::get_id() == mainThread);
        });
    }

    std::filesystem::path dir_;
    TextureCache cache_;
};
} // namespace

TEST_F(TextureCacheTest, SynchronousLoadIsCachedByName) {
    write("a.png", solidImage(3, 2, {10, 20, 30, 255}));
    Texture* first = cache_.addImage("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->height(), 2);
    EXPECT_EQ(cache_.addImage("a.png"), first);
    EXPECT_EQ(cache_.getTextureForKey("a.png"), first);
    // The cache key is the name as requested, while the path is that of the file found through the
    // search path.
    EXPECT_EQ(first->path(), (dir_ / "a.png").string());
    EXPECT_EQ(cache_.addImage("missing.png"), nullptr);
    cache_.removeTextureForKey("a.png");
    EXPECT_EQ(cache_.getTextureForKey("a.png"), nullptr);
}

TEST_F(TextureCacheTest, ScrambledSheetAndItsOriginalGiveTheSamePixels) {
    Image image = solidImage(4, 4, {1, 2, 3, 255});
    // Index 5 is the green of the second pixel. One value that differs from the flat colour lets
    // the comparison notice pixels or channels out of place.
    image.pixels[5] = 200;
    write("sheet.png", image);
    write("sheet.qdn", image, true);
    Texture* plain = cache_.addImage("sheet.png");
    Texture* scrambled = nullptr;
    cache_.addImageAsync("sheet.qdn", [&](Texture* t) { scrambled = t; });
    cache_.processCompletions();
    ASSERT_TRUE(plain && scrambled);
    EXPECT_EQ(scrambled->pixels(), plain->pixels());
}

// Headless runs: one completion per frame, in request order, from the frame after the request,
// on the main thread, with the decoding done on the loader thread.
TEST_F(TextureCacheTest, DeterministicModeCompletesOnePerFrameInRequestOrder) {
    EXPECT_EQ(cache_.completionMode(), TextureCache::CompletionMode::Deterministic) << "the default";
    // Picture i is i + 1 pixels wide, so the width seen in a completion tells which request it
    // answers.
    for (int i = 0; i < 3; ++i)
        write(numbered("p", i, ".qdn"), solidImage(i + 1, 1, {0, 0, 0, 255}), true);
    std::mutex decodeMutex;
    std::vector<std::thread::id> decodeThreads;
    cache_.setDecodeObserver([&](const std::string&) {
        std::lock_guard lock(decodeMutex);
        decodeThreads.push_back(std::this_thread::get_id());
    });
    std::vector<std::pair<int, int>> completions; // (frame, width)
    int frame = 0;
    const auto mainThread = std::this_thread::get_id();
    for (int i = 0; i < 3; ++i)
        cache_.addImageAsync(numbered("p", i, ".qdn"), [&](Texture* t) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            completions.emplace_back(frame, t ? t->width() : -1);
        });
    EXPECT_TRUE(completions.empty()) << "never completes inside the request";
    // The callbacks read this same frame variable by reference. There are four frames for three
    // requests, so the last must add nothing, and there is no sleep in between: a slow loader may
    // not cost a picture its turn.
    for (frame = 1; frame <= 4; ++frame)
        cache_.processCompletions();
    EXPECT_EQ(completions, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}}));
    // The observer fills decodeThreads on the loader thread, so reading it takes the same lock.
    std::lock_guard lock(decodeMutex);
    ASSERT_EQ(decodeThreads.size(), 3u);
    for (auto id : decodeThreads)
        EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(TextureCacheTest, RequestMadeDuringAFrameWaitsForTheNextOne) {
    write("a.png", solidImage(1, 1, {0, 0, 0, 255}));
    write("b.png", solidImage(2, 1, {0, 0, 0, 255}));
    std::vector<std::string> order;
    cache_.addImageAsync("a.png", [&](Texture*) {
        order.push_back("a");
        // This request is made from inside processCompletions, so the queue grows while a callback
        // runs. The new entry must not complete in the same call, even though it is the only one
        // left.
        cache_.addImageAsync("b.png", [&](Texture*) { order.push_back("b"); });
    });
    cache_.processCompletions();
    EXPECT_EQ(order, std::vector<std::string>{"a"});
    cache_.processCompletions();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TextureCacheTest, AsynchronousModeCompletesOnTheMainThreadInFinishingOrder) {
    cache_.setCompletionMode(TextureCache::CompletionMode::Asynchronous);
    for (int i = 0; i < 4; ++i)
        write(numbered("s", i, ".png"), solidImage(i + 1, 1, {0, 0, 0, 255}));
    cache_.addImage("s3.png"); // already cached: finished at once
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> widths;
    // The cached picture is asked for first: it is finished before the loader can finish anything.
    for (int i : {3, 0, 1, 2})
        cache_.addImageAsync(numbered("s", i, ".png"), [&](Texture* t) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            widths.push_back(t->width());
        });
    // Up to 2000 tries with a pause of at least 1 ms each: a stalled loader ends in a failed
    // comparison below, not in a test that hangs.
    for (int spin = 0; spin < 2000 && widths.size() < 4; ++spin) {
        cache_.processCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The loader works in request order.
    EXPECT_EQ(widths, (std::vector<int>{4, 1, 2, 3}));
    EXPECT_EQ(cache_.pendingCount(), 0u);
}

TEST_F(TextureCacheTest, UnreadablePictureCompletesWithNull) {
    std::ofstream(dir_ / "broken.png") << "not a picture";
    int calls = 0;
    // Starts as something other than null, so that the final check proves the callbacks passed
    // null. The pointer is never dereferenced.
    Texture* result = reinterpret_cast<Texture*>(1);
    cache_.addImageAsync("broken.png", [&](Texture* t) { ++calls, result = t; });
    cache_.addImageAsync("absent.png", [&](Texture* t) { ++calls, result = t; });
    // One call for each request, as the default mode completes one per frame.
    cache_.processCompletions();
    cache_.processCompletions();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(result, nullptr);
    // A failed load leaves no entry behind, not even an empty one.
    EXPECT_EQ(cache_.cachedCount(), 0u);
}

TEST_F(TextureCacheTest, ReloadReadsFilesAgainAndUnscramblesQdnAnywhereInThePath) {
    // The folder's name contains .qdn while the picture itself ends in .png, which tells a rule on
    // the whole path from a rule on the extension.
    std::filesystem::create_directories(dir_ / "x.qdn.d");
    write("x.qdn.d/inner.png", solidImage(2, 2, {5, 5, 5, 255}), true);
    write("plain.png", solidImage(2, 2, {9, 9, 9, 255}));
    // Loaded through the ordinary rule the inner file is not unscrambled, so seed the cache by
    // writing it plain first, then replace both files on disk.
    write("x.qdn.d/inner.png", solidImage(2, 2, {5, 5, 5, 255}));
    Texture* inner = cache_.addImage("x.qdn.d/inner.png");
    Texture* plain = cache_.addImage("plain.png");
    ASSERT_TRUE(inner && plain);
    // A reload puts new pixels into the same Texture object, so the pointers stay usable and the
    // version number is what shows the change.
    uint64_t before = inner->version();
    write("x.qdn.d/inner.png", solidImage(2, 2, {77, 77, 77, 255}), true);
    write("plain.png", solidImage(2, 2, {88, 88, 88, 255}));
    cache_.reloadAllTextures();
    EXPECT_GT(inner->version(), before);
    // The file now holds scrambled bytes, so reading 77 means the reload unscrambled them. The
    // plain file next to it must be left as it is and give 88.
    EXPECT_EQ(inner->pixels()[0], 77);
    EXPECT_EQ(plain->pixels()[0], 88);
}

// The loader thread only reads and decodes: a cache call from it (here through the decode
// observer, which runs there) stops a development build, and is logged and refused otherwise.
TEST_F(TextureCacheTest, ACallFromTheLoaderThreadIsRefused) {
    write("a.png", solidImage(1, 1, {0, 0, 0, 255}));
    write("b.png", solidImage(2, 1, {0, 0, 0, 255}));
    Texture* fromLoader = reinterpret_cast<Texture*>(1); // anything but what a refusal gives
    // fromLoader is written on the loader thread and read only after processCompletions has
    // delivered a.png, whose decode called this observer.
    cache_.setDecodeObserver([&](const std::string&) { fromLoader = cache_.addImage("b.png"); });
    {
        // Within this scope misuse is refused and logged instead of stopping the process, so the
        // refusal can be checked in development builds too.
        ScopedMisuseRefusal refuse;
        LogCapture log;
        Texture* loaded = nullptr;
        cache_.addImageAsync("a.png", [&](Texture* t) { loaded = t; });
        cache_.processCompletions();
        ASSERT_NE(loaded, nullptr) << "the load itself goes on";
        EXPECT_EQ(fromLoader, nullptr);
        EXPECT_EQ(cache_.getTextureForKey("b.png"), nullptr);
        EXPECT_TRUE(log.contains("engine misuse: addImage: main thread only"));
    }
    // Without engine asserts the call does not stop the process, so there is no death to test.
    if (!kEngineAssertsEnabled)
        return;
    // The threadsafe style starts the test program afresh for the death test instead of only
    // forking, which matters once a loader thread exists.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // a.png is cached from the part above. Left there, it would be found without a decode, and the
    // observer that makes the forbidden call would not run.
    cache_.removeAllTextures();
    EXPECT_DEATH(
        {
            cache_.addImageAsync("a.png", [](Texture*) {});
            cache_.processCompletions();
        },
        "engine misuse: addImage: main thread only");
}

namespace {

TEST_F(TextureCacheTest, ADrawnPictureLetsItsPixelsGoAndReadsThemAgainWhenAskedFor) {
    write("sheet.qdn", solidImage(4, 2, {40, 50, 60, 255}), true);
    Texture* picture = cache_.addImage("sheet.qdn");
    RefPtr<Texture> madeInMemory(Texture::create(solidImage(4, 2, {1, 2, 3, 255})));
    ASSERT_TRUE(picture && madeInMemory);
    // The pixels before drawing, to compare with those read back from the file afterwards.
    const PixelBytes decoded = picture->pixels();
    for (Texture* texture : {picture, madeInMemory.get()}) {
        const testing_support::Rgba colour{texture->pixels()[0], texture->pixels()[1], texture->pixels()[2],
                                           255};
        RefPtr<Sprite> sprite(Sprite::createWithTexture(texture));
        // Anchored at its corner, the 4 x 2 sprite extends from the origin, so the sampled pixel
        // (1, 1) lies inside it.
        sprite->setAnchorPoint(Vec2(0, 0));
        EXPECT_EQ(testing_support::pixelAt(testing_support::renderNode(sprite.get(), 8, 8), 1, 1), colour);
    }
    // This has to be checked before pixels() is called below, as asking for the pixels brings them
    // back.
    EXPECT_FALSE(picture->holdsPixels()) << "the renderer holds its own copy";
    EXPECT_TRUE(madeInMemory->holdsPixels()) << "nothing to read again";
    EXPECT_EQ(picture->pixels(), decoded) << "read and unscrambled again";
    EXPECT_TRUE(picture->holdsPixels());
}

TEST_F(TextureCacheTest, OpaquePicturesAreKnownAtDecode) {
    Image translucent = solidImage(3, 3, {10, 10, 10, 255});
    // 4 * 4 + 3 = 19 is the alpha of pixel 4, the middle one of the 3 x 3 picture. A single alpha
    // of 254 is enough to make the picture not opaque.
    translucent.pixels[4 * 4 + 3] = 254;
    write("solid.png", solidImage(3, 3, {10, 10, 10, 255}));
    write("translucent.png", translucent);
    EXPECT_TRUE(cache_.addImage("solid.png")->isOpaque());
    EXPECT_FALSE(cache_.addImage("translucent.png")->isOpaque());
    RefPtr<Texture> made(Texture::create(solidImage(3, 3, {10, 10, 10, 255})));
    EXPECT_FALSE(made->isOpaque()) << "only decoding tells";
}

} // namespace

namespace {

TEST_F(TextureCacheTest, AfterASceneChangeOnlyThePicturesStillUsedStayCached) {
    HeadlessHarness harness;
    TextureCache& shared = TextureCache::getInstance();
    shared.removeAllTextures();
    for (const char* name : {"old.png", "both.png", "sheet.png", "spare.png"})
        write(name, solidImage(2, 2, {9, 9, 9, 255}));
    Scene* first = Scene::create();
    first->addChild(Sprite::create("old.png"));
    first->addChild(Sprite::create("both.png"));
    harness.runScene(first);
    // This frame refers to sheet.png although no scene shows it, so the picture counts as used
    // through the frame cache alone.
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(shared.addImage("sheet.png")),
                                                   "frame");
    shared.addImage("spare.png"); // loaded ahead, used by nobody yet
    Scene* second = Scene::create();
    second->addChild(Sprite::create("both.png"));
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, second));
    harness.step(2);
    EXPECT_EQ(shared.cachedCount(), 4u) << "both scenes show during the transition";

    ASSERT_TRUE(harness.advanceUntil([&] { return harness.runningScene() == second; }, 1));
    // The pictures are looked up one step after the second scene has taken over, not at the moment
    // of the switch.
    harness.step();
    EXPECT_EQ(shared.getTextureForKey("old.png"), nullptr);
    EXPECT_EQ(shared.getTextureForKey("spare.png"), nullptr);
    EXPECT_NE(shared.getTextureForKey("both.png"), nullptr);
    EXPECT_NE(shared.getTextureForKey("sheet.png"), nullptr) << "its frames keep it";
    // Both caches are process-wide, so the frame and the pictures are removed for the tests that
    // follow.
    SpriteFrameCache::getInstance().removeSpriteFrames();
    shared.removeAllTextures();
}

} // namespace

namespace {

TEST_F(TextureCacheTest, APrefetchedPictureIsDecodedOnTheLoaderAndTakesNoFramesTurn) {
    write("ahead.png", solidImage(3, 1, {0, 0, 0, 255}));
    write("asked.png", solidImage(2, 1, {0, 0, 0, 255}));
    DecodeLog log;
    recordDecodes(log);
    cache_.prefetch("ahead.png");
    cache_.prefetch("ahead.png"); // on its way already
    EXPECT_EQ(cache_.prefetchingCount(), 1u);
    std::vector<int> widths;
    cache_.addImageAsync("asked.png", [&](Texture* t) { widths.push_back(t ? t->width() : -1); });
    // ahead.png was queued first, yet this single call must deliver asked.png: a prefetch has no
    // callback and uses up no completion.
    cache_.processCompletions();
    EXPECT_EQ(widths, std::vector<int>{2}) << "the asked-for picture still completes in the first frame";

    // With no callback to wait for, the test looks for the key itself, pausing between frames to
    // give the loader time. The limit of 1000 frames keeps a failure from hanging.
    for (int frame = 0; frame < 1000 && !cache_.getTextureForKey("ahead.png"); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        cache_.processCompletions();
    }
    Texture* ahead = cache_.getTextureForKey("ahead.png");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->width(), 3);
    EXPECT_EQ(cache_.addImage("ahead.png"), ahead) << "found cached, not decoded again";
    EXPECT_EQ(cache_.prefetchingCount(), 0u);
    cache_.prefetch("ahead.png");
    EXPECT_EQ(cache_.prefetchingCount(), 0u) << "cached already";
    // false means not on the main thread. ahead.png is listed once despite three prefetch calls
    // and one addImage.
    EXPECT_EQ(log.entries(), (DecodeLog::Entries{{"ahead.png", false}, {"asked.png", false}}));
}

TEST_F(TextureCacheTest, TheDecodeObserverMayChangeWhileTheLoaderRuns) {
    constexpr int kPictures = 40;
    for (int i = 0; i < kPictures; ++i)
        write(std::string("p").append(std::to_string(i)).append(".png"), solidImage(1, 1, {0, 0, 0, 255}));
    // Atomic because the loader thread counts while the main thread goes on.
    std::atomic<int> first{0}, second{0};
    cache_.setDecodeObserver([&](const std::string&) { ++first; });
    for (int i = 0; i < kPictures; ++i)
        cache_.addImageAsync(std::string("p").append(std::to_string(i)).append(".png"), nullptr);
    // Swapped while decodes may still be queued or running. How many each observer hears depends
    // on timing; only the sum of 40 is fixed.
    cache_.setDecodeObserver([&](const std::string&) { ++second; });
    // With one completion per frame, 40 calls see all 40 requests through, so the counters are
    // final when compared.
    for (int i = 0; i < kPictures; ++i)
        cache_.processCompletions();
    EXPECT_EQ(first + second, kPictures) << "each decode heard by the one observer set at the time";
    // The observer refers to local counters, so it must not stay set once the test body returns.
    cache_.setDecodeObserver(nullptr);
}

} // namespace

namespace {

// What happens to a picture decoded once, dropped as unused, and asked for again.
enum class Between { Nothing, FileResized, CacheEmptied };
// One case: the cache's decoding mode, what happens between the drop and the second request, and
// what that request must find. The width tells the old file (3) from the rewritten one (5).
struct AskedAgain {
    const char* what;
    bool onDemand;
    Between between;
    bool comesBackUnread;
    int width;
};

// Decoding on demand, a picture comes back known by its header alone, whether it was seen
// before or not, and is decoded when its pixels are first asked for; decoding always, at once.
TEST_F(TextureCacheTest, OnDemandAPictureComesBackUnreadUntilItsPixelsAreAsked) {
    const AskedAgain cases[] = {
        {"known and unchanged", true, Between::Nothing, true, 3},
        {"its file changed", true, Between::FileResized, true, 5},
        {"the cache was emptied", true, Between::CacheEmptied, true, 3},
        {"decoding always", false, Between::Nothing, false, 3},
    };
    Image translucent = solidImage(3, 2, {40, 50, 60, 255});
    // Index 3 is the alpha of the first pixel, so this picture cannot count as opaque.
    translucent.pixels[3] = 7;
    const Image opaque = solidImage(5, 5, {1, 1, 1, 255});
    for (const AskedAgain& c : cases) {
        SCOPED_TRACE(c.what);
        cache_.removeAllTextures();
        cache_.setDecodeOnDemand(c.onDemand);
        write("seen.png", translucent);
        Texture* first = cache_.addImage("seen.png");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->width(), 3);
        EXPECT_EQ(first->holdsPixels(), !c.onDemand) << "the first time too";
        // References waiting in the autorelease pool would count as use; draining them first lets
        // removeUnusedTextures drop the picture.
        AutoreleasePool::instance().drain();
        cache_.removeUnusedTextures();
        ASSERT_EQ(cache_.getTextureForKey("seen.png"), nullptr);
        if (c.between == Between::FileResized)
            write("seen.png", opaque);
        if (c.between == Between::CacheEmptied)
            cache_.removeAllTextures();

        Texture* again = cache_.addImage("seen.png");
        ASSERT_NE(again, nullptr);
        // After the file was rewritten the width is 5, so the size must come from the file as it
        // is now and not from what the first load learned.
        EXPECT_EQ(again->width(), c.width);
        EXPECT_EQ(again->holdsPixels(), !c.comesBackUnread);
        // Holds in all four cases: three pictures are still undecoded, and the fourth is decoded
        // but translucent.
        EXPECT_FALSE(again->isOpaque()) << "not known to be opaque before its pixels are";
        EXPECT_EQ(cache_.addImage("seen.png"), again);
        const Image& expected = c.between == Between::FileResized ? opaque : translucent;
        // Asking for the pixels decodes the picture, so the checks of the unread state have to
        // come before this line.
        EXPECT_EQ(again->pixels(), expected.pixels) << "read from the file when asked";
        EXPECT_EQ(again->isOpaque(), c.between == Between::FileResized) << "known once decoded";
        AutoreleasePool::instance().drain();
    }
    cache_.setDecodeOnDemand(false);
}

TEST_F(TextureCacheTest, OnDemandAPictureAskedForAsynchronouslyCompletesInItsTurnUnread) {
    cache_.setDecodeOnDemand(true);
    write("seen.png", solidImage(2, 2, {9, 9, 9, 255}));
    write("new.png", solidImage(4, 1, {9, 9, 9, 255}));
    // seen.png is loaded and then dropped, so that below one request is for a picture met before
    // and the other for a new one. Both must behave alike.
    ASSERT_NE(cache_.addImage("seen.png"), nullptr);
    AutoreleasePool::instance().drain();
    cache_.removeUnusedTextures();
    std::vector<std::pair<int, bool>> completed; // (width, holds pixels), in completion order
    auto record = [&](Texture* t) { completed.emplace_back(t ? t->width() : -1, t && t->holdsPixels()); };
    cache_.addImageAsync("new.png", record);
    cache_.addImageAsync("seen.png", record);
    cache_.prefetch("seen.png"); // nothing to decode ahead
    EXPECT_EQ(cache_.prefetchingCount(), 0u);
    EXPECT_TRUE(completed.empty()) << "never inside the call";
    cache_.processCompletions();
    cache_.processCompletions();
    // Request order, told by width: new.png is 4 wide and seen.png 2. Two calls were enough, one
    // for each request.
    EXPECT_EQ(completed, (std::vector<std::pair<int, bool>>{{4, false}, {2, false}})) << "neither decoded";
    cache_.setDecodeOnDemand(false);
}

} // namespace

namespace {

TEST_F(TextureCacheTest, AHeadlessRunShowsAPictureOfAnEarlierSceneAgainWithoutDecodingItUntilDrawn) {
    HeadlessHarness harness;
    TextureCache& shared = TextureCache::getInstance();
    shared.removeAllTextures();
    write("again.png", solidImage(4, 3, {200, 10, 10, 255}));
    Scene* first = Scene::create();
    first->addChild(Sprite::create("again.png"));
    harness.runScene(first);
    // An empty scene in between leaves the picture without a user, so the cache can drop it.
    harness.runScene(Scene::create());
    harness.step();
    ASSERT_EQ(shared.getTextureForKey("again.png"), nullptr) << "dropped with its scene";

    Scene* third = Scene::create();
    Sprite* sprite = Sprite::create("again.png");
    third->addChild(sprite);
    harness.runScene(third);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_FALSE(sprite->getTexture()->holdsPixels());
    // The size is known while the pixels are not, so a sprite can be laid out before anything is
    // decoded.
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    sprite->setAnchorPoint({0, 0});
    // Drawing is the first thing here that needs the pixels, and the colour checked next shows
    // that they were read.
    const Image drawn = testing_support::renderNode(third, 4, 3);
    EXPECT_EQ(testing_support::pixelAt(drawn, 1, 1), (testing_support::Rgba{200, 10, 10, 255}));
    shared.removeAllTextures();
}

} // namespace

namespace {

// A window's cache: a synchronous load comes back at once with the header's size, decoded on
// the loader; the first draw takes the loader's pixels (the same as a load decoded at once).
TEST_F(TextureCacheTest, InAWindowASynchronousLoadIsDecodedOnTheLoaderAndDrawnWithItsPixels) {
    Image translucent = solidImage(6, 4, {90, 80, 70, 255});
    // Index 7 is the alpha of the second pixel: it makes the picture translucent and the pixel
    // comparison more telling than a flat colour.
    translucent.pixels[7] = 3;
    write("plain.png", translucent);
    write("sheet.qdn", translucent, true);
    DecodeLog log;
    recordDecodes(log);
    cache_.setCompletionMode(TextureCache::CompletionMode::Asynchronous);
    for (const char* name : {"plain.png", "sheet.qdn"}) {
        SCOPED_TRACE(name);
        Texture* texture = cache_.addImage(name);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), Size(6, 4));
        EXPECT_EQ(cache_.addImage(name), texture);
        // The log runs on through both rounds, so the second one waits for two entries.
        const size_t decodedByNow = std::string(name) == "plain.png" ? 1u : 2u;
        // Waits until the loader has decoded before asking for the pixels. Asking earlier could
        // make the main thread do the decoding, and the entry in the log would then say true.
        for (int wait = 0; wait < 2000 && log.entries().size() < decodedByNow; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(texture->pixels(), translucent.pixels);
        EXPECT_FALSE(texture->isOpaque());
    }
    EXPECT_EQ(log.entries(), (DecodeLog::Entries{{"plain.png", false}, {"sheet.qdn", false}}));
}

// Damaged data under a sound header is found only when decoded: then the stand-in picture is
// drawn over the header's size, or nothing when there is none (logged either way).
TEST_F(TextureCacheTest, InAWindowWhatIsNoPictureIsRefusedAtOnceAndABrokenBodyDrawsItsStandIn) {
    std::ofstream(dir_ / "text.png") << "not a picture at all";
    std::vector<uint8_t> png = solidImage(8, 8, {1, 2, 3, 255}).encodePng();
    // Looks for the four letters of the chunk type; the - 1 leaves out the literal's terminating
    // zero.
    const size_t data =
        std::search(png.begin(), png.end(), std::begin("IDAT"), std::end("IDAT") - 1) - png.begin();
    ASSERT_LT(data + 12, png.size());
    // Skips the 4 bytes of the type and garbles the 8 that follow, where the chunk's data begins.
    // The header chunk comes earlier and stays intact, so the size can still be read.
    for (size_t i = data + 4; i < data + 12; ++i)
        png[i] ^= 0xA5; // the chunks whole, their compressed pixels garbled
    std::ofstream(dir_ / "garbled.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
    const Image standIn = solidImage(2, 2, {255, 255, 255, 255});
    write("stand-in.png", standIn);
    cache_.setCompletionMode(TextureCache::CompletionMode::Asynchronous);
    for (bool withStandIn : {false, true}) {
        SCOPED_TRACE(withStandIn);
        cache_.removeAllTextures();
        cache_.setStandInPicture(withStandIn ? "stand-in.png" : "");
        LogCapture log;
        // Without a readable header there is no size to give, so the refusal comes at once and not
        // at the decode.
        EXPECT_EQ(cache_.addImage("text.png"), nullptr);
        EXPECT_EQ(cache_.addImage("missing.png"), nullptr);
        Texture* garbled = cache_.addImage("garbled.png");
        ASSERT_NE(garbled, nullptr);
        // The 8 comes from the intact header; the damage has no effect until the pixels are asked
        // for.
        EXPECT_EQ(garbled->width(), 8);
        if (withStandIn) {
            // A 2 x 2 white picture stretched over 8 x 8 is white throughout.
            EXPECT_EQ(garbled->pixels(), solidImage(8, 8, {255, 255, 255, 255}).pixels);
        } else {
            EXPECT_TRUE(garbled->pixels().empty());
            EXPECT_TRUE(log.contains("Texture pixels not decoded"));
        }
        EXPECT_TRUE(log.contains("Picture data damaged"));
    }
}

TEST_F(TextureCacheTest, KeptPicturesStayWithinTheirBudgetTheLongestUnusedGoingFirst) {
    // 4 x 4 pictures: 64 bytes each.
    for (const char* name : {"old.png", "middle.png", "new.png", "held.png"})
        write(name, solidImage(4, 4, {5, 5, 5, 255}));
    // The RefPtr keeps this picture in use through all the trims below.
    RefPtr<Texture> held(cache_.addImage("held.png"));
    cache_.addImage("old.png");
    AutoreleasePool::instance().drain();
    // At most two unused pictures, 128 bytes, exist when a budget of 1000 is applied, so these
    // trims drop nothing. They only set the pictures apart in age.
    cache_.trimUnusedTextures(1000); // old.png seen now
    cache_.addImage("middle.png");
    AutoreleasePool::instance().drain();
    cache_.trimUnusedTextures(1000);
    cache_.addImage("new.png");
    AutoreleasePool::instance().drain();
    // Three unused pictures make 192 bytes. Within 128 only two of them fit, so old.png has to go.
    cache_.trimUnusedTextures(128); // room for two unused pictures: the two seen last
    EXPECT_EQ(cache_.getTextureForKey("old.png"), nullptr);
    EXPECT_NE(cache_.getTextureForKey("middle.png"), nullptr);
    EXPECT_NE(cache_.getTextureForKey("new.png"), nullptr);
    EXPECT_NE(cache_.getTextureForKey("held.png"), nullptr) << "in use: never counted";
    cache_.removeUnusedTextures();
    EXPECT_EQ(cache_.cachedCount(), 1u);
}

// The scene-change rule keeps the pictures of earlier scenes within the budget, so that a scene
// built again finds them; without a budget they go with their scene.
TEST_F(TextureCacheTest, TheSceneChangeRuleKeepsEarlierScenesPicturesWithinTheBudget) {
    HeadlessHarness harness;
    TextureCache& shared = TextureCache::getInstance();
    shared.removeAllTextures();
    write("scene.png", solidImage(4, 4, {1, 2, 3, 255}));
    // Either no budget or 1 MiB, far more than the 4 * 4 * 4 = 64 bytes of the one picture.
    for (size_t budget : {size_t{0}, size_t{1} << 20}) {
        SCOPED_TRACE(budget);
        shared.setKeptPictureBudget(budget);
        Scene* first = Scene::create();
        first->addChild(Sprite::create("scene.png"));
        harness.runScene(first);
        harness.runScene(Scene::create());
        harness.step();
        EXPECT_EQ(shared.getTextureForKey("scene.png") != nullptr, budget > 0);
    }
    shared.setKeptPictureBudget(0);
    shared.removeAllTextures();
}

// Stands for a renderer that uploads: it takes a picture's pixels and lets them go, as an
// upload does, and notes what it was handed.
class UploadingRenderer : public Renderer {
public:
    void setViewport(Size, Vec2, float, float) override {}
    void render(const DrawList&, Color4B) override {}
    bool uploadAhead(const Texture& texture) override {
        handed.push_back(texture.path());
        // The pixels are recorded before they are released: a call to pixels() afterwards would
        // have to read the file again.
        uploadedPixels.push_back(texture.pixels());
        texture.releasePixels();
        return true;
    }
    // handed and uploadedPixels grow together, so the same index in both means the same picture.
    std::vector<std::string> handed;
    std::vector<PixelBytes> uploadedPixels;
};

// In a window, pictures whose pixels are at hand (decoded by the loader for a scene being built,
// or a sheet loaded in the background) go to the renderer before anything draws them, each once;
// headless runs (deterministic completions) hand nothing.
TEST_F(TextureCacheTest, InAWindowPicturesAtHandAreHandedToTheRendererBeforeTheyAreDrawn) {
    HeadlessHarness harness;
    TextureCache& shared = TextureCache::getInstance();
    shared.removeAllTextures();
    // The instance is shared with other tests, so its setting is remembered here and put back at
    // the end.
    const bool decodeOnDemand = shared.decodeOnDemand();
    const Image scenePicture = solidImage(3, 3, {7, 8, 9, 255}), sheet = solidImage(5, 2, {1, 2, 3, 4});
    write("scene.png", scenePicture);
    write("sheet.png", sheet);
    UploadingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    for (auto mode :
         {TextureCache::CompletionMode::Deterministic, TextureCache::CompletionMode::Asynchronous}) {
        const bool window = mode == TextureCache::CompletionMode::Asynchronous;
        SCOPED_TRACE(window ? "window" : "headless");
        renderer.handed.clear();
        renderer.uploadedPixels.clear();
        shared.removeAllTextures();
        shared.setCompletionMode(mode);
        shared.setDecodeOnDemand(!window); // as the window and the headless runs set it
        // No scene uses these pictures, so the RefPtrs are what keeps them from being dropped as
        // unused while the frames run.
        RefPtr<Texture> scene(shared.addImage("scene.png"));
        RefPtr<Texture> loaded;
        shared.addImageAsync("sheet.png", [&](Texture* texture) { loaded = texture; });
        // A headless round ends once the sheet is loaded; a window round also waits for both
        // uploads. The frame limit ends the loop if one of them never comes.
        for (int frame = 0; frame < 2000 && (!loaded || (window && renderer.handed.size() < 2)); ++frame) {
            harness.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Five more frames give a picture the chance to be handed over a second time, or at all in
        // the headless round, which the checks below would notice.
        for (int frame = 0; frame < 5; ++frame)
            harness.step();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(loaded, nullptr);
        if (!window) {
            EXPECT_TRUE(renderer.handed.empty());
            continue;
        }
        std::vector<std::string> handed = renderer.handed;
        // Either picture may be handed over first, so the paths are compared sorted, and
        // sceneFirst below finds which pixels belong to which picture.
        std::sort(handed.begin(), handed.end());
        EXPECT_EQ(handed,
                  (std::vector<std::string>{(dir_ / "scene.png").string(), (dir_ / "sheet.png").string()}));
        const bool sceneFirst = renderer.handed[0] == scene->path();
        EXPECT_EQ(renderer.uploadedPixels[sceneFirst ? 0 : 1], scenePicture.pixels);
        EXPECT_EQ(renderer.uploadedPixels[sceneFirst ? 1 : 0], sheet.pixels);
    }
    // The renderer is a local object, so the Director must let go of it before the test returns.
    Director::getInstance()->setRenderer(nullptr);
    shared.setCompletionMode(TextureCache::CompletionMode::Deterministic);
    shared.setDecodeOnDemand(decodeOnDemand);
    shared.removeAllTextures();
}

// The uploads ahead take only what a frame leaves: one whose input step has used the budget
// already (a scene built on a tap) uploads nothing, and the next frame does it.
TEST_F(TextureCacheTest, AFrameThatHasWorkedItsBudgetAlreadyUploadsNothingAhead) {
    HeadlessHarness harness;
    TextureCache& shared = TextureCache::getInstance();
    shared.removeAllTextures();
    const bool decodeOnDemand = shared.decodeOnDemand();
    shared.setCompletionMode(TextureCache::CompletionMode::Asynchronous);
    shared.setDecodeOnDemand(false);
    write("later.png", solidImage(3, 3, {1, 2, 3, 255}));
    UploadingRenderer renderer;
    Director::getInstance()->setRenderer(&renderer);
    RefPtr<Texture> later(shared.addImage("later.png"));
    ASSERT_NE(later, nullptr);
    // Only sleeps and runs no step while waiting, because a step could already hand the picture to
    // the renderer.
    for (int wait = 0; wait < 2000 && !later->pixelsAtHand(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(later->pixelsAtHand());
    // The posted work sleeps 1 ms longer than the time allowed for uploads ahead, so the step that
    // runs it has nothing left to spend on them.
    Director::getInstance()->postToMainThread([] {
        std::this_thread::sleep_for(std::chrono::microseconds(TextureCache::kUploadAheadMicroseconds + 1000));
    });
    harness.step();
    EXPECT_TRUE(renderer.handed.empty());
    // Nothing was posted for this step, so its time is free and the waiting picture goes to the
    // renderer.
    harness.step();
    EXPECT_EQ(renderer.handed, std::vector<std::string>{later->path()});
    Director::getInstance()->setRenderer(nullptr);
    shared.setCompletionMode(TextureCache::CompletionMode::Deterministic);
    shared.setDecodeOnDemand(decodeOnDemand);
    shared.removeAllTextures();
}

} // namespace
