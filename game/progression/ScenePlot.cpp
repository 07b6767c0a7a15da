#include "progression/ScenePlot.h"

#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/MoneySum.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "floor/SceneGame.h"
#include "host/AdAndAnalysis.h"
#include "host/GameControlHost.h"
#include "progression/LayerShop.h"
#include "progression/MoneyStatusBar.h"
#include "progression/PlotOrder.h"
#include "ui/GameControlButtons.h"
#include "ui/GameControlLabels.h"
#include "ui/GameControlSprites.h"
#include "ui/GameControlText.h"
#include "ui/Language.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/MoneyAmountText.h"
#include "ui/SceneHolding.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

using namespace engine;
using engine::ui::Button;
using engine::ui::Widget;

namespace {

// Fills the id parameters that a text key has no number for: a name key uses one id, a story line
// uses all three.
constexpr int kNoId = -1;
constexpr int kHero = 0;

constexpr const char* kBackground = "SceneGame/PlotScene/PlotNode.png";
constexpr const char* kChatBox = "SceneGame/PlotScene/ChatNode.png";
constexpr float kChatBoxY = 160;
constexpr const char* kNextMarker = "PublicRes/PlotNext.png";
constexpr Vec2 kNextMarkerPosition{1059, 64};

constexpr const char* kPlateMain = "SceneGame/PlotScene/Name_Main.png";
constexpr const char* kPlateOther = "SceneGame/PlotScene/Name_Com.png";
constexpr Vec2 kLeftMainPlatePosition{160, 231};
constexpr Vec2 kLeftOtherPlatePosition{172, 218};
constexpr Vec2 kRightPlatePosition{990, 218};
constexpr Vec2 kMainNamePosition{121, 35};
constexpr Vec2 kOtherNamePosition{100, 35};
constexpr const char* kNameKey = "Npc_Name_%d_Lang_%d";
constexpr int kNameFontSize = 34;
constexpr Color4B kNameColour{255, 245, 238, 255};
constexpr Color4B kNameOutline{168, 96, 30, 255};
constexpr int kNameOutlineWidth = 2;
constexpr float kNameMargin = 12;

constexpr const char* kPortraitFormat = "SceneGame/PlotScene/Hero_ID_%d_%d.png";
// Lowest among the chat box's children: plates are at 1, text and marker at 2, ending buttons at
// 3.
constexpr int kPortraitZOrder = -1;
constexpr Vec2 kHeroPortraitPosition{168, 377};
constexpr Vec2 kLeftVisitorPosition{168, 357};
// Indexed by speaker and used for the right-hand portrait; a left-hand portrait takes one of the
// two positions above instead. It needs one entry per character, as SetPortrait checks the speaker
// against kCharacterCount alone.
constexpr Vec2 kPortraitPosition[PlotChapter::kCharacterCount] = {{168, 377}, {999, 359},  {999, 359},
                                                                  {999, 359}, {1014, 359}, {987, 362},
                                                                  {988, 357}, {999, 357},  {999, 357}};
constexpr Color3B kSilentGrey{122, 122, 122};
constexpr Color3B kSpeakingWhite{255, 255, 255};

// A prefix rather than a format: storyTable appends the number, so story 6 reads table
// "Plot_ID_6".
constexpr const char* kStoryTableFormat = "Plot_ID_";
constexpr const char* kLineKey = "Plot_Story_%d_PlanId_%d_Text_%d_Lang_%d";
constexpr const char* kOldManKey = "Plot_Story_Rand_%d_Lang_%d";
constexpr int kTextFontSize = 34;
constexpr float kTextMaxWidth = 970;
constexpr float kTextLineHeight = 40;
constexpr Color4B kTextColour{141, 71, 30, 255};
constexpr Vec2 kTextPosition{90, 118};

// Measured from the middle of the visible width, so the bar moves with the screen: a width of 1152
// puts its centre at 576 + 425 = 1001.
constexpr float kStatusRightOfCentre = 425;
constexpr float kStatusY = 666;
constexpr int kStatusBarZOrder = 3;
constexpr int kShopOpenedByStory = 1;

constexpr const char* kGreenButton = "PublicRes/Btn_Green_Com.png";
constexpr const char* kBlueButton = "PublicRes/Btn_Blue_Com.png";
constexpr const char* kRedButton = "PublicRes/Btn_Red_Com.png";
constexpr const char* kYellowButton = "PublicRes/Btn_Yellow_Com.png";
constexpr Vec2 kMovieLogoPosition{73, 64};
constexpr Vec2 kVideoTextPosition{173, 64};
constexpr const char* kAmountFont = "Fonts_Sea";
constexpr int kAmountFontSize = 46;
constexpr float kButtonScale = 0.65f;
// Three buttons stand 171 apart where two stand 195 apart, so the demand's buttons are drawn a
// little smaller.
constexpr float kDemandButtonScale = 0.6f;
constexpr Vec2 kLeftOfTwo{479, 24};
constexpr Vec2 kRightOfTwo{674, 24};
constexpr Vec2 kLeftOfThree{405, 24};
constexpr Vec2 kMiddleOfThree{576, 24};
constexpr Vec2 kRightOfThree{747, 24};

std::string storyTable(int story) {
    return kStoryTableFormat + std::to_string(story);
}

// The day scene is created inside this call, so the story's effect and money must already be
// stored when it runs.
void fadeToDay() {
    Director::getInstance()->replaceScene(
        TransitionFade::create(ScenePlot::kSceneFadeSeconds, SceneGame::scene()));
}

} // namespace

