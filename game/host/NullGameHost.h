// NullGameHost: the host of a platform without store, videos or analytics. Every request is
// dropped, as a missing host method would be; the wait shield leaves on its own timer.
#pragma once

#include "host/GameHost.h"

class NullGameHost : public GameHost {
public:
    void purchase(PayWay, const std::string&) override {}
    void playVideo() override {}
    void sendAnalytics(int) override {}
    void requestReview() override {}
};
