/*
 * Installs a host that leaves purchases and videos unanswered until a test sets another script;
 * GameHost owns it, so the returned reference is borrowed.
 */
#include "support/RecordingHost.h"

#include <memory>

RecordingHost::RecordingHost() {
    setPurchaseScript({Answer::Never, 0});
    setVideoScript({Answer::Never, 0});
}

RecordingHost& RecordingHost::install() {
    auto host = std::make_unique<RecordingHost>();
    RecordingHost& installed = *host;
    GameHost::setInstance(std::move(host));
    return installed;
}

void RecordingHost::uninstall() {
    GameHost::setInstance(nullptr);
}