Scene* ScenePlot::scene() {
    return SceneHolding<ScenePlot>();
}

ScenePlot* ScenePlot::create() {
    return makeAutoreleased<ScenePlot>();
}

bool ScenePlot::init() {
    if (!ShadowLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    CreateInitScene();
    TouchDispatcher(false);
    // Set last, so that a reward or purchase arriving through this pointer finds the chapter,
    // labels and portraits already built.
    Scene_Plot_This = this;
    return true;
}

ScenePlot::~ScenePlot() {
    // A newer story scene may have taken the pointer before this one is destroyed; clearing it
    // unconditionally would cut that scene off from its rewards.
    if (Scene_Plot_This == this)
        Scene_Plot_This = nullptr;
}

// SetPlotChatInfo uses this value both for showing letters and for reopening input, so a 20-letter
// line holds taps for 0.6 s in Chinese and 0.4 s in other languages.
float ScenePlot::TypeDelay() {
    const int lang = PublicDataBase.LanguageId;
    return lang == kLangSimplifiedChinese || lang == kLangTraditionalChinese ? kTypeDelayChinese
                                                                             : kTypeDelayOther;
}

// AcceptDemand and BtnNoTrueFunc test this in opposite senses, so for a given story exactly one of
// the two answers sets BuffKind.
bool ScenePlot::BoolEffectWhenRefused(int story) {
    return std::find(std::begin(kRefusedEffectStories), std::end(kRefusedEffectStories), story) !=
           std::end(kRefusedEffectStories);
}

// The order matters: the chapter must be read before plates and portraits are made from it, and
// both must exist before SetPlotChat, which hides and recolours them without null checks. A
// chapter with no lines still passes through SetPlotChat once with the arrays' first entries; the
// next tap then finds nothing left to show.
void ScenePlot::CreateInitScene() {
    GlobalDataSave::NewGameInitValue();
    InitStoryIdData();
    InputEnabled = true;

    GameControl::CreateSprite(kBackground, this, 0, Vec2(VisibleSize.width / 2, VisibleSize.height / 2), 1,
                              Vec2(0.5f, 0.5f));
    ChatNode = GameControl::CreateSprite(kChatBox, this, 1, Vec2(VisibleSize.width / 2, kChatBoxY), 1,
                                         Vec2(0.5f, 0.5f));
    NextMarker =
        GameControl::CreateSpriteWith(kNextMarker, ChatNode, 2, kNextMarkerPosition, 1, Vec2(0.5f, 0.5f));
    NextMarker->setVisible(false);
    McAnimation::ReplenishActShow(NextMarker);
    // Holds the typed text alone, so TypeLabel can clear all its children without removing the
    // plates, portraits or marker that also hang on the chat box.
    TextNode = Node::create();
    ChatNode->addChild(TextNode, 2);

    CreateNameInit();
    CreatePortraitInit();
    CreateStatusBar();
    SetPlotChat(Chapter.Speaker[0], Chapter.Side[0]);
}

// The story number is also copied to DataStructGameScene, whatever ending the chapter has;
// BuffKind is set separately, by the answer to a demand.
void ScenePlot::InitStoryIdData() {
    const PlotOrder choice = PlotOrder::Choose();
    StoryId = choice.Story;
    PlanId = choice.Plan;
    DataStructGameScene.StoryId = StoryId;
    Chapter = PlotChapter::Read(StoryId, PlanId);
}

// Both plates are made at the start, although one is hidden as soon as the first line is shown,
// because ShowSpeakerRight and ShowSpeakerLeft each hide the opposite plate without checking for
// null.
void ScenePlot::CreateNameInit() {
    SetPlate(NameLeft, kPlateMain, kLeftMainPlatePosition, kHero, kMainNamePosition);
    SetPlate(NameRight, kPlateOther, kRightPlatePosition, Chapter.Speaker[0], kOtherNamePosition);
}

void ScenePlot::CreatePortraitInit() {
    const int first = Chapter.Speaker[0];
    const int second = Chapter.Speaker[1];
    // Both sprites start with a placeholder picture and get their real character from SetPortrait
    // below, which changes an existing sprite and never creates one.
    PortraitLeft = GameControl::CreateSpriteWith(formatString(kPortraitFormat, kHero, 0), ChatNode,
                                                 kPortraitZOrder, kHeroPortraitPosition, 1, Vec2(0.5f, 0.5f));
    PortraitRight = GameControl::CreateSpriteWith(formatString(kPortraitFormat, 1, 0), ChatNode,
                                                  kPortraitZOrder, kPortraitPosition[1], 1, Vec2(0.5f, 0.5f));
    // A visitor who speaks first takes the right side and the second speaker the left: speakers 3
    // then 0 put character 3 right and the hero left. If the hero opens, the second speaker goes
    // right.
    if (first != kHero) {
        SetPortrait(PortraitRight, first, Chapter.Expression[0], false);
        SetPortrait(PortraitLeft, second, Chapter.Expression[1], true);
        return;
    }
    SetPortrait(PortraitLeft, kHero, Chapter.Expression[0], true);
    SetPortrait(PortraitRight, second, Chapter.Expression[1], false);
}

void ScenePlot::CreateStatusBar() {
    const MoneyStatusBar bar = CreateMoneyStatusBar(
        this, kStatusBarZOrder, Vec2(VisibleSize.width / 2 + kStatusRightOfCentre, kStatusY));
    AddMoneyButton = bar.AddButton;
    MoneyLabel = bar.MoneyLabel;
    AddMoneyButton->addTouchEventListener(
        [this](Ref* sender, Widget::TouchEventType type) { BtnAddMoney(sender, type); });
}

// Replaces the plate instead of editing it, and the caller's pointer is updated through the
// reference; a null pointer just means there is nothing to remove. The new sprite starts visible,
// which is how a plate hidden during the other side's line comes back.
void ScenePlot::SetPlate(Sprite*& plate, const char* picture, const Vec2& position, int speaker,
                         const Vec2& namePosition) {
    if (plate)
        plate->removeFromParent();
    plate = GameControl::CreateSprite(picture, ChatNode, 1, position, 1, Vec2(0.5f, 0.5f));
    Label* name = GameControl::GetLabelUtilsNameNoXml(kNameFontSize, kNameKey, speaker, kNoId, kNoId);
    // Without a name text the plate stays up blank.
    if (!name)
        return;
    GameControl::SetLablePostColorShadow(plate, name, namePosition, kNameColour, kNameOutline,
                                         kNameOutlineWidth);
    // A long name is drawn smaller rather than past the plate's ends.
    const float room = plate->getContentSize().width - 2 * kNameMargin;
    const float width = name->getContentSize().width;
    // With margins of 12 a plate 200 wide leaves 176, so a name 220 wide is scaled to 0.8. The
    // test for positive room keeps a very narrow plate from giving a zero or negative scale.
    if (width > room && room > 0)
        name->setScale(room / width);
}

// The hero stands on the left as she is; a visitor on the left faces right, a little lower.
void ScenePlot::SetPortrait(Sprite* portrait, int speaker, int expression, bool left) {
    // The speaker indexes kPortraitPosition below, so a number outside it leaves the portrait as
    // it was. The expression is not checked here; PlotChapter::Read has to keep it within the
    // pictures.
    if (speaker < 0 || speaker >= PlotChapter::kCharacterCount) {
        logWarning("story: no portrait for character %d", speaker);
        return;
    }
    portrait->setSpriteFrame(formatString(kPortraitFormat, speaker, expression));
    if (!left) {
        portrait->setPosition(kPortraitPosition[speaker]);
        return;
    }
    const bool hero = speaker == kHero;
    portrait->setPosition(hero ? kHeroPortraitPosition : kLeftVisitorPosition);
    // Both cases set the scale, because the left sprite is reused: after a mirrored visitor the
    // hero must be turned back to 1. The right sprite is never mirrored and needs no reset.
    portrait->setScaleX(hero ? 1.0f : -1.0f);
}

void ScenePlot::SetPlotChat(int speaker, int side) {
    // No tap may start another line before this one is typed.
    InputEnabled = false;
    // The clamp keeps the index within the ten stored lines: an index of 100 would read entry 9.
    const int expression = Chapter.Expression[std::clamp(LineIndex, 0, PlotChapter::kMaxLines - 1)];
    if (side != 0)
        ShowSpeakerRight(speaker, expression);
    else
        ShowSpeakerLeft(speaker, expression);
    // SetPlotChatInfo advances LineIndex, so 0 means the opening line, which waits kFirstLineDelay
    // before typing. Input stays closed during that wait, as it was switched off above.
    if (LineIndex > 0) {
        SetPlotChatInfo();
        return;
    }
    runAction(Sequence::create(DelayTime::create(kFirstLineDelay),
                               CallFunc::create([this] { SetPlotChatInfo(); })));
}

// The right side uses the visitors' plate whoever speaks; the hero's own plate exists for the left
// side alone.
void ScenePlot::ShowSpeakerRight(int speaker, int expression) {
    NameLeft->setVisible(false);
    SetPlate(NameRight, kPlateOther, kRightPlatePosition, speaker, kOtherNamePosition);
    SetPortrait(PortraitRight, speaker, expression, false);
    PortraitLeft->setColor(kSilentGrey);
    PortraitRight->setColor(kSpeakingWhite);
}

void ScenePlot::ShowSpeakerLeft(int speaker, int expression) {
    // The hero's plate has a different picture, position and name offset, so the left plate is
    // chosen by speaker on each line.
    if (speaker == kHero)
        SetPlate(NameLeft, kPlateMain, kLeftMainPlatePosition, kHero, kMainNamePosition);
    else
        SetPlate(NameLeft, kPlateOther, kLeftOtherPlatePosition, speaker, kOtherNamePosition);
    NameRight->setVisible(false);
    SetPortrait(PortraitLeft, speaker, expression, true);
    PortraitLeft->setColor(kSpeakingWhite);
    PortraitRight->setColor(kSilentGrey);
}

// Shows letter i after i * letterDelay and reopens input after letters * inputDelay, so the two
// can differ. With 50 letters at 0.02 for both, the last letter appears at 0.98 s and taps count
// from 1 s. The old man's 0.03 and 0.01 finish the text at 1.47 s but accept a tap from 0.5 s.
void ScenePlot::TypeLabel(const std::string& table, const std::string& keyFormat, int id1, int id2, int id3,
                          float letterDelay, float inputDelay) {
    TextNode->removeAllChildren();
    TextLabel = GameControl::GetLabelUtilsName(table, kTextFontSize, keyFormat, id1, id2, id3);
    // A missing text counts as zero letters, so input reopens after a zero delay and the story can
    // go on.
    const int letters = TextLabel ? TextLabel->getStringLength() : 0;
    if (TextLabel) {
        TextLabel->setAnchorPoint(Vec2(0, 0.5f));
        TextLabel->setMaxLineWidth(kTextMaxWidth);
        TextLabel->setLineHeight(kTextLineHeight);
        TextLabel->setTextColor(kTextColour);
        TextLabel->setPosition(kTextPosition);
        TextNode->addChild(TextLabel);
        for (int i = 0; i < letters; ++i) {
            Sprite* letter = TextLabel->getLetter(i);
            letter->setVisible(false);
            letter->runAction(Sequence::create(DelayTime::create(i * letterDelay), Show::create()));
        }
    }
    NextMarker->setVisible(false);
    InputEnabled = false;
    // Runs on the layer, not on the label, so input and the marker come back even when there is no
    // label to carry the action.
    runAction(Sequence::create(DelayTime::create(letters * inputDelay), CallFunc::create([this] {
                                   InputEnabled = true;
                                   NextMarker->setVisible(true);
                               })));
}

void ScenePlot::SetPlotChatInfo() {
    const float delay = TypeDelay();
    TypeLabel(storyTable(StoryId), kLineKey, StoryId, PlanId, LineIndex, delay, delay);
    ++LineIndex;
    SetPlotBtnEndShow();
}

void ScenePlot::AddVideoLogo(Button* button) {
    GameControl::CreateSpriteWith(kMovieLogo, button, 2, kMovieLogoPosition, 1, Vec2(0.5f, 0.5f));
}

// The button is kept in its slot so that NextTextOldManEnd can remove it later. The handler
// arrives as a member pointer and is called on this scene through the lambda.
Button* ScenePlot::AddEndButton(int slot, const char* picture, const Vec2& position, float scale,
                                void (ScenePlot::*action)(Ref*, Widget::TouchEventType)) {
    Button* button = GameControl::AddGeneralButton(picture, ChatNode, 3, position, false);
    button->addTouchEventListener(
        [this, action](Ref* sender, Widget::TouchEventType type) { (this->*action)(sender, type); });
    McAnimation::CreateOpenWinBtnTimeShow(button, kButtonShowDelay, scale);
    EndButton[slot] = button;
    return button;
}

// Runs right after the last line starts typing, so the buttons may appear before the text is
// complete; EndButtonReleased ignores them until input reopens. Without an ending no button is
// added and a tap leaves instead.
void ScenePlot::SetPlotBtnEndShow() {
    if (LineIndex < Chapter.LineCount)
        return;
    switch (Chapter.EndKindValue) {
    case PlotChapter::End_Gift:
        ShowGiftButtons();
        break;
    case PlotChapter::End_Demand:
        ShowDemandButtons();
        break;
    case PlotChapter::End_Question:
        ShowQuestionButtons();
        break;
    default:
        break;
    }
}

// The first button pays the amount shown at once; the second only starts a video, and the doubled
// amount is paid in AdsSucceedDoubleMoney.
void ScenePlot::ShowGiftButtons() {
    Button* get = AddEndButton(0, kGreenButton, kLeftOfTwo, kButtonScale, &ScenePlot::BtnGetMoneyFunc);
    GameControl::CreateAddNodeColorText(
        get, GameControl::GetNumLabel(MoneyAmountText(Chapter.EndAmount, true), kAmountFont, kAmountFontSize),
        BtnColor_Green, GameControl::kButtonTextPosition);
    Button* twice = AddEndButton(1, kBlueButton, kRightOfTwo, kButtonScale, &ScenePlot::BtnAdsDoubleFunc);
    GameControl::CreateAddButtonText(twice, BtnColor_Blue, "DoubleMoney_Lang_%d", kVideoTextPosition,
                                     GameControl::kButtonTextFontSize);
    AddVideoLogo(twice);
}

void ScenePlot::ShowDemandButtons() {
    // The label shows a deduction whichever sign the table holds: 300 and -300 both give -300.
    // Widening before abs matters because the lowest int has no positive counterpart in int.
    const std::string asked = MoneyAmountText(-std::abs(static_cast<long long>(Chapter.EndAmount)));
    Button* pay =
        AddEndButton(0, kYellowButton, kLeftOfThree, kDemandButtonScale, &ScenePlot::BtnDockMoneyFunc);
    GameControl::CreateAddNodeColorText(pay, GameControl::GetNumLabel(asked, kAmountFont, kAmountFontSize),
                                        BtnColor_Yellow, GameControl::kButtonTextPosition);
    Button* free =
        AddEndButton(1, kBlueButton, kMiddleOfThree, kDemandButtonScale, &ScenePlot::BtnAdsTrueFunc);
    GameControl::CreateAddButtonText(free, BtnColor_Blue, "Free_Lang_%d", kVideoTextPosition,
                                     GameControl::kButtonTextFontSize);
    AddVideoLogo(free);
    Button* refuse =
        AddEndButton(2, kRedButton, kRightOfThree, kDemandButtonScale, &ScenePlot::BtnNoTrueFunc);
    GameControl::CreateAddButtonText(refuse, BtnColor_Red, "NoTrue_Lang_%d");
}

// Neither answer changes money or the day's effect; yes also calls CommentGoodGame and leaves
// after the delay, no leaves at once.
void ScenePlot::ShowQuestionButtons() {
    Button* yes = AddEndButton(0, kGreenButton, kLeftOfTwo, kButtonScale, &ScenePlot::BtnGoodFunc);
    GameControl::CreateAddButtonText(yes, BtnColor_Green, "Text_Ok_Lang_%d");
    Button* no = AddEndButton(1, kRedButton, kRightOfTwo, kButtonScale, &ScenePlot::BtnNoGoodFunc);
    GameControl::CreateAddButtonText(no, BtnColor_Red, "Text_NoOk_Lang_%d");
}

// Every touch is claimed, even when it does nothing. While a line types it is ignored, then it
// starts the next line; after the last line of a chapter with an ending it has no effect, because
// the buttons decide.
bool ScenePlot::onTouchBegan(Touch*, Event*) {
    if (!InputEnabled)
        return true;
    if (LineIndex < Chapter.LineCount) {
        SetPlotChat(Chapter.Speaker[LineIndex], Chapter.Side[LineIndex]);
        return true;
    }
    // After the last line (or the old man's text) a chapter without an ending leaves.
    if (LineIndex == kOldManLineIndex || Chapter.EndKindValue == PlotChapter::End_None)
        TouchBtnEndFunc(false);
    return true;
}

// The check is done in long long so that the sum cannot overflow int. With 200 in hand a demand of
// -300 gives -100: the hint is shown, nothing changes and the caller must stay on the ending. With
// 500 the money becomes 200 and DayStoryMoney takes the signed -300. Positive amounts are never
// refused.
bool ScenePlot::SpendMoneyValue(int amount) {
    const long long sum = static_cast<long long>(SceneGoodsInfoData.MoneyValue) + amount;
    if (amount < 0 && sum < 0) {
        GameControl::NeedMoreMoneyHintText(true);
        return false;
    }
    SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, amount);
    DataStructGameScene.DayStoryMoney = MoneySum::AddTotal(DataStructGameScene.DayStoryMoney, amount);
    ShowMoney();
    return true;
}

