// AdAndAnalysis: the game's side of the host bridge. Requests go out through GameHost (the
// platform's host); the host's answers come back through the handlers below, always on the
// main thread (the platform glue hands over answers that arrive on other threads).
//
// Purchases: GameControl::PayGameGoodsId saves the request's owed pack (PurchaseQueue), then
// buyItem asks the host. A success pays one owed request of its pack, whenever it arrives (after
// the shop closed, during a day, after a restart); a success with nothing owed pays nothing.
// Rewarded videos: PlayAdsVideo asks the host when 10 s have passed since the last video ended
// and fewer than six were counted today; the reward of the video's type runs on its screen
// 0.2 s after the host reports success, if that screen is still shown.
#pragma once

#include <cstddef>
#include <string>

class AdAndAnalysis {
public:
    // What a rewarded video pays for.
    enum ADSVIDEO_TYPE_ENUM {
        AdsVideo_DoubleDayMoney = 0,  // the day results' double money
        AdsVideo_DoublePlotMoney = 1, // a story scene's double money
        AdsVideo_PlotChoice = 2,      // a story choice that needs a video
    };

    static constexpr int kProductCount = 3;
    // The store product ids of the three money packs, by the shop's pack index.
    static constexpr const char* PRODUCT_ITEM_NAMES[kProductCount] = {
        "com.fennomarsh.brimwhistle.shop.6000_money",
        "com.fennomarsh.brimwhistle.shop.41400_money",
        "com.fennomarsh.brimwhistle.shop.93600_money",
    };

    // Seconds that must pass between the end of one video and the start of the next.
    static constexpr int kVideoSpacingSeconds = 10;
    // Videos a day: a request is refused once more than this many were counted.
    static constexpr int kVideoDayLimitIndex = 5;
    // Delays of the wait shield's removal after each kind of answer, in seconds.
    static constexpr float kPurchaseSuccessShieldDelay = 0.5f;
    static constexpr float kPurchaseFailShieldDelay = 1.5f;
    static constexpr float kVideoSuccessShieldDelay = 0.65f;
    static constexpr float kVideoFailShieldDelay = 0.2f;
    // The wait between a video's success and its reward.
    static constexpr float kVideoRewardDelay = 0.2f;
    // The largest save text an import takes. The game's own save is under 4 KB; this leaves
    // room for sixteen times that (entries of other kinds the host's copy may carry) while a
    // store of that size still writes in about a millisecond. A larger text is no save of this
    // game, and taking it would slow every later write and start.
    static constexpr size_t kSaveImportLimitBytes = 64 * 1024;
    // The code the home screen reports each time it is built.
    static constexpr int kHomeAnalyticsCode = 3;

    // Requests.
    static void buyItem(const std::string& productId, int payWay);
    static void PlayAdsVideo(int type);
    static void AnalyticsRegisterExitSend(int code);
    static void CommentGoodGame();

    // Purchase answers.
    static void buyItemSuccessHandler();
    static void ChanneItemSuccessHandler(int pack);
    static void buyItemFailHandler();

    // Video answers and counters.
    static void SucceedAdsVideoAward();
    static void FailAdsVideoAward();
    static void VideoPlayNumStting();
    static void InsertPlayNumSetting();

    // Other host reports.
    static void SetGameTimeLimitKind(int kind);
    static void PayWeixinXmlData(const std::string& data);

    // The cloud copy of the save.
    static std::string SaveDataLocation();
    // Imports the integer and boolean entries of a save text into the store, in one durable
    // write. Left out, each with a log line and all named in a last one: an entry of a key the
    // game owns that has another type or lies outside the key's range (SaveKeyRules), and what
    // the store owes this device for purchases. A text beyond kSaveImportLimitBytes is refused
    // whole, with a message, before anything changes.
    static void DownSaveData(const char* text);
};
