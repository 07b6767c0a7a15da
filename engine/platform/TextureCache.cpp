/*
 * Maps resolved file paths to textures and moves loading work between the main thread and one
 * loader thread. An asynchronous request waits in pending_ while its job goes through jobs_ to the
 * loader, and its result comes back through done_, matched by id. The main thread alone touches
 * pending_ and textures_; the two queues, the decode observer and the stop flag are shared under
 * mutex_. A picture can also enter the cache by its header or by remembered facts, in which case
 * the texture itself fetches its pixels later. Callbacks run with the mutex released, so they may
 * ask for more pictures.
 */
#include "engine/platform/TextureCache.h"

#include "engine/base/EngineCheck.h"
#include "engine/base/GlobalReset.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scramble.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"

#include <algorithm>
#include <chrono>

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache instance;
    // Registered once, at the first call. A cache constructed directly gets no frame task, so its
    // owner has to call processCompletions().
    [[maybe_unused]] static int frameTask =
        Director::getInstance()->addFrameTask([] { TextureCache::getInstance().runFrameTask(); });
    return instance;
}

void TextureCache::runFrameTask() {
    processCompletions();
    Director* director = Director::getInstance();
    const uint64_t scenes = director->getSceneChangeCount();
    // During a transition the counts stay unequal, so the check repeats each frame and the trim
    // runs in the first frame after it ends. Several scene changes in between cost one trim.
    if (scenes != scenesSeen_ && !director->isTransitioning()) {
        // Set before the trim, which reads scenesSeen_ as the current time.
        scenesSeen_ = scenes;
        trimUnusedTextures(keptPictureBudget_);
    }
    if (mode_ == CompletionMode::Asynchronous)
        uploadAhead();
}

void TextureCache::uploadAhead() {
    Director* director = Director::getInstance();
    Renderer* renderer = director->getRenderer();
    if (!renderer)
        return;
    const auto budget = std::chrono::microseconds(kUploadAheadMicroseconds);
    for (const auto& [key, texture] : textures_) {
        if (!texture->pixelsAtHand())
            continue;
        // Measured from the start of the frame, not of this loop, and tested before each upload:
        // at 3.2 ms nothing starts, while an upload begun at 2.9 ms may run past the limit.
        if (std::chrono::steady_clock::now() - director->frameStart() >= budget)
            return;
        renderer->uploadAhead(*texture);
    }
}

TextureCache::~TextureCache() {
    // The loader must be joined before its std::thread member is destroyed, or the program
    // terminates.
    shutdown();
}

std::string TextureCache::keyFor(const std::string& name) const {
    std::string full = FileUtils::getInstance().fullPathForFilename(name);
    // An unresolved name serves as its own key. Names that resolve to one file share one texture.
    return full.empty() ? name : full;
}

Texture* TextureCache::insert(const std::string& key, std::optional<Image> image) {
    if (!image)
        return nullptr;
    // The key doubles as the texture's path, from which it can read its pixels again.
    Texture* texture = Texture::create(std::move(*image), key);
    if (!texture)
        return nullptr;
    textures_[key] = texture;
    if (decodeOnDemand_)
        remember(key, *texture);
    return texture;
}

namespace {
bool fileFacts(const std::string& path, std::uintmax_t& size, std::filesystem::file_time_type& modified) {
    // The error_code overloads report a missing file as a plain false instead of throwing.
    std::error_code error;
    size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    modified = std::filesystem::last_write_time(path, error);
    return !error;
}
} // namespace

void TextureCache::remember(const std::string& key, const Texture& texture) {
    KnownPicture picture{texture.width(), texture.height(), texture.isOpaque(), 0, {}};
    if (fileFacts(key, picture.fileSize, picture.modified))
        known_[key] = picture;
}

Texture* TextureCache::reviveKnown(const std::string& key, const std::string& name) {
    auto it = known_.find(key);
    // Read again later by the reload rule: only where it agrees with the load rule.
    if (!decodeOnDemand_ || it == known_.end() || hasScrambledName(name) != isScrambledReloadPath(key))
        return nullptr;
    const KnownPicture& picture = it->second;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    // A changed file counts as unknown, and the full load that follows writes new facts over the
    // old ones.
    if (!fileFacts(key, size, modified) || size != picture.fileSize || modified != picture.modified)
        return nullptr;
    Texture* texture = Texture::createUnread(key, picture.width, picture.height, picture.opaque);
    if (texture)
        textures_[key] = texture;
    return texture;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (!ENGINE_CHECK_MAIN_THREAD("addImage"))
        return nullptr;
    std::string key = keyFor(name);
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second.get();
    if (Texture* known = reviveKnown(key, name))
        return known;
    // From the cheapest way to the dearest: cached, remembered, header only, then a full decode
    // here. A file whose header gives no size falls through to the full load, which logs the
    // failure.
    if (decodesLater())
        if (Texture* texture = insertFromHeader(key, name, !decodeOnDemand_))
            return texture;
    std::optional<Image> image = Image::load(name);
    if (!image) {
        logError("Texture not loaded: %s", name.c_str());
        return nullptr;
    }
    return insert(key, std::move(image));
}