void ScenePlot::ShowMoney() {
    if (MoneyLabel)
        MoneyLabel->setString(GameControl::GetThousandParseNum(SceneGoodsInfoData.MoneyValue));
}

// Accepting story 2 sets BuffKind to 2, while accepting story 4 leaves BuffKind alone and sets
// just BuffGood. The old man's story does not leave here: it shows one more text and waits for a
// tap, so afterVideo has no effect on it.
void ScenePlot::AcceptDemand(bool afterVideo) {
    DataStructGameScene.BuffGood = true;
    if (!BoolEffectWhenRefused(StoryId))
        DataStructGameScene.BuffKind = StoryId;
    if (StoryId == kOldManStory) {
        NextTextOldManEnd();
        return;
    }
    TouchBtnEndFunc(afterVideo);
}

void ScenePlot::NextTextOldManEnd() {
    // Iterates by reference so that the stored pointers themselves are cleared after their buttons
    // are removed.
    for (Button*& button : EndButton) {
        if (button)
            button->removeFromParent();
        button = nullptr;
    }
    NameLeft->setVisible(false);
    SetPlate(NameRight, kPlateOther, kRightPlatePosition, kOldMan, kOtherNamePosition);
    SetPortrait(PortraitRight, kOldMan, 0, false);
    PortraitLeft->setColor(kSilentGrey);
    PortraitRight->setColor(kSpeakingWhite);
    // One draw from 0 to 5 selects both the text and the stored BuffRandom, so what the old man
    // says belongs to the number the day receives.
    const int luck = std::rand() % kOldManLuckCount;
    DataStructGameScene.BuffRandom = luck;
    // Calls TypeLabel directly, since SetPlotChatInfo would advance LineIndex and bring the ending
    // buttons up again.
    TypeLabel(storyTable(StoryId), kOldManKey, luck, kNoId, kNoId, kOldManTypeDelay, kOldManInputDelay);
    // 100 lies above any line count, so the next tap starts no chapter line, and
    // AdsSucceedPlotTrue can tell that the demand is already settled.
    LineIndex = kOldManLineIndex;
}

