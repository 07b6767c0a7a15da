/*
 * Shows a short refusal text on the running scene and lets it remove itself. NeedMoreMoneyHintText
 * builds and places the label, then hands it to LabelMoveHintTextVanish for the animation. No
 * pointer to the label is kept, so repeated calls each add a hint of their own.
 */
#include "ui/GameControlHints.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "ui/GameControlText.h"
#include "ui/McAudio.h"
#include "ui/TextTables.h"

using namespace engine;

namespace {

constexpr const char* kNeedMoneyKey = "Need_More_Money_Lang_%d";
constexpr const char* kNeedDecorateKey = "Need_More_Decorate_Lang_%d";
constexpr int kNeedMoreFontSize = 40;
constexpr float kNeedMoreRaise = 100;
constexpr Color4B kNeedMoreTextColour{255, 247, 247, 255};
constexpr Color4B kHintOutlineColour{101, 56, 3, 255};
constexpr int kHintOutlineWidth = 2;

constexpr float kVanishTime = 1.2f;
constexpr float kVanishRise = 50;

} // namespace

void GameControl::NeedMoreMoneyHintText(bool money) {
    McAudio::playEffect(McAudio::kClickFoodError);
    Scene* scene = Director::getInstance()->getRunningScene();
    Label* label = GetLabelUtilsNameNoXml(kNeedMoreFontSize, money ? kNeedMoneyKey : kNeedDecorateKey,
                                          TextTables::kNoId, TextTables::kNoId, TextTables::kNoId);
    // The sound has already been started, so the refusal is heard even when there is no scene or
    // label to show.
    if (!scene || !label)
        return;
    const Size visible = Director::getInstance()->getVisibleSize();
    label->setTextColor(kNeedMoreTextColour);
    label->enableOutline(kHintOutlineColour, kHintOutlineWidth);
    // With a visible height of 640 the text starts at y 420 and ends its rise at 470.
    label->setPosition(Vec2(visible.width / 2, visible.height / 2 + kNeedMoreRaise));
    scene->addChild(label, kHintZOrder);
    LabelMoveHintTextVanish(label);
}

void GameControl::LabelMoveHintTextVanish(Label* label) {
    if (!label)
        return;
    // The fade and the rise are separate actions of equal length that run side by side. Removal
    // comes last in the sequence, so the label leaves only when the movement is complete.
    label->runAction(FadeOut::create(kVanishTime));
    label->runAction(
        Sequence::create(MoveBy::create(kVanishTime, Vec2(0, kVanishRise)), RemoveSelf::create()));
}
