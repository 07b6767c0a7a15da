/*
 * Takes one picture through its states so that its bytes are decoded once, by whichever thread
 * claims them first. run and take both claim under the mutex and decode with it released; take
 * then waits for the result and moves it out. decodeHere returns with the caller's lock held
 * again.
 */
#include "engine/platform/PictureDecode.h"

#include "engine/base/Log.h"

#include <utility>

namespace engine {

PictureDecode::PictureDecode(std::string name, std::vector<uint8_t> bytes, Image::Dimensions size,
                             std::shared_ptr<const Image> standIn)
    : name_(std::move(name)), bytes_(std::move(bytes)), size_(size), standIn_(std::move(standIn)) {}

bool PictureDecode::claim(std::unique_lock<std::mutex>&) {
    if (state_ != State::Waiting)
        return false;
    state_ = State::Running;
    return true;
}

void PictureDecode::decodeHere(std::unique_lock<std::mutex>& lock) {
    std::vector<uint8_t> bytes = std::move(bytes_);
    // The Running state keeps other threads from decoding while the lock is open, so finished()
    // and a second run() return without waiting for the decoder.
    lock.unlock();
    std::optional<Image> image = Image::decode(bytes.data(), bytes.size());
    bytes = {};
    if (!image) {
        logError("Picture data damaged%s: %s", standIn_ ? ", drawn as its stand-in" : "", name_.c_str());
        if (standIn_)
            image = standIn_->stretched(size_.width, size_.height);
    }
    lock.lock();
    image_ = std::move(image);
    state_ = State::Finished;
    finished_.notify_all();
}

void PictureDecode::run() {
    std::unique_lock lock(mutex_);
    if (claim(lock))
        decodeHere(lock);
}

std::optional<Image> PictureDecode::take() {
    std::unique_lock lock(mutex_);
    if (claim(lock))
        decodeHere(lock);
    // Taken ends the wait too: a second take() would otherwise block for good, and gets nullopt
    // instead.
    finished_.wait(lock, [this] { return state_ == State::Finished || state_ == State::Taken; });
    state_ = State::Taken;
    return std::exchange(image_, std::nullopt);
}

bool PictureDecode::finished() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Finished;
}

} // namespace engine
