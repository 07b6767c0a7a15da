/*
 * Raises the menu card as a modal layer and takes it down again. Creation builds the card first,
 * then pauses the running nodes and switches touch handling on; closing resumes the nodes before
 * the card's exit animation starts. PanelOpen ties the two ends together, so a pause is matched by
 * a single resume.
 */
#include "kitchen/FoodsMenuHintLayer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "kitchen/FoodsMenuCard.h"
#include "ui/DataGame.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlTouch.h"
#include "ui/Language.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"

using namespace engine;

FoodsMenuHintLayer* FoodsMenuHintLayer::create() {
    return makeAutoreleased<FoodsMenuHintLayer>();
}

bool FoodsMenuHintLayer::init() {
    if (!ShadowLayer::init())
        return false;
    PanelOpen = true;
    VisibleSize = Director::getInstance()->getVisibleSize();
    CreateHintUI();
    GameControl::PauseNodeFunc();
    TouchDispatcher(true);
    return true;
}

void FoodsMenuHintLayer::CreateHintUI() {
    McAudio::playEffect(McAudio::kButtonSound);
    CreateShadowLayer(this, true);
    Panel = GameControl::CreateSprite(kPanelPicture, this, kPanelZOrder,
                                      Vec2(VisibleSize.width * 0.5f, kPanelY), 1.0f, Vec2(0.5f, 0.5f));
    if (!Panel)
        return;
    GameControl::CreateLableAddText(kTitleKey, DataGame::LabelKind_Brown, Panel, kTitlePosition,
                                    LanguageAdaptiveClass::GetLangTextFontsScale(44, 40, 46, 40),
                                    kTitleZOrder, 0, 0);
    FoodsMenuCard::FillCard(Panel);
    McAnimation::CreateOpenShowLayerMain(Panel, false);
}

bool FoodsMenuHintLayer::onTouchBegan(Touch* touch, Event*) {
    if (!GameControl::BoolRectTouch(Panel, touch->getLocation()))
        CloseCard();
    return true;
}

void FoodsMenuHintLayer::CloseCard() {
    // The flag drops before the exit animation starts, so another tap or back key while the card
    // is leaving returns here and cannot resume the day twice.
    if (!PanelOpen)
        return;
    GameControl::ResumeNodeFunc();
    PanelOpen = false;
    DeleteShadowLayer();
    McAnimation::CreateExitWin(Panel, this, false);
}
