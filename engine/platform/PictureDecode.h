// One picture's decoding, shared by the thread that may run it ahead (the texture cache's
// loader) and the texture that needs the pixels at its first draw. Whoever comes first decodes;
// the other takes the result, waiting for it if the decoding is under way. So a picture known
// by its header can be shown at once, its pixels following when something draws it.
//
// Bytes whose header passed may still not decode (damaged data). With a stand-in picture the
// result is then the stand-in stretched to the header's size, since the screen was laid out by
// that size before anyone knew; without one, nothing (logged either way).
#pragma once

#include "engine/platform/Image.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PictureDecode {
public:
    // The picture file's bytes, unscrambled already, and the size their header gives.
    PictureDecode(std::string name, std::vector<uint8_t> bytes, Image::Dimensions size = {},
                  std::shared_ptr<const Image> standIn = nullptr);

    const std::string& name() const { return name_; }
    // Decodes now unless it has been started already (the loader's call).
    void run();
    // The decoded picture: decoded on this thread if nobody has started, else waited for.
    // Once only: the pixels move to the caller (nullopt when the bytes do not decode).
    std::optional<Image> take();
    // Whether the result is there to be taken without waiting.
    bool finished() const;

private:
    enum class State { Waiting, Running, Finished, Taken };
    // True when this thread may decode (and has marked it as running).
    bool claim(std::unique_lock<std::mutex>& lock);
    void decodeHere(std::unique_lock<std::mutex>& lock);

    const std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    State state_ = State::Waiting;
    std::vector<uint8_t> bytes_;
    const Image::Dimensions size_;
    const std::shared_ptr<const Image> standIn_;
    std::optional<Image> image_;
};

} // namespace engine
