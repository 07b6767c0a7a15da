// PayShieldLayer: the wait screen shown while a purchase or a rewarded video is in progress.
// It dims the screen at once, shows the wait text in the middle and swallows every touch, so
// nothing below reacts until it is removed (it hangs on the running scene at z 100 under
// GameControl::kPayShieldTag, and GameControl::PayRemoveChildLayerIng removes it).
#pragma once

#include "ui/DataGame.h"
#include "ui/TouchParentLayer.h"

class PayShieldLayer : public TouchParentLayer, public DataGame {
public:
    static constexpr int kShieldZOrder = 100;

    static PayShieldLayer* create();
    bool init();
};
