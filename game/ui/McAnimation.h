// McAnimation: the game's recurring motions in one place, so every screen has the same feel.
// A preset either returns an action for the caller to run or runs itself on the node it is
// given. Descendants tagged 413 fade with their window; a descendant tagged 410 (a studio
// node) fades with its whole subtree.
#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/ui/Widget.h"

class McAnimation {
public:
    static constexpr int kFadeWithWindowTag = 413;
    static constexpr int kStudioFadeTag = 410;

    // Buttons that sink and spring back.
    static engine::ActionInterval* getBtnDownSeq(float base, float depth);
    static engine::ActionInterval* getBtnCancelSeq(float base);
    static engine::ActionInterval* getBtnUpSeq(float base);
    // Close buttons: 0 pressed sinks, 1 released disables the button and springs back, 2
    // cancelled returns to scale 1; any other state does nothing.
    enum BtnClearEnum { BtnClear_Down = 0, BtnClear_Up = 1, BtnClear_Cancel = 2 };
    static void BtnClearState(engine::ui::Widget* button, int state);

    // Windows.
    static void CreateOpenWin(engine::Node* panel, engine::Node* button, bool sound, float delay,
                              float scale);
    static void CreateOpenShowLayerMain(engine::Node* panel, bool sound);
    static void CreateOpenWinBtnTimeShow(engine::Node* node, float delay, float scale);
    static void CreateBtnShowSeq(engine::Node* node, float delay, float scale);
    // The panel swells, shrinks and fades; then layer is removed from its parent.
    static void CreateExitWin(engine::Node* panel, engine::Node* layer, bool sound);

    // Kitchen and rewards.
    static void CreateProBarRunShowNew(engine::Node* node, float scale);
    static void PutInVesselAct(engine::Node* node, const engine::Vec2& position, float scale);
    // Bounces the node (if any) and returns a 0.45 s wait for the caller's sequence.
    static engine::ActionInterval* PuInFoodHintBounce(engine::Node* node, const engine::Vec2& position);
    static void ActFoodBtnDown(engine::Node* node, float scale);
    static void ActFoodBtnCancel(engine::Node* node, float scale);
    static void ActNeedFoodShow(engine::Node* node, float scale);
    static void ActNeedFoodTrueShow(engine::Node* node, float scale);
    static void ActNodeBreatheAct(engine::Node* node, float base, float amplitude);
    static void DaySignRunAct(engine::Node* node);
    static void ActNodeLightAct(engine::Node* node);
    static void GoodsActRunShow(engine::Node* node, float scale);
    static void StarShowActShow(engine::Node* node);
    static void ReplenishActShow(engine::Node* node);
    // The particle system "Plist/<name>.plist" added to parent at z 10, removing itself when done.
    static void ParticleUpGoods(const char* name, engine::Node* parent, const engine::Vec2& position);

    // Window fades, recursive over all descendants.
    static void GetAllChildredFadeIn(engine::Node* node, bool fadeIn);
    static void GetFindStidioNode(engine::Node* node, bool fadeIn);
    static void GetALLStidioFadeIn(engine::Node* node, bool fadeIn);
    static void GetAllChildredOpacity(engine::Node* node);

    // Presets kept for screens to come.
    static engine::ActionInterval* getPopupWinSeq();
    static engine::ActionInterval* getAppearSeq();
    static engine::ActionInterval* getDisappearSeq();

private:
    static void fadeOne(engine::Node* node, bool fadeIn);
    static void springInAfter(engine::Node* node, float delay, float scale, float duration, float period);
};
