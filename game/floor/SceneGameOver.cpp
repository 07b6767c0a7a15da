/*
 * Builds the day's results screen and closes the day's books while doing so. GameOverClose lays
 * the screen out in a fixed order: the panel comes first, the books then write their rows on it
 * and set DoubleReady, and the buttons are arranged by that flag. The buttons stay hidden until
 * the scene transition has finished. From there the player moves on to the upgrade panel, which
 * shares the screen with the results, or asks for a video that pays the day's total a second time.
 */
#include "floor/SceneGameOver.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/MoneySum.h"
#include "data/StoryProgress.h"
#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "host/AdAndAnalysis.h"
#include "progression/GoodsUpLayer.h"
#include "ui/GameControlBuilders.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/MoneyAmountText.h"
#include "ui/SceneHolding.h"
#include "ui/TextTables.h"

#include <algorithm>
#include <string>

using namespace engine;
using engine::ui::Button;
using Touched = engine::ui::Widget::TouchEventType;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr const char* kBackdropPicture = "SceneHome/Scene_Night.png";
constexpr int kBackdropZOrder = -15;
constexpr const char* kBackdropParticle = "map_level_pop";
constexpr Vec2 kBackdropParticlePosition{205, 205};
constexpr const char* kPanelPicture = "SceneHome/Scene_Over/OverLayer.png";
constexpr int kPanelZOrder = 2;
constexpr int kOnPanelZOrder = 2;
constexpr int kIconZOrder = 3;
constexpr int kStampZOrder = 10;
constexpr int kRoleZOrder = 3;

constexpr const char* kTitleKey = "Close_Name_Lang_%d";
constexpr Vec2 kTitlePosition{299, 490};
constexpr int kTitleFontSize = 42;
constexpr const char* kSeparatorPicture = "SceneHome/Scene_Over/Over_Gang.png";
constexpr float kSeparatorX = 298;
constexpr float kSeparatorYs[4] = {360, 285, 210, 135};
constexpr Size kSeparatorScale{1, 0.6f};
constexpr uint8_t kSeparatorOpacity = 128;
constexpr Color3B kSeparatorColour{255, 162, 114};

constexpr const char* kCaptionKeys[SceneGameOver::kRowCount] = {"Close_Xse_Lang_%d", "Close_Ewsy_Lang_%d",
                                                                "Close_Lfsc_Lang_%d", "Close_Gkss_Lang_%d",
                                                                "Close_Zlr_Lang_%d"};
// One height per caption; the last row is the total, set a little apart from the four amounts
// above it.
constexpr float kRowYs[SceneGameOver::kRowCount] = {390, 315, 240, 165, 85};
constexpr float kCaptionX = 98;
constexpr float kValueX = 480;
constexpr int kRowFontSize = 28;
constexpr const char* kValueFont = "Fonts_Sea";
constexpr Color4B kCaptionColour{192, 91, 31, 255};
constexpr Color4B kNegativeColour{171, 41, 39, 255};
constexpr Color4B kPositiveColour{50, 143, 46, 255};

constexpr const char* kNextPicture = "PublicRes/Btn_Green_Com.png";
constexpr const char* kNextTextKey = "Next_Text_%d";
constexpr const char* kDoublePicture = "PublicRes/Btn_Blue_Com.png";
constexpr const char* kDoubleTextKey = "DoubleMoney_Lang_%d";
constexpr Vec2 kDoubleTextPosition{173, 64};
constexpr const char* kVideoIcon = "PublicRes/Movie_Logo.png";
constexpr Vec2 kVideoIconPosition{73, 64};
// Right of the total, clear of every amount: a stamp over the total hid what the day earned.
constexpr Vec2 kStampPosition{538, 90};
constexpr float kStampRotation = -35;

constexpr const char* kRoleNodeFile = "GameAction/GameSceneAct/RoleMainNode.csb";
constexpr float kRoleOffsetX = -420;
constexpr float kRoleY = 260;
constexpr float kRoleScale = 0.95f;

} // namespace

Scene* SceneGameOver::scene() {
    return SceneHolding<SceneGameOver>();
}

SceneGameOver* SceneGameOver::create() {
    return makeAutoreleased<SceneGameOver>();
}

