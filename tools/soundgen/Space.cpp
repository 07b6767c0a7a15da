/*
 * Adds echoes and room ring by summing delayed copies of the input. The reverb feeds each sample
 * to four combs side by side, averages them, then runs the result through two all-passes in turn.
 * Their delay lines are created per call, so one sound never rings into the next.
 */
#include "Space.h"

#include <cmath>

namespace soundgen {

Signal echo(const Signal& signal, double delaySeconds, float feedback, int repeats) {
    Signal out = signal;
    float level = 1.0f;
    // Each repeat is taken from the original, not from the growing mix: feedback 0.5 gives 0.5,
    // 0.25, 0.125.
    for (int r = 1; r <= repeats; ++r) {
        level *= feedback;
        mixInto(out, signal, delaySeconds * r, level);
    }
    return out;
}

namespace {

class Comb {
public:
    Comb(size_t length, float feedback) : buffer_(length, 0.0f), feedback_(feedback) {}
    float process(float x) {
        // The slot holds what was stored one buffer length ago, so it must be read before it is
        // overwritten. The length must be at least 1 for the modulo below.
        float y = buffer_[index_];
        // A gentle lowpass in the loop makes the room sound soft rather than metallic.
        damped_ = y * 0.7f + damped_ * 0.3f;
        buffer_[index_] = x + damped_ * feedback_;
        index_ = (index_ + 1) % buffer_.size();
        return y;
    }

private:
    Signal buffer_;
    float feedback_;
    float damped_ = 0.0f;
    size_t index_ = 0;
};

class AllPass {
public:
    explicit AllPass(size_t length) : buffer_(length, 0.0f) {}
    float process(float x) {
        float delayed = buffer_[index_];
        float y = delayed - 0.5f * x;
        buffer_[index_] = x + 0.5f * delayed;
        index_ = (index_ + 1) % buffer_.size();
        return y;
    }

private:
    Signal buffer_;
    size_t index_ = 0;
};

} // namespace

Signal reverb(const Signal& signal, float wet, double roomSeconds, bool keepLength) {
    static constexpr size_t kCombLengths[] = {1557, 1617, 1491, 1422};
    static constexpr size_t kAllPassLengths[] = {556, 441};
    // Each comb's feedback is chosen so that it falls by 60 dB in roomSeconds.
    std::vector<Comb> combs;
    // For 1557 samples and 1.2 s the exponent is -0.088, a feedback of about 0.816; some 34 trips
    // round the loop then leave a thousandth. roomSeconds must be above 0.
    for (size_t length : kCombLengths)
        combs.emplace_back(length,
                           static_cast<float>(std::pow(10.0, -3.0 * length / (roomSeconds * kSampleRate))));
    std::vector<AllPass> allPasses;
    for (size_t length : kAllPassLengths)
        allPasses.emplace_back(length);

    size_t length = keepLength ? signal.size() : signal.size() + samplesFor(roomSeconds);
    Signal out(length, 0.0f);
    for (size_t i = 0; i < length; ++i) {
        float dry = i < signal.size() ? signal[i] : 0.0f;
        float room = 0.0f;
        for (Comb& comb : combs)
            room += comb.process(dry);
        room *= 0.25f;
        for (AllPass& allPass : allPasses)
            room = allPass.process(room);
        out[i] = dry * (1.0f - wet) + room * wet;
    }
    return out;
}

Signal processCircular(const Signal& loop, const std::function<Signal(const Signal&)>& process) {
    Signal twice = joined(loop, loop);
    Signal done = process(twice);
    // Cuts a longer result or pads a shorter one, so that the second half always exists.
    done.resize(2 * loop.size(), 0.0f);
    // The second copy already carries what the first one left ringing, as a repeat would.
    return Signal(done.begin() + loop.size(), done.end());
}

} // namespace soundgen
