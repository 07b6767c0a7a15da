/*
 * Builds a simulated host that answers purchases and videos from one shared script, and makes it
 * the game's host.
 */
#include "DesktopHost.h"

#include "engine/base/Log.h"

#include <memory>

namespace {
constexpr float kMillisecondsPerSecond = 1000.0f;
}

bool DesktopHost::install(const std::string& answer, int delayMs) {
    Script script;
    // An unknown answer returns before setInstance, leaving the current host in place.
    if (!parseAnswer(answer, script.answer))
        return false;
    // 1500 ms becomes 1.5 s.
    script.delaySeconds = static_cast<float>(delayMs) / kMillisecondsPerSecond;
    auto host = std::make_unique<DesktopHost>();
    host->setPurchaseScript(script);
    host->setVideoScript(script);
    GameHost::setInstance(std::move(host));
    return true;
}

void DesktopHost::onRequest(const std::string& line) {
    engine::log("simulated host: %s (nothing is charged, no advert is shown)", line.c_str());
}
