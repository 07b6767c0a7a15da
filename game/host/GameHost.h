// GameHost: what the game asks of the platform it runs on (the store, rewarded videos,
// analytics, the store-review prompt). The game never talks to JNI or a desktop window; the
// platform installs one GameHost and delivers the host's answers by calling AdAndAnalysis on
// the main thread. Every request is fire-and-forget: a host that cannot do it does nothing,
// and the game's own timers (the wait shield's removal) keep the game going.
#pragma once

#include <memory>
#include <string>

class GameHost {
public:
    // The payment ways of a purchase request (PAYWAY_TYPE_ID); the money shop uses GooglePay.
    enum PayWay { AliPay = 0, WeixinPay = 1, ChannelPay = 2, GooglePay = 3 };

    static bool isPayWay(int way) { return way >= AliPay && way <= GooglePay; }

    virtual ~GameHost() = default;

    // Buys one store product through the payment way (always one of the four above).
    virtual void purchase(PayWay way, const std::string& productId) = 0;
    // Plays a rewarded video.
    virtual void playVideo() = 0;
    // Reports an analytics code.
    virtual void sendAnalytics(int code) = 0;
    // Asks the player to rate the game in the store.
    virtual void requestReview() = 0;

    // The installed host, or a host that does nothing when none is installed.
    static GameHost& instance();
    // Installs the platform's host (null puts the do-nothing host back).
    static void setInstance(std::unique_ptr<GameHost> host);
};
