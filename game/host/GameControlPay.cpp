// GameControl: starting purchases and the wait shield of host requests.
#include "host/GameControlHost.h"

#include "data/GameControl.h"
#include "engine/action/ActionInstant.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/Sequence.h"
#include "host/AdAndAnalysis.h"
#include "host/PurchaseQueue.h"
#include "ui/McAudio.h"
#include "ui/PayShieldLayer.h"

namespace {
// The action of a video's wait shield that gives up on the host.
constexpr int kVideoTimeoutAction = 4041;

// A new wait shield on the running scene, gone after `seconds` at the latest.
void showWaitShield(float seconds) {
    engine::Node* scene = GameControl::GetNowGetRunningScene(-1);
    if (!scene)
        return;
    if (PayShieldLayer* shield = PayShieldLayer::create())
        scene->addChild(shield, PayShieldLayer::kShieldZOrder, GameControl::kPayShieldTag);
    GameControl::PayRemoveChildLayerIng(seconds);
}
} // namespace

void GameControl::IapPayAddParentGoodsId(engine::Node*, int pack) {
    McAudio::playEffect(McAudio::kButtonSound);
    PayGameGoodsId(pack, GameHost::GooglePay);
}

void GameControl::PayGameGoodsId(int pack, int way) {
    // The product table has three entries; anything else would read past it.
    if (pack < 0 || pack >= AdAndAnalysis::kProductCount || !GameHost::isPayWay(way))
        return;
    {
        // The request is owed before the store is asked, so a success that comes back at once,
        // late, or after a restart finds it.
        GameControl::DataInfoCommitScope together;
        PurchaseQueue::Owe(pack);
        showWaitShield(kPurchaseShieldSeconds);
    }
    AdAndAnalysis::buyItem(AdAndAnalysis::PRODUCT_ITEM_NAMES[pack], way);
}

void GameControl::AdsVedioCreateShieldLayer() {
    engine::Node* scene = GameControl::GetNowGetRunningScene(-1);
    if (!scene)
        return;
    PayShieldLayer* shield = PayShieldLayer::create();
    if (!shield)
        return;
    scene->addChild(shield, PayShieldLayer::kShieldZOrder, GameControl::kPayShieldTag);
    // The timeout lives on the shield: an answer that removes the shield, or stops it, cancels it.
    auto* timeout = engine::Sequence::create(
        engine::DelayTime::create(kVideoShieldSeconds),
        engine::CallFunc::create([] { GameControl::AdsVedioFailTextNode(); }), engine::RemoveSelf::create());
    timeout->setTag(kVideoTimeoutAction);
    shield->runAction(timeout);
}

void GameControl::AdsVedioAnswered() {
    if (engine::Node* shield = GameControl::GetNowGetRunningScene(GameControl::kPayShieldTag))
        shield->stopActionByTag(kVideoTimeoutAction);
}