Texture* TextureCache::insertFromHeader(const std::string& key, const std::string& name, bool ahead) {
    auto bytes = FileUtils::getInstance().getDataFromFile(name);
    if (!bytes)
        return nullptr;
    std::optional<Image::Dimensions> size = Image::readDimensions(bytes->data(), bytes->size());
    if (!size)
        return nullptr;
    auto decoding = std::make_shared<PictureDecode>(name, std::move(*bytes), *size, standIn_);
    Texture* texture = Texture::createUndecoded(key, size->width, size->height, decoding);
    if (!texture)
        return nullptr;
    textures_[key] = texture;
    // Remembered before decoding, so the opacity on record is false; a revived texture learns the
    // real one with its pixels.
    if (decodeOnDemand_)
        remember(key, *texture);
    if (ahead) {
        {
            std::lock_guard lock(mutex_);
            // Id 0 belongs to no request, as nextId_ starts at 1; the loader puts nothing in done_
            // for such a job.
            jobs_.push_back({0, name, key, std::move(decoding)});
        }
        startLoader();
        wake_.notify_one();
    }
    return texture;
}

void TextureCache::setStandInPicture(const std::string& name) {
    standIn_.reset();
    standInName_.clear();
    if (name.empty())
        return;
    if (std::optional<Image> picture = Image::load(name)) {
        standIn_ = std::make_shared<const Image>(std::move(*picture));
        standInName_ = name;
    } else {
        logError("Stand-in picture not loaded: %s", name.c_str());
    }
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(keyFor(name));
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addImageAsync(const std::string& name, Callback callback) {
    if (!ENGINE_CHECK_MAIN_THREAD("addImageAsync"))
        return;
    Request request;
    request.name = name;
    request.fullPath = keyFor(name);
    request.callback = std::move(callback);
    // The reference in ready keeps the texture alive, and out of the unused ones, until the
    // callback has run, even if it leaves the cache meanwhile.
    if (auto it = textures_.find(request.fullPath); it != textures_.end())
        request.ready = it->second;
    else
        request.ready = reviveKnown(request.fullPath, name);
    if (!request.ready && decodeOnDemand_)
        request.ready = insertFromHeader(request.fullPath, name, false);
    queueJob(std::move(request));
}

void TextureCache::prefetch(const std::string& name) {
    if (!ENGINE_CHECK_MAIN_THREAD("prefetch"))
        return;
    Request request;
    request.name = name;
    request.fullPath = keyFor(name);
    request.prefetch = true;
    // Decoding on demand, nothing is decoded before something draws it.
    if (decodeOnDemand_ || textures_.count(request.fullPath) ||
        std::any_of(pending_.begin(), pending_.end(),
                    [&](const Request& r) { return r.fullPath == request.fullPath && !r.ready; }))
        return;
    queueJob(std::move(request));
}

size_t TextureCache::countPending(bool prefetches) const {
    return size_t(std::count_if(pending_.begin(), pending_.end(),
                                [&](const Request& r) { return r.prefetch == prefetches; }));
}

void TextureCache::queueJob(Request request) {
    request.id = nextId_++;
    request.frame = framesProcessed_;
    {
        std::lock_guard lock(mutex_);
        // A ready request skips the loader but still passes through done_, so both completion
        // modes find it like any other.
        if (request.ready)
            done_.emplace_back(request.id, std::nullopt);
        else
            jobs_.push_back({request.id, request.name, request.fullPath, nullptr});
    }
    // Read before the request is moved into pending_.
    bool needsLoader = !request.ready;
    pending_.push_back(std::move(request));
    if (needsLoader) {
        startLoader();
        wake_.notify_one();
    }
}

void TextureCache::setDecodeObserver(std::function<void(const std::string&)> observer) {
    std::lock_guard lock(mutex_);
    decodeObserver_ = std::move(observer);
}

void TextureCache::startLoader() {
    claimMainThread(); // the thread that starts the loader is never the loader
    if (loader_.joinable())
        return;
    // Written without the lock because no loader runs at this point: it was never started or
    // shutdown() joined it. Loading can therefore start again after a shutdown.
    stop_ = false;
    loader_ = std::thread([this] { loaderMain(); });
}

void TextureCache::loaderMain() {
    for (;;) {
        Job job;
        std::function<void(const std::string&)> observer;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping, so a job queued before the thread got here
            // is not missed. A stop wins over jobs still queued.
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (stop_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Copied under the lock and called outside it, so the main thread can queue jobs or
            // change the observer during a long decode.
            observer = decodeObserver_;
        }
        if (job.decoding) {
            if (observer)
                observer(job.name);
            job.decoding->run(); // a texture's first draw takes the pixels from there
            continue;
        }
        // The loader's own copy of the bytes: unscrambled in place, no lock needed.
        std::optional<Image> image;
        if (auto bytes = FileUtils::readWholeFile(job.fullPath)) {
            if (hasScrambledName(job.name))
                scrambleBytes(bytes->data(), bytes->size());
            if (observer)
                observer(job.name);
            image = Image::decode(bytes->data(), bytes->size());
        }
        {
            std::lock_guard lock(mutex_);
            // A failed load is reported too, as nullopt; without an entry the deterministic mode
            // would wait for this id forever.
            done_.emplace_back(job.id, std::move(image));
        }
        finished_.notify_all();
    }
}

bool TextureCache::takeFinished(uint64_t id, std::optional<Image>& image) {
    // The caller must hold mutex_. A result is handed out once: its entry is erased as it is
    // taken.
    auto it = std::find_if(done_.begin(), done_.end(), [id](const auto& d) { return d.first == id; });
    if (it == done_.end())
        return false;
    image = std::move(it->second);
    done_.erase(it);
    return true;
}

void TextureCache::complete(Request request, std::optional<Image> image) {
    Texture* texture = request.ready.get();
    if (!texture) {
        // A synchronous load of the same picture may have won the race.
        auto it = textures_.find(request.fullPath);
        // When the picture is cached already, the loader's image is dropped, so everyone keeps
        // sharing one texture.
        texture = it != textures_.end() ? it->second.get() : insert(request.fullPath, std::move(image));
    }
    if (!texture)
        logError("Texture not loaded: %s", request.name.c_str());
    if (request.callback)
        request.callback(texture);
}

void TextureCache::processCompletions() {
    if (!ENGINE_CHECK_MAIN_THREAD("processCompletions"))
        return;
    // Counted up before any callback runs. In the first call frame is 0: a request made earlier
    // carries 0 and is due, while one made by a callback carries 1 and waits for the next call.
    uint64_t frame = framesProcessed_++;
    if (mode_ == CompletionMode::Deterministic) {
        completeFinishedPrefetches();
        completeOneInRequestOrder(frame);
    } else {
        completeAllFinished();
    }
}

void TextureCache::completeFinishedPrefetches() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        std::optional<Image> image;
        bool finished = false;
        if (it->prefetch) {
            std::lock_guard lock(mutex_);
            finished = takeFinished(it->id, image);
        }
        if (!finished) {
            ++it;
            continue;
        }
        Request request = std::move(*it);
        it = pending_.erase(it);
        // A prefetch has no callback that could change pending_, so the iterator remains valid
        // across this call.
        complete(std::move(request), std::move(image));
    }
}

