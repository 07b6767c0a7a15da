// AdAndAnalysis: the answers of the host to a rewarded video, and the reward on its screen.
#include "host/AdAndAnalysis.h"

#include "data/GameControl.h"
#include "data/LiveScreens.h"
#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "host/GameControlHost.h"

namespace {
// The reward of a video type, on its screen if that screen is still shown. The screens that
// pay rewards come with the results and the story scenes; until they exist the reward has
// no screen to land on and is dropped, as a reward whose screen is gone would be.
void runVideoReward(int type) {
    switch (type) {
    case AdAndAnalysis::AdsVideo_DoubleDayMoney:
    case AdAndAnalysis::AdsVideo_DoublePlotMoney:
    case AdAndAnalysis::AdsVideo_PlotChoice:
    default:
        break;
    }
}
} // namespace

void AdAndAnalysis::SucceedAdsVideoAward() {
    GameControl::TimeGetNowTimeDiffTimeSec(SaveKeys::kGameTimeVideoWaitTime);
    GameControl::PayRemoveChildLayerIng(kVideoSuccessShieldDelay);
    engine::Node* scene = GameControl::GetNowGetRunningScene(-1);
    if (!scene)
        return;
    const int type = PublicDataBase.AdsVideoType;
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(kVideoRewardDelay),
                                              engine::CallFunc::create([type] { runVideoReward(type); })));
}

void AdAndAnalysis::FailAdsVideoAward() {
    GameControl::TimeGetNowTimeDiffTimeSec(SaveKeys::kGameTimeVideoWaitTime);
    engine::log("----------- FailAdsVideoAward");
    GameControl::PayRemoveChildLayerIng(kVideoFailShieldDelay);
}
