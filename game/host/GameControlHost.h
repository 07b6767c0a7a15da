// GameControl host operations: the game's rules around the host bridge. Purchases with their
// owed-payout flag and wait shield, the wait shield of a rewarded video, and the short floating
// hints the player sees when a request is refused.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "host/GameHost.h"

namespace GameControl {

// The wait shield stays at most this long when the host never answers.
inline constexpr float kPurchaseShieldSeconds = 30;
inline constexpr float kVideoShieldSeconds = 5;

// The money shop's buy button: the button sound, then a purchase of the pack by the store.
void IapPayAddParentGoodsId(engine::Node* shop, int pack);
// Starts a purchase: the payout owed, the wait shield, the pack saved, the host asked. A pack
// outside the three money packs or an unknown way asks nothing and owes nothing.
void PayGameGoodsId(int pack, int way);

// The wait shield of a rewarded video. Without an answer it goes after kVideoShieldSeconds and
// the player is told that no video came (AdsVedioFailTextNode).
void AdsVedioCreateShieldLayer();
// An answer of the host came: the shield no longer waits to say that none came.
void AdsVedioAnswered();
// The hint of a refused video: wait this many seconds.
void AdsVedioWaitTextNode(int seconds);
// The hint of a video that failed or never came.
void AdsVedioFailTextNode();
// The hint of a refused video: today's videos are used up.
void AdsVedioUpperLimitDay();
// The hint when the player cannot pay: money (true) or decorations (false).
void NeedMoreMoneyHintText(bool money);
// A hint label rises by 50 and fades over 1.2 s, then leaves its parent.
void LabelMoveHintTextVanish(engine::Label* label);
// The running scene for tag -1, otherwise its child with that tag (or null).
engine::Node* GetNowGetRunningScene(int tag);

} // namespace GameControl
