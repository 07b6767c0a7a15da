#include "engine/platform/PictureDecode.h"

#include <utility>

namespace engine {

PictureDecode::PictureDecode(std::string name, std::vector<uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {}

bool PictureDecode::claim(std::unique_lock<std::mutex>&) {
    if (state_ != State::Waiting)
        return false;
    state_ = State::Running;
    return true;
}

void PictureDecode::decodeHere(std::unique_lock<std::mutex>& lock) {
    std::vector<uint8_t> bytes = std::move(bytes_);
    lock.unlock();
    std::optional<Image> image = Image::decode(bytes.data(), bytes.size());
    bytes = {};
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
    finished_.wait(lock, [this] { return state_ == State::Finished || state_ == State::Taken; });
    state_ = State::Taken;
    return std::exchange(image_, std::nullopt);
}

bool PictureDecode::finished() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Finished;
}

} // namespace engine
