// Thai word boundaries from libthai's dictionary breaker.
#include "engine/scene/WordBreaks.h"

#include "engine/base/Log.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <mutex>
#include <string>

namespace engine {

namespace {

// One breaker for the process (its dictionary is read once); libthai's breaker is not safe to
// use from two threads at once.
struct Breaker {
    std::mutex lock;
    ThBrk* brk = nullptr;

    Breaker() : brk(th_brk_new(nullptr)) {
        if (!brk)
            logError("No Thai word breaker (libthai's dictionary): Thai lines break only at spaces");
    }
    ~Breaker() {
        if (brk)
            th_brk_delete(brk);
    }
};

Breaker& breaker() {
    static Breaker instance;
    return instance;
}

} // namespace

std::vector<size_t> thaiWordBoundaries(std::u32string_view run) {
    std::vector<size_t> boundaries;
    Breaker& b = breaker();
    if (!b.brk || run.size() < 2)
        return boundaries;
    static_assert(sizeof(thwchar_t) == sizeof(char32_t), "libthai's wide letters are code points");
    std::basic_string<thwchar_t> text(run.begin(), run.end());
    std::vector<int> positions(run.size());
    int found = 0;
    {
        std::lock_guard<std::mutex> hold(b.lock);
        found = th_brk_wc_find_breaks(b.brk, text.c_str(), positions.data(), positions.size());
    }
    for (int k = 0; k < found; ++k)
        if (positions[size_t(k)] > 0 && size_t(positions[size_t(k)]) < run.size())
            boundaries.push_back(size_t(positions[size_t(k)]));
    return boundaries;
}

} // namespace engine