// Input closes first, so during the 3 s wait or the fade no tap, button or reward can act again or
// start a second scene change.
void ScenePlot::TouchBtnEndFunc(bool delayed) {
    InputEnabled = false;
    if (!delayed) {
        fadeToDay();
        return;
    }
    runAction(Sequence::create(DelayTime::create(kLeaveDelay), CallFunc::create([] { fadeToDay(); })));
}

// A reward counts once, and only while its ending still waits for the player.
void ScenePlot::AdsSucceedDoubleMoney() {
    if (!InputEnabled || Chapter.EndKindValue != PlotChapter::End_Gift)
        return;
    InputEnabled = false;
    // Pays the whole doubled gift in one step, as the plain gift button has paid nothing by then:
    // a gift of 200 adds 400.
    SpendMoneyValue(MoneySum::AddTotal(Chapter.EndAmount, Chapter.EndAmount));
    GameControl::CreateClearGoodsParticle(this, MoneyLabel, true, Size(0, 0));
    TouchBtnEndFunc(true);
}

void ScenePlot::AdsSucceedPlotTrue() {
    // The old man's text reopens input while the ending is still a demand, so the first two tests
    // alone would accept a second reward there; the line index rules it out.
    if (!InputEnabled || Chapter.EndKindValue != PlotChapter::End_Demand || LineIndex == kOldManLineIndex)
        return;
    InputEnabled = false;
    // Goes straight to acceptance without SpendMoneyValue, so the demanded amount is not taken.
    AcceptDemand(true);
}

