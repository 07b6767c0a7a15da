/*
 * Owns the single installed host and hands out a do-nothing one while none is set. Installing
 * another host or the device reset destroys the old one, so references from instance() must not be
 * kept.
 */
#include "host/GameHost.h"

#include "engine/base/GlobalReset.h"
#include "host/NullGameHost.h"

namespace {
std::unique_ptr<GameHost>& installedHost() {
    static std::unique_ptr<GameHost> host;
    return host;
}
} // namespace

GameHost& GameHost::instance() {
    static NullGameHost nullHost;
    std::unique_ptr<GameHost>& host = installedHost();
    return host ? *host : nullHost;
}

void GameHost::setInstance(std::unique_ptr<GameHost> host) {
    installedHost() = std::move(host);
}

namespace {
const engine::GlobalReset kReset{engine::ResetStage::Device, "game host",
                                 [] { GameHost::setInstance(nullptr); }};
} // namespace
