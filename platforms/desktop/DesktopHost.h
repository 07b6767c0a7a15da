// DesktopHost: the desktop's stand-in for the Android host activity. Purchases and videos are
// answered by the simulated host after the delay and with the answer the command line chose
// (--host succeed|fail|never, --host-delay MS), on the main thread, so every flow of the shop
// and the rewarded videos can be played on a desktop. Each request is logged, and the log says
// that nothing is charged.
#pragma once

#include "host/SimulatedHost.h"

#include <string>

class DesktopHost : public SimulatedHost {
public:
    // False (nothing installed) when the answer is not succeed, fail or never.
    static bool install(const std::string& answer, int delayMs);

protected:
    void onRequest(const std::string& line) override;
};