// The bought pack is already in the saved money, so the value is read back after a short delay and
// replaces the one in memory; adding the pack here would count it twice.
void ScenePlot::PaySucceedShopFunc() {
    runAction(Sequence::create(DelayTime::create(kShopRefreshDelay), CallFunc::create([this] {
                                   SceneGoodsInfoData.MoneyValue = GameControl::GetIntDataInfoValue(
                                       SaveKeys::kGameMoneyValue, SaveKeys::kDefaultMoney, kNoId, kNoId,
                                       kNoId);
                                   ShowMoney();
                                   GameControl::CreateClearGoodsParticle(this, MoneyLabel, true, Size(0, 0));
                               })));
}

// Each ending handler and the add-money button pass through here first. A release while input is
// closed still resets the button's colour and plays the sound, but returns false so that the
// handler does nothing.
bool ScenePlot::EndButtonReleased(Ref* sender, Widget::TouchEventType type) {
    auto* button = static_cast<Button*>(sender);
    if (!GameControl::FollowPressConvention(button, type))
        return false;
    GameControl::ButtonChangeColourTextPost(false, button);
    McAudio::playEffect(McAudio::kButtonSound);
    return InputEnabled;
}

void ScenePlot::BtnGetMoneyFunc(Ref* sender, Widget::TouchEventType type) {
    if (!EndButtonReleased(sender, type))
        return;
    SpendMoneyValue(Chapter.EndAmount);
    TouchBtnEndFunc(false);
}

