// Every picture the game draws, loaded once and kept by name.
//
// Synchronous loads read and decode at once. Asynchronous loads are read, unscrambled and
// decoded on one loader thread; their completions run on the main thread inside the frame
// (the director calls processCompletions() once per frame), so callbacks may touch nodes freely.
//
// Two completion modes:
//  - Deterministic (the default, for headless runs and tests): each frame completes exactly one
//    load, the oldest request made before this frame, waiting for the loader if it is not done
//    yet. Runs are then reproducible frame by frame.
//  - Asynchronous (windowed runs switch to it): each frame completes every load the loader has
//    finished, in the order they finished.
// The shared instance runs its completions as a frame task of the director.
// A request for a picture already in the cache still completes in a later frame, never inside
// the call. A picture that cannot be read or decoded completes with a null texture.
//
// A synchronous load need not decode at once. In asynchronous mode (a window) a picture not
// cached comes back at once with the size its file's header gives, its decoding handed to the
// loader: a scene built now draws it a little later, by when it is mostly decoded (its first
// draw waits for the rest, or decodes it when the loader has not started it). With decoding on
// demand (headless runs) nothing decodes until something draws the picture.
//
// In asynchronous mode (a window) the shared instance also hands the director's renderer the
// cached pictures whose pixels are at hand and that it has not uploaded, in the first
// kUploadAheadMicroseconds of each frame, so that the uploads of a scene built at the start of its fade fall
// in the fade's frames and not all in the frame that first shows the scene.
//
// What a scene alone used goes with it, within a budget: once a scene change has finished (the
// new scene runs, no transition), the shared instance keeps the textures that nothing but the
// cache holds up to the budget of kept pictures (the most recently used first) and drops the
// rest. Pictures still shown, and sheets whose frames the sprite-frame cache keeps, stay.
#pragma once

#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/PictureDecode.h"
#include "engine/platform/Texture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class TextureCache {
public:
    enum class CompletionMode { Asynchronous, Deterministic };
    // What a window keeps of the pictures no scene uses any more, so that the screens of the
    // next day find the largest of theirs without decoding them again; no more, for the
    // window's memory (the sheets alone hold 45 MiB).
    static constexpr size_t kWindowKeptPictureBudget = size_t{8} << 20;
    // Uploads ahead start only while the frame's work so far is under this: a frame that has
    // built a scene in its input step uploads nothing, a light one at least one picture.
    static constexpr int kUploadAheadMicroseconds = 3000;
    using Callback = std::function<void(Texture*)>;

    static TextureCache& getInstance();
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture of the file, loading it now if needed; null when it cannot be loaded.
    Texture* addImage(const std::string& name);
    void addImageAsync(const std::string& name, Callback callback);
    // Decodes the picture on the loader thread ahead of its use, so that a later addImage finds
    // it cached instead of decoding on the main thread (a scene about to be built, a picture a
    // timeline shows later). Nothing is called back: the picture enters the cache in the first
    // frame after it is decoded, in either mode, and takes no frame's turn from the requests
    // above. Nothing to do for a picture cached or on its way already.
    void prefetch(const std::string& name);
    // The cached texture, or null; never loads.
    Texture* getTextureForKey(const std::string& name) const;

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Drops the textures nothing but the cache holds (no node, frame or request uses them).
    void removeUnusedTextures();
    // Drops the textures nothing but the cache holds beyond `bytes` of pictures (width x height x
    // 4 each), those used longest ago first; what was used at the latest scene change stays.
    void trimUnusedTextures(size_t bytes);
    // The picture drawn in place of one whose header passed but whose data turns out damaged
    // when it is decoded later (see above), stretched over the header's size; "" for none (the
    // default: such a picture draws nothing). Read now, through the search paths.
    void setStandInPicture(const std::string& name);
    const std::string& standInPicture() const { return standInName_; }
    // What the scene-change rule keeps of pictures nothing uses any more (0 by default: none).
    void setKeptPictureBudget(size_t bytes) { keptPictureBudget_ = bytes; }
    size_t keptPictureBudget() const { return keptPictureBudget_; }
    // Reads every cached texture's file again (after a lost drawing context). Files whose path
    // contains ".qdn" anywhere are unscrambled.
    void reloadAllTextures();

    // Runs the completions due this frame; main thread only.
    void processCompletions();
    void setCompletionMode(CompletionMode mode) { mode_ = mode; }
    CompletionMode completionMode() const { return mode_; }
    // For runs that never draw (headless tests, bots, the simulator): a picture dropped after
    // a scene change and asked for again comes back at once with the size and opacity of its
    // first decode, holding no pixels; they are read from the file only if something draws it.
    // So a scene built again costs no decoding. Used only while the file is unchanged (same
    // size and time). Off by default: a drawing run would then decode on the main thread at the
    // first draw, instead of ahead on the loader.
    void setDecodeOnDemand(bool on) { decodeOnDemand_ = on; }
    bool decodeOnDemand() const { return decodeOnDemand_; }
    // Requests whose completion has not run yet (pictures decoded ahead aside).
    size_t pendingCount() const { return countPending(false); }
    // Pictures decoded ahead that have not entered the cache yet.
    size_t prefetchingCount() const { return countPending(true); }
    size_t cachedCount() const { return textures_.size(); }
    // The cached textures by full path (tests and diagnostics).
    const std::map<std::string, RefPtr<Texture>>& textures() const { return textures_; }

    // Called on the thread that decodes each asynchronous picture, with its name (for tests and
    // diagnostics). May be changed while the loader runs: the loader takes its copy under the lock.
    void setDecodeObserver(std::function<void(const std::string&)> observer);

    // Stops the loader thread after its current file; pending requests are dropped unrun.
    void shutdown();

