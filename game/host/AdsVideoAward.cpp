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
#include "floor/SceneGameOver.h"
#include "host/GameControlHost.h"
#include "progression/ScenePlot.h"

namespace {
// The reward of a video type, on its screen if that screen is still shown; a reward whose
// screen has gone is dropped.
void runVideoReward(int type) {
    if (type == AdAndAnalysis::AdsVideo_DoubleDayMoney && Scene_Game_Over_This)
        Scene_Game_Over_This->AdsSucceedDoubleMoney();
    else if (type == AdAndAnalysis::AdsVideo_DoublePlotMoney && Scene_Plot_This)
        Scene_Plot_This->AdsSucceedDoubleMoney();
    else if (type == AdAndAnalysis::AdsVideo_PlotChoice && Scene_Plot_This)
        Scene_Plot_This->AdsSucceedPlotTrue();
}
} // namespace

void AdAndAnalysis::SucceedAdsVideoAward() {
    GameControl::TimeGetNowTimeDiffTimeSec(SaveKeys::kGameTimeVideoWaitTime);
    GameControl::AdsVedioAnswered();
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
    GameControl::AdsVedioAnswered();
    GameControl::PayRemoveChildLayerIng(kVideoFailShieldDelay);
    // Not a word before: the choice simply came back, and the player did not know why.
    GameControl::AdsVedioFailTextNode();
}