// Input stays open while the video is requested, because AdsSucceedDoubleMoney rejects a reward
// when it is closed. Until that call comes the gift is unpaid and the other button still works.
void ScenePlot::BtnAdsDoubleFunc(Ref* sender, Widget::TouchEventType type) {
    if (EndButtonReleased(sender, type))
        AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_DoublePlotMoney);
}

// The order of the two tests matters: money is spent only on a valid release, and if it falls
// short the demand stays open with its three buttons.
void ScenePlot::BtnDockMoneyFunc(Ref* sender, Widget::TouchEventType type) {
    if (EndButtonReleased(sender, type) && SpendMoneyValue(Chapter.EndAmount))
        AcceptDemand(false);
}

void ScenePlot::BtnAdsTrueFunc(Ref* sender, Widget::TouchEventType type) {
    if (EndButtonReleased(sender, type))
        AdAndAnalysis::PlayAdsVideo(AdAndAnalysis::AdsVideo_PlotChoice);
}

// The mirror of AcceptDemand: refusing story 7 sets BuffKind to 7, refusing story 2 leaves it as
// it was. Refusing the old man leaves at once, without his extra text.
void ScenePlot::BtnNoTrueFunc(Ref* sender, Widget::TouchEventType type) {
    if (!EndButtonReleased(sender, type))
        return;
    DataStructGameScene.BuffGood = false;
    if (BoolEffectWhenRefused(StoryId))
        DataStructGameScene.BuffKind = StoryId;
    TouchBtnEndFunc(false);
}

void ScenePlot::BtnGoodFunc(Ref* sender, Widget::TouchEventType type) {
    if (!EndButtonReleased(sender, type))
        return;
    // Closed before the call below, so a second release cannot ask for the comment again.
    InputEnabled = false;
    AdAndAnalysis::CommentGoodGame();
    TouchBtnEndFunc(true);
}

void ScenePlot::BtnNoGoodFunc(Ref* sender, Widget::TouchEventType type) {
    if (EndButtonReleased(sender, type))
        TouchBtnEndFunc(false);
}

void ScenePlot::BtnAddMoney(Ref* sender, Widget::TouchEventType type) {
    if (!EndButtonReleased(sender, type))
        return;
    // Set before the shop is created, so the origin is already recorded when a purchase can start.
    // The shop opens only while input is enabled, never in the middle of a line being typed.
    PublicDataBase.ShopOpenFrom = kShopOpenedByStory;
    addChild(LayerShop::create(), LayerShop::kShopZOrder);
}
