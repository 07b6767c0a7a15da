// GameControl: the floating hints of refused requests.
#include "host/GameControlHost.h"

#include "engine/action/ActionInstant.h"
#include "engine/action/IntervalActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlText.h"
#include "ui/McAudio.h"

#include <algorithm>

using namespace engine;

namespace {
// The %d in each key is the language slot. The text itself is looked up by the label helpers.
constexpr const char* kMainTable = "SelvaGame";
constexpr const char* kVideoWaitKey = "Ads_WaitFail_Info_Language_%d";
constexpr const char* kVideoFailKey = "Ads_VideoFail_Info_Language_%d";
constexpr const char* kVideoUpperLimitKey = "Pay_Ads_UpperLimit_Language_%d";
constexpr const char* kNeedMoneyKey = "Need_More_Money_Lang_%d";
constexpr const char* kNeedDecorationKey = "Need_More_Decorate_Lang_%d";
constexpr int kHintZOrder = 100;
constexpr int kVideoWaitFontSize = 46;
constexpr int kHintFontSize = 40;
constexpr float kNeedMoneyLift = 100;
constexpr float kVanishRise = 50;
constexpr float kVanishSeconds = 1.2f;
const Color4B kVideoWaitColour(255, 227, 200, 255);
const Color4B kHintColour(255, 247, 247, 255);
const Color4B kHintOutline(101, 56, 3, 255);
constexpr int kHintOutlineWidth = 2;

Vec2 screenCentre() {
    Size visible = Director::getInstance()->getVisibleSize();
    return Vec2(visible.width / 2, visible.height / 2);
}

// The dark band behind a video hint, so that its light letters read on a bright screen too.
constexpr const char* kHintBandFrame = "PublicRes/Hint_Band.png";
// Total extra width and height, so the band, centred on the text, extends 24 past it left and
// right and 9 above and below.
constexpr Size kHintBandPadding{48, 18};

// Places a hint on the running scene and lets it float away.
void showHint(Label* label, const Vec2& position, const Color4B& colour) {
    Node* scene = GameControl::GetNowGetRunningScene(-1);
    // During a change of scene there may be nothing to attach to; the hint is then dropped, not
    // queued.
    if (!label || !scene)
        return;
    GameControl::SetLablePostColorShadow(label, position, colour, kHintOutline, kHintOutlineWidth);
    scene->addChild(label, kHintZOrder);
    GameControl::LabelMoveHintTextVanish(label);
}

// A video hint: on its band, which rises and fades with it.
void showBandedHint(Label* label) {
    // Checked here as well as in showHint because the text size is read before that call.
    if (!label)
        return;
    const Size text = label->getContentSize();
    Sprite* band = GameControl::CreateSpriteWith(
        kHintBandFrame, label, -1, Vec2(text.width / 2, text.height / 2), 1.0f, Vec2(0.5f, 0.5f));
    const Size size = band->getContentSize();
    // Stretches the frame to the text plus padding, each axis on its own: a 300 by 50 text on a
    // 100 by 34 frame gives scales 3.48 and 2. The floor of 1 keeps a frame with no size from
    // dividing by zero.
    band->setScale((text.width + kHintBandPadding.width) / std::max(size.width, 1.0f),
                   (text.height + kHintBandPadding.height) / std::max(size.height, 1.0f));
    // The fade runs on the label alone; without cascading, the band would stay fully opaque until
    // the label is removed.
    label->setCascadeOpacityEnabled(true);
    showHint(label, screenCentre(), kVideoWaitColour);
}

} // namespace

void GameControl::AdsVedioWaitTextNode(int seconds) {
    showBandedHint(GetLabelUtilsNameNum(kMainTable, kVideoWaitFontSize, kVideoWaitKey, seconds, -1));
}

void GameControl::AdsVedioFailTextNode() {
    showBandedHint(GetLabelUtilsNameNoXml(kVideoWaitFontSize, kVideoFailKey, -1, -1, -1));
}

void GameControl::AdsVedioUpperLimitDay() {
    showHint(GetLabelUtilsNameNoXml(kHintFontSize, kVideoUpperLimitKey, -1, -1, -1), screenCentre(),
             kHintColour);
}

void GameControl::NeedMoreMoneyHintText(bool money) {
    McAudio::playEffect(McAudio::kClickFoodError);
    Vec2 position = screenCentre();
    // Raised by 100 from the centre, where the video hints start.
    position.y += kNeedMoneyLift;
    showHint(GetLabelUtilsNameNoXml(kHintFontSize, money ? kNeedMoneyKey : kNeedDecorationKey, -1, -1, -1),
             position, kHintColour);
}

void GameControl::LabelMoveHintTextVanish(Label* label) {
    if (!label)
        return;
    // The rise and the fade run side by side. RemoveSelf follows the rise, so both must keep the
    // same duration: a longer fade would be cut off by the removal.
    label->runAction(Spawn::create(
        Sequence::create(MoveBy::create(kVanishSeconds, Vec2(0, kVanishRise)), RemoveSelf::create()),
        FadeOut::create(kVanishSeconds)));
}

Node* GameControl::GetNowGetRunningScene(int tag) {
    Scene* scene = Director::getInstance()->getRunningScene();
    // With no running scene the result is null for every tag, so callers need one null check for
    // both a missing scene and a missing child.
    if (!scene || tag == -1)
        return scene;
    return scene->getChildByTag(tag);
}