void TextureCache::completeOneInRequestOrder(uint64_t frame) {
    auto next = std::find_if(pending_.begin(), pending_.end(), [](const Request& r) { return !r.prefetch; });
    // pending_ is in request order, so if the oldest request is too new, the later ones are as
    // well.
    if (next == pending_.end() || next->frame > frame)
        return;
    Request request = std::move(*next);
    // Erased before completion, because the callback may queue requests and so invalidate the
    // iterator.
    pending_.erase(next);
    std::optional<Image> image;
    {
        std::unique_lock lock(mutex_);
        // The predicate itself takes the result, under the lock. It runs before the first sleep,
        // so a finished or ready request does not wait.
        finished_.wait(lock, [&] { return takeFinished(request.id, image); });
    }
    complete(std::move(request), std::move(image));
}

void TextureCache::completeAllFinished() {
    std::vector<std::pair<uint64_t, std::optional<Image>>> finished;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list at once frees the lock before the callbacks; what finishes
        // meanwhile waits for the next frame.
        finished.swap(done_);
    }
    for (auto& [finishedId, image] : finished) {
        const uint64_t id = finishedId; // a structured binding cannot be captured before C++20 in clang
        auto it =
            std::find_if(pending_.begin(), pending_.end(), [id](const Request& r) { return r.id == id; });
        // A callback earlier in this loop may have called shutdown(), which empties pending_; the
        // results left over are then dropped.
        if (it == pending_.end())
            continue;
        Request request = std::move(*it);
        pending_.erase(it);
        complete(std::move(request), std::move(image));
    }
}

