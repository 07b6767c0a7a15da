/*
 * Holds the main thread's id in one atomic, where a default-constructed id means unclaimed.
 */
#include "engine/base/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {
std::atomic<std::thread::id> mainThread{};
} // namespace

void claimMainThread() {
    std::thread::id unclaimed{};
    // Succeeds only against the default id.
    mainThread.compare_exchange_strong(unclaimed, std::this_thread::get_id());
}

bool isMainThread() {
    const std::thread::id main = mainThread.load();
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

} // namespace engine