private:
    struct Request {
        uint64_t id = 0;
        std::string name;     // as asked for: the scrambling rule looks at it
        std::string fullPath; // resolved on the main thread, so the loader never reads search paths
        Callback callback;
        uint64_t frame = 0;    // processCompletions() calls seen before the request
        RefPtr<Texture> ready; // already cached when asked for
        bool prefetch = false; // no callback, no turn in the deterministic order
    };
    // What the first decode of a file told, and the file it was told of.
    struct KnownPicture {
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::uintmax_t fileSize = 0;
        std::filesystem::file_time_type modified;
    };
    struct Job {
        uint64_t id;
        std::string name;
        std::string fullPath;
        std::shared_ptr<PictureDecode> decoding; // a texture's own: nothing to hand back
    };

    // The shared instance's frame task: completions, the scene-change rule, then uploads ahead.
    void runFrameTask();
    void uploadAhead();
    void startLoader();
    void loaderMain();
    std::string keyFor(const std::string& name) const;
    Texture* insert(const std::string& key, std::optional<Image> image);
    // The texture known by its file's header, put in the cache; its decoding goes to the loader
    // when `ahead`. Null when the file is no picture we can read the size of.
    Texture* insertFromHeader(const std::string& key, const std::string& name, bool ahead);
    // Whether a synchronous load may leave the decoding for later.
    bool decodesLater() const { return decodeOnDemand_ || mode_ == CompletionMode::Asynchronous; }
    void remember(const std::string& key, const Texture& texture);
    // The undecoded texture of a known, unchanged picture, put in the cache; null otherwise.
    Texture* reviveKnown(const std::string& key, const std::string& name);
    void complete(Request request, std::optional<Image> image);
    bool takeFinished(uint64_t id, std::optional<Image>& image);
    void queueJob(Request request);
    void completeFinishedPrefetches();
    void completeOneInRequestOrder(uint64_t frame);
    void completeAllFinished();
    size_t countPending(bool prefetches) const;

    std::map<std::string, RefPtr<Texture>> textures_; // by full path
    std::map<std::string, uint64_t> lastUsed_;        // by full path: the scene change it was last in use at
    size_t keptPictureBudget_ = 0;
    std::deque<Request> pending_; // in request order
    uint64_t nextId_ = 1;
    uint64_t framesProcessed_ = 0;
    CompletionMode mode_ = CompletionMode::Deterministic;
    std::map<std::string, KnownPicture> known_; // by full path, in decode-on-demand mode
    std::string standInName_;
    std::shared_ptr<const Image> standIn_;
    bool decodeOnDemand_ = false;
    uint64_t scenesSeen_ = 0; // the director's scene change count at the last scene-change check

    // Shared with the loader thread, under mutex_.
    std::mutex mutex_;
    std::function<void(const std::string&)> decodeObserver_;
    std::condition_variable wake_;     // loader: a job arrived or stop
    std::condition_variable finished_; // main: a job finished
    std::deque<Job> jobs_;
    std::vector<std::pair<uint64_t, std::optional<Image>>> done_; // in finishing order
    bool stop_ = false;
    std::thread loader_;
};

} // namespace engine