void TextureCache::removeTexture(Texture* texture) {
    if (!ENGINE_CHECK_MAIN_THREAD("removeTexture"))
        return;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.get() == texture) {
            // Without its known facts the picture cannot be revived and is loaded from its file
            // next time. The map entry goes last, since it owns the key used here.
            known_.erase(it->first);
            lastUsed_.erase(it->first);
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    if (!ENGINE_CHECK_MAIN_THREAD("removeTextureForKey"))
        return;
    const std::string key = keyFor(name);
    known_.erase(key);
    lastUsed_.erase(key);
    textures_.erase(key);
}

void TextureCache::removeAllTextures() {
    if (!ENGINE_CHECK_MAIN_THREAD("removeAllTextures"))
        return;
    // Only the cache's references go. A texture still held elsewhere lives on, and loading its
    // file again makes a second one.
    textures_.clear();
    known_.clear();
    lastUsed_.clear();
}

void TextureCache::removeUnusedTextures() {
    trimUnusedTextures(0);
}

void TextureCache::trimUnusedTextures(size_t bytes) {
    if (!ENGINE_CHECK_MAIN_THREAD("trimUnusedTextures"))
        return;
    const uint64_t now = scenesSeen_;
    struct Unused {
        uint64_t lastUsed;
        size_t bytes;
        std::string key;
    };
    std::vector<Unused> unused;
    std::map<std::string, uint64_t> lastUsed;
    for (const auto& [key, texture] : textures_) {
        auto seen = lastUsed_.find(key);
        // Held by something now, or new to the cache since the last look: in use now.
        const bool inUse = texture->getReferenceCount() > 1 || seen == lastUsed_.end();
        // A picture last seen held at scene count 5 and unheld at 7 keeps 5; one held now, or met
        // for the first time, gets 7.
        const uint64_t used = inUse ? now : seen->second;
        lastUsed[key] = used;
        if (texture->getReferenceCount() == 1)
            unused.push_back({used, size_t(texture->width()) * size_t(texture->height()) * 4, key});
    }
    std::sort(unused.begin(), unused.end(),
              [](const Unused& a, const Unused& b) { return a.lastUsed > b.lastUsed; });
    size_t kept = 0;
    for (const Unused& u : unused) {
        // A picture that does not fit is passed over and the search goes on: with 8 MiB allowed
        // and pictures of 4, 6 and 2 MiB in this order, the first and third stay. A budget of 0
        // keeps none.
        if (kept + u.bytes <= bytes) {
            kept += u.bytes;
            continue;
        }
        lastUsed.erase(u.key);
        // The known facts stay, unlike in removeTexture, so that with decoding on demand the
        // picture can come back without a decode.
        textures_.erase(u.key);
    }
    // Built anew from the textures cached now, so keys that have left the cache drop out.
    lastUsed_ = std::move(lastUsed);
}

void TextureCache::reloadAllTextures() {
    if (!ENGINE_CHECK_MAIN_THREAD("reloadAllTextures"))
        return;
    // A file that fails is logged and its texture keeps what it had; the others are still read.
    for (auto& [key, texture] : textures_)
        texture->reloadFromFile();
}

void TextureCache::shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the loader cannot miss it between testing its condition and going
        // to sleep.
        stop_ = true;
        // Textures whose decoding was queued here still hold it and can ask it for their pixels.
        jobs_.clear();
        done_.clear();
    }
    wake_.notify_all();
    if (loader_.joinable())
        loader_.join();
    pending_.clear();
}

namespace {
// The cache as a program starts with it: empty, deterministic, decoding every picture it loads.
void resetTextures() {
    TextureCache& cache = TextureCache::getInstance();
    // The loader stops first, so nothing is being decoded while the cache is emptied and its
    // settings change.
    cache.shutdown();
    cache.removeAllTextures();
    cache.setCompletionMode(TextureCache::CompletionMode::Deterministic);
    cache.setDecodeOnDemand(false);
    cache.setDecodeObserver(nullptr);
    cache.setStandInPicture("");
}
const GlobalReset kReset{ResetStage::Caches, "textures", resetTextures};
} // namespace

} // namespace engine
