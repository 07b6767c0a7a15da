#include "app/Utils.h"

#include "engine/platform/Clock.h"

#include <cstdint>
#include <cstdlib>

void Utils::initRandomSeed() {
    auto now = engine::Clock::tryNow();
    if (!now)
        return;
    // Unsigned arithmetic: the cut to 32 bits and the sum wrap instead of overflowing.
    uint64_t milliseconds =
        static_cast<uint64_t>(now->seconds) * 1000u + static_cast<uint64_t>(now->microseconds / 1000);
    uint32_t seed = static_cast<uint32_t>(milliseconds) + static_cast<uint32_t>(std::rand());
    std::srand(seed);
}
