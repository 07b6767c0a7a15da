// AdAndAnalysis: requests to the host, the video rules, and the small reports of the host.
#include "host/AdAndAnalysis.h"

#include "data/GameControl.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/base/Log.h"
#include "host/GameControlHost.h"
#include "host/GameHost.h"

namespace {
constexpr int kNoId = -1;

void addToCounter(int& counter, const char* key) {
    ++counter;
    GameControl::SetIntDataInfoValue(key, counter, kNoId, kNoId, kNoId);
}
} // namespace

void AdAndAnalysis::buyItem(const std::string& productId, int payWay) {
    if (GameHost::isPayWay(payWay))
        GameHost::instance().purchase(static_cast<GameHost::PayWay>(payWay), productId);
}

void AdAndAnalysis::PlayAdsVideo(int type) {
    engine::log("----------- PlayAdsVideo xxxxxx");
    PublicDataBase.AdsVideoType = type;
    int elapsed = GameControl::GetSaveNameTimeDiffTime(SaveKeys::kGameTimeVideoWaitTime);
    // A moment in the future means the device clock was set back: the wait is long over.
    if (elapsed < 0)
        elapsed = kVideoSpacingSeconds;
    // Waiting does not help once today's videos are used up, so that hint wins.
    if (PublicDataBase.AdsVideoDayPlayNum > kVideoDayLimitIndex) {
        GameControl::AdsVedioUpperLimitDay();
        return;
    }
    if (elapsed < kVideoSpacingSeconds) {
        GameControl::AdsVedioWaitTextNode(kVideoSpacingSeconds - elapsed);
        return;
    }
    GameControl::AdsVedioCreateShieldLayer();
    GameHost::instance().playVideo();
}

void AdAndAnalysis::AnalyticsRegisterExitSend(int code) {
    GameHost::instance().sendAnalytics(code);
}

void AdAndAnalysis::CommentGoodGame() {
    GameHost::instance().requestReview();
}

void AdAndAnalysis::VideoPlayNumStting() {
    addToCounter(PublicDataBase.AdsVideoDayPlayNum, SaveKeys::kAdsVideoDayPlayNum);
}

void AdAndAnalysis::InsertPlayNumSetting() {
    addToCounter(PublicDataBase.AdsInsertDayPlayNum, SaveKeys::kAdsInsertDayPlayNum);
}

void AdAndAnalysis::SetGameTimeLimitKind(int kind) {
    GameControl::SetIntDataInfoValue(SaveKeys::kScreenTimeIntSetPeopleKind, kind, kNoId, kNoId, kNoId);
}

void AdAndAnalysis::PayWeixinXmlData(const std::string&) {
    // The host's payment text is not ours to read; only the arrival is noted.
    engine::log("----------- PayWeixinXmlData xxxxxx");
}