bool SceneGameOver::init() {
    if (!TouchParentLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    GameOverClose();
    TouchDispatcher(true);
    // Set last, so the pointer is not published before the screen is built and the day closed.
    Scene_Game_Over_This = this;
    return true;
}

SceneGameOver::~SceneGameOver() {
    // Clears the pointer only while it is still this screen's, so a late destruction does not wipe
    // out that of a newer screen.
    if (Scene_Game_Over_This == this)
        Scene_Game_Over_This = nullptr;
}

void SceneGameOver::GameOverClose() {
    // The delayed callback captures nothing, so it does not depend on any member of the screen.
    runAction(Sequence::create(DelayTime::create(kSoundDelay), CallFunc::create([] {
                                   McAudio::playEffect(McAudio::kGameEnd);
                                   McAudio::playBGM(McAudio::kBgmMap);
                               })));
    const float width = VisibleSize.width;
    CreateShadowLayer(this, true);
    Sprite* backdrop = GameControl::CreateSprite(kBackdropPicture, this, kBackdropZOrder,
                                                 Vec2(width / 2, VisibleSize.height / 2), 1, kCentre);
    McAnimation::ParticleUpGoods(kBackdropParticle, backdrop, kBackdropParticlePosition);
    OverPanel =
        GameControl::CreateSprite(kPanelPicture, this, kPanelZOrder, Vec2(width / 2, kPanelY), 1, kCentre);

    // Has to stand between the panel and the buttons: GameCloseValue draws on OverPanel, and
    // CreateButtons reads the DoubleReady it sets.
    CloseDayBooks();
    CreateButtons();

    RoleNode = GameControl::ReturnStudioNode(kRoleNodeFile, Vec2(width / 2 + kRoleOffsetX, kRoleY));
    // The figure is optional: without its node the screen is built all the same, and ShowOverPanel
    // checks for it too.
    if (RoleNode) {
        addChild(RoleNode, kRoleZOrder);
        GameControl::StudioNodePlay(kRoleNodeFile, RoleNode, true, 1);
        RoleNode->setScale(kRoleScale);
    }

    UpPanel = GoodsUpLayer::create();
    addChild(UpPanel, kUpPanelZOrder);
    UpPanel->InitGameOver(this);

    // Comes after UpPanel exists, because it also tells that panel to let touches through to the
    // results. The buttons are left out here and pop in after the transition.
    ShowOverPanel(true, false);
    NextButton->setVisible(false);
    DoubleButton->setVisible(false);
}

void SceneGameOver::onEnterTransitionDidFinish() {
    TouchParentLayer::onEnterTransitionDidFinish();
    // The engine may report the end of a transition more than once for a scene; the flag keeps the
    // buttons from popping in again.
    if (ButtonsShown)
        return;
    ButtonsShown = true;
    ShowOverButtons();
}

// The day, the money and the story keys move on together: a day is closed whole or not at all.
void SceneGameOver::CloseDayBooks() {
    // A named local, so the scope spans both calls below and ends with the function. An unnamed
    // temporary would be gone before the first of them.
    GameControl::DataInfoCommitScope together;
    GlobalDataSave::NewDayTimeDataUp();
    GameCloseValue();
}

void SceneGameOver::GameCloseValue() {
    GameControl::SetTitleOnPlank(
        GameControl::CreatePlankNameNode(kTitleKey, OverPanel, kTitlePosition, kTitleFontSize), OverPanel);
    for (float y : kSeparatorYs) {
        Sprite* line = GameControl::CreateSprite(kSeparatorPicture, OverPanel, kOnPanelZOrder,
                                                 Vec2(kSeparatorX, y), kSeparatorScale, kCentre);
        line->setOpacity(kSeparatorOpacity);
        line->setColor(kSeparatorColour);
    }
    const DataStructGameSceneRecord& day = DataStructGameScene;
    // The order must match kCaptionKeys, since the index picks the caption as well as the height.
    const int values[kRowCount - 1] = {day.DayIncome, day.DayStoryMoney, day.DayTrashLoss, day.DayLeaveLoss};
    int total = 0;
    for (int row = 0; row < kRowCount - 1; ++row) {
        CreateMoneyRow(row, values[row]);
        // Losses from leaving customers are already negative, so adding is enough: an income of
        // 500 and a leave loss of -30, with the other rows at 0, make 470.
        total = MoneySum::AddTotal(total, values[row]);
    }
    CreateMoneyRow(kRowCount - 1, total);

    // A day that earned nothing or lost money has nothing to double. Otherwise DoubleMoney is the
    // day's total, so paying it once more doubles the day.
    DoubleReady = total > 0;
    DoubleMoney = std::max(0, total);
    GlobalDataSave::UpDataGameMoneyValue();
    // The name `day` refers to the live record and is not a copy, so a step that changes the
    // record must not move above this call.
    StoryProgress::CloseDay(day.StoryId, day.BuffGood);
    GlobalDataSave::NewGameInitValue();
}

void SceneGameOver::CreateMoneyRow(int row, int value) {
    const float y = kRowYs[row];
    // The rows fade in from top to bottom: row 0 starts at kRowFadeStart and the total four steps
    // later.
    const float delay = kRowFadeStart + kRowFadeStep * static_cast<float>(row);
    Label* caption = GameControl::GetLabelUtilsNameNoXml(kRowFontSize, kCaptionKeys[row], TextTables::kNoId,
                                                         TextTables::kNoId, TextTables::kNoId);
    Label* amount = GameControl::GetNumLabel(MoneyAmountText(value), kValueFont, kRowFontSize);
    RowCaptions[row] = caption;
    RowValues[row] = amount;
    if (caption) {
        // Captions are anchored at their left edge and amounts at their right, so the amounts end
        // on one line at x 480 whatever their length.
        caption->setAnchorPoint(Vec2(0, 0.5f));
        GameControl::SetLablePostColorShadow(OverPanel, caption, Vec2(kCaptionX, y), kCaptionColour);
    }
    if (amount) {
        amount->setAnchorPoint(Vec2(1, 0.5f));
        // A zero amount takes the positive colour.
        GameControl::SetLablePostColorShadow(OverPanel, amount, Vec2(kValueX, y),
                                             value < 0 ? kNegativeColour : kPositiveColour);
    }
    for (Label* label : {caption, amount}) {
        if (!label)
            continue;
        // Made transparent first, since FadeIn would otherwise have a visible label to start from
        // during the delay.
        label->setOpacity(0);
        label->runAction(Sequence::create(DelayTime::create(delay), FadeIn::create(kRowFadeTime)));
    }
}

void SceneGameOver::CreateButtons() {
    NextButton = GameControl::AddGeneralButton(kNextPicture, OverPanel, kOnPanelZOrder, kNextButtonPosition,
                                               kButtonScale, false);
    GameControl::CreateAddButtonText(NextButton, BtnColor_Green, kNextTextKey);
    NextButton->addTouchEventListener([this](Ref* s, Touched t) { BtnNextFunc(s, t); });

    DoubleButton = GameControl::AddGeneralButton(kDoublePicture, OverPanel, kOnPanelZOrder,
                                                 kDoubleButtonPosition, kButtonScale, false);
    GameControl::CreateAddButtonText(DoubleButton, BtnColor_Blue, kDoubleTextKey, kDoubleTextPosition,
                                     GameControl::SetScaleLanguage(46, 35, 40));
    GameControl::CreateSpriteWith(kVideoIcon, DoubleButton, kIconZOrder, kVideoIconPosition, 1, kCentre);
    DoubleButton->addTouchEventListener([this](Ref* s, Touched t) { BtnDoubleFunc(s, t); });

    // With nothing to double, the other button takes the position meant for it alone.
    // AdsSucceedDoubleMoney makes the same change once the doubling is paid.
    if (!DoubleReady) {
        DoubleButton->setVisible(false);
        NextButton->setPosition(kNextButtonAlonePosition);
    }
}

void SceneGameOver::ShowOverButtons() {
    McAnimation::CreateOpenWinBtnTimeShow(NextButton, kButtonPopDelay, kButtonScale);
    // DoubleReady is asked again on each showing, so a doubling already paid does not bring its
    // button back when the panel returns.
    if (DoubleReady)
        McAnimation::CreateOpenWinBtnTimeShow(DoubleButton, kButtonPopDelay, kButtonScale);
}

void SceneGameOver::SetShowOverLayer(bool show) {
    ShowOverPanel(show, true);
}

void SceneGameOver::ShowOverPanel(bool show, bool buttons) {
    if (show) {
        McAnimation::CreateOpenShowLayerMain(OverPanel, true);
        // Popping the buttons in is a separate choice because the first showing happens before the
        // transition ends, while SetShowOverLayer shows them with the panel.
        if (buttons)
            ShowOverButtons();
    } else {
        OverPanel->setVisible(false);
    }
    if (RoleNode)
        RoleNode->setVisible(show);
    // The upgrade panel lies above the results: it lets touches through only while they show.
    if (UpPanel)
        UpPanel->SetTouchSwallow(!show);
}

void SceneGameOver::BtnNextFunc(Ref*, Touched type) {
    if (!GameControl::FollowPressConvention(NextButton, type))
        return;
    GameControl::BtnEndedSetParameter(NextButton, true, true);
    GameControl::ButtonChangeColourTextPost(false, NextButton);
    // Hiding the results also makes the upgrade panel swallow touches, so this is done before that
    // panel opens over them.
    SetShowOverLayer(false);
    UpPanel->SetOverLayerShow(true);
}

void SceneGameOver::BtnDoubleFunc(Ref*, Touched type) {
    if (!GameControl::FollowPressConvention(DoubleButton, type))
        return;
    // Stays enabled: a video that fails may be asked for again.
    GameControl::BtnEndedSetParameter(DoubleButton, true, true);
    GameControl::ButtonChangeColourTextPost(false, DoubleButton);
    // Only asks for the video. No money moves here; the payment is made in AdsSucceedDoubleMoney.
    AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoubleDayMoney);
}

void SceneGameOver::AdsSucceedDoubleMoney() {
    // The flag is cleared before anything is paid, so a second success message for the same day
    // returns here and adds nothing.
    if (!DoubleReady)
        return;
    DoubleReady = false;
    DoubleButton->setVisible(false);
    NextButton->setPosition(kNextButtonAlonePosition);
    Sprite* stamp =
        GameControl::CreateSpriteWith(kDoubleStamp, OverPanel, kStampZOrder, kStampPosition, 1, kCentre);
    stamp->setRotation(kStampRotation);
    McAnimation::DaySignRunAct(stamp);
    // The sum comes from DoubleMoney, kept since the books were closed, and not from the day's
    // record, which may have moved on by now.
    SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, DoubleMoney);
    // Follows the payment so that the upgrade panel shows the new balance.
    UpPanel->UpStateBarMoney();
}
