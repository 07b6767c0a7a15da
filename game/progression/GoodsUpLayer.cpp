/*
 * Builds and runs the upgrade screen, where money buys levels for foods, appliances and
 * decorations and buys tools outright, and where decoration levels let the restaurant rise. After
 * create, either InitHomeOpen or InitGameOver must run, since they build the panel that the rest
 * works on. A purchase goes from a button handler through BuyGoods, which takes the money, raises
 * the level and saves it, then redraws the card, its button and the red hints. Levels and money
 * live in the shared records SceneGoodsInfoData and DataGoodsInfo, and the widgets are refreshed
 * from them after a change, so the order of updating and redrawing matters.
 */
#include "progression/GoodsUpLayer.h"

#include "app/SceneLoadingData.h"
#include "data/GameControl.h"
#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/MoneySum.h"
#include "data/SaveKeys.h"
#include "engine/action/Actions.h"
#include "engine/base/StringFormat.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TransitionFade.h"
#include "floor/DayValues.h"
#include "floor/SceneGame.h"
#include "floor/SceneGameOver.h"
#include "host/GameControlHost.h"
#include "progression/GoodsUpRules.h"
#include "progression/LayerShop.h"
#include "progression/MoneyStatusBar.h"
#include "ui/GameControlBuilders.h"
#include "ui/ItemPictures.h"
#include "ui/Language.h"
#include "ui/McAnimation.h"
#include "ui/McAudio.h"
#include "ui/MoneyAmountText.h"
#include "ui/TextTables.h"

#include <string>

using namespace engine;
using engine::ui::Button;
using engine::ui::ScrollView;
using engine::ui::Widget;
using Touched = Widget::TouchEventType;

namespace {

constexpr int kNoId = TextTables::kNoId;
constexpr Vec2 kCentre{0.5f, 0.5f};

// The panel and its frame.
constexpr const char* kPanelFrame = "SceneHome/GoodsUpLayer/GoodsLayer.png";
constexpr const char* kViewShadowFrame = "SceneHome/GoodsUpLayer/ViewShadow.png";
constexpr Vec2 kViewShadowTop{592, 463};
constexpr Vec2 kViewShadowBottom{592, 47};
constexpr float kViewShadowBottomRotation = 180;
constexpr const char* kTabArrowFrame = "SceneHome/GoodsUpLayer/Btn_Arrows.png";
// These orders count only among children of the same parent: window buttons at 5 compete with the
// panel at 1 on the layer, while 2 and 3 sort things inside the panel or inside a card.
constexpr int kPanelZOrder = 1;
constexpr int kOnPanelZOrder = 2;
constexpr int kOverPanelZOrder = 3;
constexpr int kWindowButtonZOrder = 5;

// Tabs.
constexpr const char* kTabUpFrame = "SceneHome/GoodsUpLayer/UpOption/Option_Btn_Up.png";
constexpr const char* kTabDownFrame = "SceneHome/GoodsUpLayer/UpOption/Option_Btn_Down.png";
constexpr const char* kTabBaseFrame = "SceneHome/GoodsUpLayer/UpOption/Btn_Logo_Base.png";
constexpr const char* kTabLogoUpFrame = "SceneHome/GoodsUpLayer/UpOption/Logo_Up_Id_%d.png";
constexpr const char* kTabLogoBaseFrame = "SceneHome/GoodsUpLayer/UpOption/Logo_Base_Id_%d.png";
constexpr const char* kTabNameKey = "Up_Option_Name_Id_%d_Lang_%d";
// Tabs stand 108 apart. The dot and arrow lists below follow the same step, with each dot 40 above
// its tab's centre (458 against 418), so a tab that moves has to move in all three lists.
constexpr Vec2 kTabPositions[GoodsUpLayer::kKindCount] = {{168, 418}, {168, 310}, {168, 202}, {168, 94}};
constexpr Vec2 kTabDotPositions[GoodsUpLayer::kKindCount] = {{77, 458}, {77, 350}, {77, 242}, {77, 134}};
constexpr Vec2 kTabArrowPositions[GoodsUpLayer::kKindCount] = {{290, 417}, {290, 309}, {290, 201}, {290, 93}};
constexpr Vec2 kTabLogoPosition{62, 50};
constexpr Vec2 kTabNamePosition{150, 50};
constexpr int kTabNameFontSize = 30;
constexpr Color4B kTabNameSelected{255, 241, 219, 255};
constexpr Color4B kTabNameSelectedOutline{128, 75, 0, 255};
constexpr Color4B kTabNameIdle{255, 226, 197, 255};
constexpr int kTabNameOutlineWidth = 2;
constexpr const char* kRedDotFrame = "PublicRes/Hint_Red.png";
constexpr float kTabDotBreathe = 1.0f;
constexpr float kDotBreatheAmplitude = 0.05f;

// Cards.
constexpr int kCardsPerKind[GoodsUpLayer::kKindCount] = {kFoodCount, kKitCount, kDecorCount, kToolCount};
// Measured from the top of the scroll area to the centre of the first card, not to its upper edge,
// because the sprites are anchored at their middle.
constexpr float kCardTopGap = 75;
constexpr float kCardBottomGap = 10;
constexpr float kCardX = 301;
constexpr const char* kOpenCardFrame = "SceneHome/GoodsUpLayer/Info_BgNode.png";
constexpr const char* kLockCardFrame = "SceneHome/GoodsUpLayer/Info_BgNode_Lock.png";
constexpr const char* kItemFrame = "SceneHome/GoodsUpLayer/GoodsNode.png";
constexpr Vec2 kItemFramePosition{68, 68};
constexpr Vec2 kItemPicturePosition{46, 46};
constexpr const char* kPictureFrames[GoodsUpLayer::kKindCount] = {
    ItemPictures::kFood, ItemPictures::kAppliance, ItemPictures::kDecoration, ItemPictures::kTool};
constexpr float kToolPictureScale = 0.85f;
constexpr Vec2 kCardDotPosition{555, 118};
constexpr const char* kStarBgFrame = "SceneHome/GoodsUpLayer/Star_Bg.png";
constexpr Vec2 kStarBgPosition{344, 118};
constexpr const char* kStarFrame = "SceneHome/GoodsUpLayer/Star_Logo.png";
constexpr Vec2 kStarPositions[3] = {{297, 118}, {345, 118}, {390, 118}};
constexpr const char* kBadgeFrames[2] = {"SceneHome/GoodsUpLayer/Star_Level_1.png",
                                         "SceneHome/GoodsUpLayer/Star_Level_2.png"};
constexpr Vec2 kBadgePositions[2] = {{169, 110}, {210, 110}};
// A badge marks a finished round of three stars, and it appears with the first star of the next
// round: after level 3 comes the first badge at 4, after level 6 the second at 7.
constexpr int kBadgeLevels[2] = {4, 7};
constexpr int kStarsPerBadge = 3;
// The first two texts take only the language, the last two also an id. SetGoodsInfoText has to
// make the same distinction when it fills them.
constexpr const char* kInfoKeys[GoodsUpLayer::kKindCount] = {
    "UpLevel_Foods_Info_Lang_%d", "UpLevel_Kitchens_Info_Lang_%d", "UpLevel_Decorate_Info_Id_%d_Lang_%d",
    "UpLevel_Tool_Info_Id_%d_Lang_%d"};
constexpr Vec2 kInfoPosition{285, 72};
// The texts of a card keep to their columns: what the item does and its values around x 285,
// the level-cap hint around x 492. Wider texts (long languages) are narrowed to fit.
constexpr float kInfoColumnWidth = 200;
constexpr float kHintColumnWidth = 180;
constexpr int kInfoFontSize = 22;
constexpr Color4B kInfoColour{166, 64, 0, 255};
constexpr Color4B kValueColour{48, 152, 20, 255};
constexpr Vec2 kValuePosition{285, 38};
constexpr Vec2 kKitValuePositions[2] = {{195, 38}, {325, 38}};
constexpr int kValueFontSize = 22;
// Tools have no value of their own in the records; SetGoodsValueText shows this number for each of
// them through the decoration text.
constexpr int kToolValue = 100;
constexpr const char* kFoodValueKey = "Foods_Info_Lang_%d";
constexpr const char* kKitSumKey = "Kitchen_Sum_Info_Lang_%d";
constexpr const char* kKitTimeKey = "Kitchen_Time_Info_Lang_%d";
constexpr const char* kDecorValueKey = "Decorate_Info_Lang_%d";
constexpr const char* kUpButtonFrame = "PublicRes/Btn_Up_Com.png";
constexpr Vec2 kUpButtonPosition{490, 44};
constexpr const char* kUpTextKey = "UpLevel_Text_Lang_%d";
constexpr Vec2 kSmallButtonTextPosition{58, 34};
constexpr int kSmallButtonFontSize = 28;
constexpr Vec2 kCostPosition{57, 77};
constexpr const char* kNumberFont = "Fonts_Sea";
constexpr int kCostFontSize = 26;
constexpr Color4B kCostColour{255, 228, 212, 255};
constexpr Color4B kCostOutline{144, 79, 18, 255};
constexpr int kCostOutlineWidth = 2;
constexpr const char* kMaxBgFrame = "SceneHome/GoodsUpLayer/Complete_Bg.png";
constexpr Vec2 kMaxBgPosition{488, 68};
constexpr const char* kMaxTextKey = "LevelMax_Text_Lang_%d";
constexpr int kMaxTextFontSize = 30;
constexpr const char* kCapHintKey = "MaxHint_Text_Lang_%d";
constexpr const char* kCapHintSecondKey = "Clear_Text_Lang_%d";
constexpr Vec2 kCapHintPositions[2] = {{492, 85}, {492, 51}};
constexpr int kCapHintFontSize = 20;
constexpr const char* kFoodsLockKey = "ClearGoods_Info_Lang_%d";
constexpr const char* kToolLockKey = "ClearTool_Info_Lang_%d";
constexpr Vec2 kLockTextPosition{288, 37};
constexpr int kLockFontSize = 28;
constexpr Color4B kLockColour{255, 231, 201, 255};
constexpr Color4B kLockOutline{157, 82, 33, 255};
constexpr const char* kUpGoodsParticle = "game_upgoods";
constexpr const char* kLevelParticle = "cloth_upleve";
constexpr Vec2 kLevelParticlePosition{285, 45};

// Window buttons.
constexpr const char* kFuncButtonFrame = "PublicRes/Btn_Func_0.png";
constexpr const char* kFuncButtonPressedFrame = "PublicRes/Btn_Func_1.png";
constexpr const char* kBreakLogoFrame = "PublicRes/Btn_Logo_Break.png";
constexpr const char* kHomeLogoFrame = "PublicRes/Btn_Logo_Home.png";
constexpr Vec2 kFuncLogoPosition{55, 55};
constexpr const char* kYellowButtonFrame = "PublicRes/Btn_Yellow_Com.png";
constexpr const char* kGreenButtonFrame = "PublicRes/Btn_Green_Com.png";
constexpr const char* kBackTextKey = "Break_Text_%d";
constexpr const char* kPlayTextKey = "Info_PlayGame_%d";

// Restaurant info and level.
constexpr const char* kInfoRestKeys[3] = {"Info_Rest_Time_Lang_%d", "Info_Rest_People_Lang_%d",
                                          "Info_Rest_AddMoney_Lang_%d"};
constexpr Vec2 kInfoRestPositions[3] = {{1010, 195}, {1010, 155}, {1010, 115}};
// The restaurant corner is 242 wide from x 908; its texts stand 19 left of its middle, so they
// keep to 200 to stay clear of the card list (longer languages are narrowed).
constexpr float kRestColumnWidth = 200;
constexpr int kInfoRestFontSize = 24;
constexpr Color4B kInfoRestColour{255, 211, 135, 255};
constexpr Color4B kInfoRestOutline{142, 72, 0, 255};
constexpr int kInfoRestOutlineWidth = 2;
constexpr const char* kMaxPlateFrame = "PublicRes/Btn_UpLevel_Y.png";
constexpr const char* kGreyButtonFrame = "PublicRes/Btn_Up_Gray.png";
constexpr Vec2 kRestaurantDotPosition{105, 54};
constexpr float kRestaurantDotBreathe = 0.8f;
constexpr const char* kRestLevelKey = "Info_Rest_Level_Lang_%d";
constexpr Vec2 kRestLevelPosition{1008, 298};
constexpr int kRestLevelFontSize = 28;
constexpr const char* kBarFrame = "SceneHome/GoodsUpLayer/Up_Rest_Node.png";
constexpr Vec2 kBarFramePosition{1010, 272};
constexpr const char* kBarFill = "SceneHome/GoodsUpLayer/Up_Rest_Pro.png";
constexpr Vec2 kBarFillPosition{84, 17};
constexpr int kPercentFontSize = 18;
constexpr Color4B kPercentColour{255, 247, 223, 255};
constexpr Color4B kPercentOutline{0, 151, 15, 255};
constexpr const char* kRestNodeFile = "GameAction/GameSceneAct/RestUpLevel.csb";
constexpr Vec2 kRestNodePosition{1008, 370};
constexpr float kRestTimelineDelay = 0.5f;
constexpr const char* kRestTimeline = "Level_%d";
constexpr float kBarMoveTime = 0.2f;

// Narrows a label that is wider than its column.
void fitWidth(Label* label, float width) {
    // A label 250 wide in a column of 200 gets scale 0.8, in height as well as width. Labels that
    // fit keep their scale, and a null label is ignored. The content size does not include the
    // scale, so a second call gives the same result.
    if (label && label->getContentSize().width > width)
        label->setScale(width / label->getContentSize().width);
}

Label* mainText(const char* key, int fontSize, int id = kNoId) {
    return GameControl::GetLabelUtilsNameNoXml(fontSize, key, id, kNoId, kNoId);
}
Label* numberText(const char* key, int fontSize, int value) {
    return GameControl::GetLabelUtilsNameNum(std::string(TextTables::kMainTable), fontSize, key, value,
                                             kNoId);
}

void place(Node* parent, Label* label, const Vec2& position, const Color4B& colour, const Color4B& outline,
           int width) {
    GameControl::SetLablePostColorShadow(parent, label, position, colour, outline, width);
}

// The restaurant level's caption reads over the house picture below it.
void placeOver(Node* parent, Label* label, const Vec2& position, const Color4B& colour,
               const Color4B& outline, int width) {
    place(parent, label, position, colour, outline, width);
    // The label can be null when a text is missing, as fitWidth also allows for, so it is tested
    // before use.
    if (label)
        label->setLocalZOrder(kOverPanelZOrder);
}

Sprite* frameSprite(const std::string& frame, Node* parent, int z, const Vec2& position) {
    return GameControl::CreateSpriteWith(frame, parent, z, position, 1, kCentre);
}

// The timeline is picked by name from the stored level, so level 2 plays "Level_2". The node file
// needs a timeline for each level the restaurant can reach.
void restaurantTimeline(int level, Node* node) {
    GameControl::StudioNodePlay(kRestNodeFile, node, formatString(kRestTimeline, level));
}

} // namespace

GoodsUpLayer* GoodsUpLayer::create() {
    return makeAutoreleased<GoodsUpLayer>();
}

bool GoodsUpLayer::init() {
    if (!TouchParentLayer::init())
        return false;
    VisibleSize = Director::getInstance()->getVisibleSize();
    // Set only after the base class has succeeded, so a layer that failed to start is not
    // published as the current one.
    Goods_UpGoods_This = this;
    return true;
}

GoodsUpLayer::~GoodsUpLayer() {
    // Clears the shared pointer only while it still points here. If a newer layer was created
    // before this one died, that layer keeps its entry.
    if (Goods_UpGoods_This == this)
        Goods_UpGoods_This = nullptr;
}

// --- Openings ------------------------------------------------------------------------------

void GoodsUpLayer::InitHomeOpen(SceneLoadingData* home) {
    TouchDispatcher(true);
    HomeScene = home;
    // The home screen's buttons are hidden while this window is open; BtnFuncBreak shows them
    // again. A null home is accepted and simply skipped.
    if (HomeScene)
        HomeScene->SetShowBtn(false);
    CreateShadowLayer(this, true);
    // Creates Panel, which the opening animation at the end needs along with the close button, so
    // that animation has to be the last step.
    InitCreateUpGoods();
    CreateStatusBarInit(true);
    CloseButton = GameControl::AddGeneralButtonCom(kFuncButtonFrame, kFuncButtonPressedFrame, this,
                                                   kWindowButtonZOrder, kCloseButtonPosition, 1, false);
    frameSprite(kBreakLogoFrame, CloseButton, kOnPanelZOrder, kFuncLogoPosition);
    CloseButton->addTouchEventListener([this](Ref* s, Touched t) { BtnFuncBreak(s, t); });
    McAnimation::CreateOpenWin(Panel, CloseButton, true, kButtonPopDelay, 1);
}

void GoodsUpLayer::InitGameOver(SceneGameOver* results) {
    TouchDispatcher(false);
    // Kept so that the back button can return to the results. HomeScene stays unset in this
    // opening, which is how the back key code tells the two openings apart.
    ResultsScene = results;
    InitCreateUpGoods();
    CreateStatusBarInit(false);

    BackButton = GameControl::AddGeneralButton(kYellowButtonFrame, Panel, kOnPanelZOrder, kBackButtonPosition,
                                               kResultsButtonScale, false);
    GameControl::CreateAddButtonText(BackButton, BtnColor_Yellow, kBackTextKey);
    BackButton->addTouchEventListener([this](Ref* s, Touched t) { BtnFuncGameOver(s, t); });

    PlayButton = GameControl::AddGeneralButton(kGreenButtonFrame, Panel, kOnPanelZOrder, kPlayButtonPosition,
                                               kResultsButtonScale, false);
    GameControl::CreateAddButtonText(PlayButton, BtnColor_Green, kPlayTextKey);
    PlayButton->addTouchEventListener([this](Ref* s, Touched t) { BtnFuncBeginGame(s, t); });

    // Added to the layer and not to the panel, so it stays on screen when the panel is hidden. The
    // back and play buttons are children of the panel and vanish with it.
    HomeButton = GameControl::AddGeneralButtonCom(
        kFuncButtonFrame, kFuncButtonPressedFrame, this, kWindowButtonZOrder,
        Vec2(VisibleSize.width - kHomeButtonInset, kCloseButtonPosition.y), 1, false);
    frameSprite(kHomeLogoFrame, HomeButton, kOnPanelZOrder, kFuncLogoPosition);
    HomeButton->addTouchEventListener([this](Ref* s, Touched t) { BtnFuncOverHome(s, t); });

    // The screen is built ahead but starts hidden behind the results. SetOverLayerShow(true)
    // brings it up, and until then onTouchBegan ignores the tabs.
    Panel->setVisible(false);
}

void GoodsUpLayer::SetOverLayerShow(bool show) {
    if (!show) {
        Panel->setVisible(false);
        return;
    }
    McAnimation::CreateOpenShowLayerMain(Panel, false);
    // The pop ends at kResultsButtonScale, the scale the buttons were created with; another value
    // would leave them at a different size.
    McAnimation::CreateOpenWinBtnTimeShow(BackButton, kButtonPopDelay, kResultsButtonScale);
    McAnimation::CreateOpenWinBtnTimeShow(PlayButton, kButtonPopDelay, kResultsButtonScale);
}

void GoodsUpLayer::CreateStatusBarInit(bool fromHome) {
    // The results opening also has a home button placed from the right edge, so the money bar gets
    // its own inset there.
    const float inset = fromHome ? kStatusBarInsetHome : kStatusBarInsetResults;
    const MoneyStatusBar bar =
        CreateMoneyStatusBar(this, kWindowButtonZOrder, Vec2(VisibleSize.width - inset, kStatusBarY));
    StatusBar = bar.Bar;
    MoneyLabel = bar.MoneyLabel;
    bar.AddButton->addTouchEventListener([this](Ref* s, Touched t) { BtnAddMoney(s, t); });
    McAnimation::CreateOpenWinBtnTimeShow(StatusBar, kButtonPopDelay, 1);
}

// --- Building the screen -------------------------------------------------------------------

void GoodsUpLayer::InitCreateUpGoods() {
    Panel = frameSprite(kPanelFrame, this, kPanelZOrder, Vec2(VisibleSize.width / 2, kPanelY));
    frameSprite(kViewShadowFrame, Panel, kOverPanelZOrder, kViewShadowTop);
    // The same shadow picture serves both ends of the list: turned by 180 degrees it fades the
    // lower edge. Both lie above the scroll views so that cards slide under them.
    frameSprite(kViewShadowFrame, Panel, kOverPanelZOrder, kViewShadowBottom)
        ->setRotation(kViewShadowBottomRotation);
    TabArrow = frameSprite(kTabArrowFrame, Panel, kOnPanelZOrder, kTabArrowPositions[0]);
    for (int tab = 0; tab < kKindCount; ++tab) {
        TabSprites[tab] = frameSprite(kTabUpFrame, Panel, kOnPanelZOrder, kTabPositions[tab]);
        TabRedDots[tab] = frameSprite(kRedDotFrame, Panel, kOverPanelZOrder, kTabDotPositions[tab]);
        McAnimation::ActNodeBreatheAct(TabRedDots[tab], kTabDotBreathe, kDotBreatheAmplitude);
    }
    // The order below matters. Cards are added to the scroll views and placed from their inner
    // height, so the views come first. Selecting tab 0 then hides the other three lists, and the
    // red hints come last because they read the button state of the finished cards.
    CreateScrollViews();
    for (int kind = 0; kind < kKindCount; ++kind)
        CreateKindCards(kind);
    SetBtnSelete(0);
    CreateInfoRest();
    InitCreateRestaurantLevel();
    UpGoodsRedHint();
}

void GoodsUpLayer::CreateScrollViews() {
    for (int kind = 0; kind < kKindCount; ++kind) {
        ScrollView* view = ScrollView::create();
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(kViewSize);
        view->setBounceEnabled(true);
        view->setInertiaScrollEnabled(true);
        view->setScrollBarEnabled(false);
        view->setPosition(kViewPosition);
        // With 12 cards and a pitch of 140, the area would be 12 * 140 + 10 = 1690 high. The
        // maximum keeps a short list at least as high as the view, so its cards still start at the
        // top.
        const float inner = std::max(kViewSize.height, kCardsPerKind[kind] * kCardPitch + kCardBottomGap);
        view->setInnerContainerSize(Size(kViewSize.width, inner));
        // Has to follow the inner size, since the top position depends on it.
        view->jumpToTop();
        Panel->addChild(view, kOnPanelZOrder);
        ScrollViews[kind] = view;
    }
}

void GoodsUpLayer::CreateKindCards(int kind) {
    const float inner = ScrollViews[kind]->getInnerContainerSize().height;
    for (int id = 0; id < kCardsPerKind[kind]; ++id) {
        // The y axis points up, so cards are counted down from the top: the first centre lies 75
        // below it and each later one a further pitch lower.
        const Vec2 position(kCardX, inner - kCardTopGap - kCardPitch * id);
        const bool open = GoodsUpRules::GoodsOpen(kind, id);
        // A tool gets both cards at one place, because it can unlock while the screen is open.
        // SetToolCardState then only switches which one is visible, and it needs both to exist.
        if (kind == UpGoods_Tool) {
            // The lock first: setting the open card's button decides which of the two shows.
            ClearCreateGoodsUI(kind, id, position);
            CreateOpenCard(kind, id, position);
        } else if (open) {
            CreateOpenCard(kind, id, position);
        } else {
            ClearCreateGoodsUI(kind, id, position);
        }
    }
}

void GoodsUpLayer::ClearCreateGoodsUI(int kind, int id, const Vec2& position) {
    GoodsUpCard& card = Cards[kind][id];
    card.LockCard = frameSprite(kLockCardFrame, ScrollViews[kind], kOnPanelZOrder, position);
    // The tool text has no number, while foods and appliances name the day on which they open.
    Label* text = kind == UpGoods_Tool
                      ? mainText(kToolLockKey, kLockFontSize)
                      : numberText(kFoodsLockKey, kLockFontSize,
                                   kind == UpGoods_Foods ? DataGoodsInfo.FoodsOpenDay[id]
                                                         : DataGoodsInfo.KitsInfo[id].KitsOpenDay);
    place(card.LockCard, text, kLockTextPosition, kLockColour, kLockOutline, kCostOutlineWidth);
}

void GoodsUpLayer::CreateOpenCard(int kind, int id, const Vec2& position) {
    GoodsUpCard& card = Cards[kind][id];
    card.Card = frameSprite(kOpenCardFrame, ScrollViews[kind], kOnPanelZOrder, position);
    Sprite* frame = frameSprite(kItemFrame, card.Card, kOnPanelZOrder, kItemFramePosition);
    card.Picture = Sprite::create();
    frame->addChild(card.Picture);
    ReloadGoodsPicture(kind, id);
    card.RedDot = frameSprite(kRedDotFrame, card.Card, kOverPanelZOrder, kCardDotPosition);
    frameSprite(kStarBgFrame, card.Card, kOnPanelZOrder, kStarBgPosition);
    // Stars, values and hint each get a holder node, so that one group can be cleared and rebuilt
    // without disturbing the rest of the card.
    card.StarNode = Node::create();
    card.Card->addChild(card.StarNode, kOverPanelZOrder);
    card.ValueNode = Node::create();
    card.Card->addChild(card.ValueNode, kOnPanelZOrder);
    card.HintNode = Node::create();
    card.Card->addChild(card.HintNode, kOnPanelZOrder);
    SetGoodsInfoText(kind, id);
    // The button must exist before the next two calls: SetGoodsLevelState writes into its cost
    // label, and UpGoodsUpBtnShow shows or hides it.
    CreateCardButton(kind, id);
    SetGoodsLevelState(kind, id, true);
    UpGoodsUpBtnShow(kind, id, false);
}

void GoodsUpLayer::CreateCardButton(int kind, int id) {
    GoodsUpCard& card = Cards[kind][id];
    card.UpButton =
        GameControl::AddGeneralButton(kUpButtonFrame, card.Card, kOnPanelZOrder, kUpButtonPosition, false);
    GameControl::CreateAddButtonText(card.UpButton, BtnColor_Green, kUpTextKey, kSmallButtonTextPosition,
                                     kSmallButtonFontSize);
    // Created empty; SetGoodsLevelState writes the price of the next level into it.
    card.CostLabel = GameControl::GetNumLabel("", card.UpButton, kCostPosition, kNumberFont, kCostFontSize,
                                              kCostColour, kCostOutline, kCostOutlineWidth);
    using Handler = void (GoodsUpLayer::*)(int, Ref*, Touched);
    constexpr Handler handlers[kKindCount] = {&GoodsUpLayer::BtnUpLevelFoods, &GoodsUpLayer::BtnUpLevelKits,
                                              &GoodsUpLayer::BtnUpLevelDecor, &GoodsUpLayer::BtnUpLevelTool};
    // The handler is copied out of the table so that the listener holds its own value and does not
    // depend on a local array after this function returns.
    Handler handler = handlers[kind];
    card.UpButton->addTouchEventListener(
        [this, handler, id](Ref* s, Touched t) { (this->*handler)(id, s, t); });
}

void GoodsUpLayer::ReloadGoodsPicture(int kind, int id) {
    // A reference to the card's field, so the new sprite assigned below replaces the stored
    // pointer. The parent must be read first, because the old picture has none once it is removed.
    Sprite*& picture = Cards[kind][id].Picture;
    Node* frame = picture->getParent();
    // The picture tier is a separate record from the level, brought up to date by
    // UpDataGoodsTexture. Tools have one picture each and leave it at 0.
    int tier = 0;
    if (kind == UpGoods_Foods)
        tier = SceneGoodsInfoData.FoodsTextureLv[id];
    else if (kind == UpGoods_Kitchen)
        tier = SceneGoodsInfoData.KitsTextureLv[id];
    else if (kind == UpGoods_Decorate)
        tier = SceneGoodsInfoData.DecorTextureLv[id];
    const std::string name = kind == UpGoods_Tool ? formatString(kPictureFrames[kind], id)
                                                  : formatString(kPictureFrames[kind], id, tier);
    picture->removeFromParent();
    picture = frameSprite(name, frame, kOnPanelZOrder, kItemPicturePosition);
    picture->setScale(kind == UpGoods_Tool ? kToolPictureScale : 1);
}

void GoodsUpLayer::SetGoodsInfoText(int kind, int id) {
    const bool withId = kind == UpGoods_Decorate || kind == UpGoods_Tool;
    Label* info = mainText(kInfoKeys[kind], kInfoFontSize, withId ? id : kNoId);
    fitWidth(info, kInfoColumnWidth);
    GameControl::SetLablePostColorShadow(Cards[kind][id].Card, info, kInfoPosition, kInfoColour);
}

void GoodsUpLayer::SetGoodsValueText(int kind, int id) {
    Node* values = Cards[kind][id].ValueNode;
    // Emptied on each call, so the values can be written again after a purchase without texts
    // piling up.
    values->removeAllChildren();
    auto add = [values](Label* label, const Vec2& position) {
        fitWidth(label, kInfoColumnWidth);
        GameControl::SetLablePostColorShadow(values, label, position, kValueColour);
    };
    switch (kind) {
    case UpGoods_Foods:
        add(numberText(kFoodValueKey, kValueFontSize, DataGoodsInfo.FoodsPrice[id]), kValuePosition);
        break;
    case UpGoods_Kitchen:
        add(numberText(kKitSumKey, kValueFontSize, DataGoodsInfo.KitsInfo[id].KitsSum),
            kKitValuePositions[0]);
        // Cook times may have fractions, so this goes through the call that takes doubles, with
        // -1.0 in the place where numberText passes kNoId.
        add(GameControl::GetLabelUtilsNameNum(std::string(TextTables::kMainTable), kValueFontSize,
                                              kKitTimeKey,
                                              static_cast<double>(DataGoodsInfo.KitsCookTime[id]), -1.0),
            kKitValuePositions[1]);
        break;
    case UpGoods_Decorate:
        // A decoration that has not been bought shows 0, although its record may already hold a
        // value.
        add(numberText(kDecorValueKey, kValueFontSize,
                       SceneGoodsInfoData.DecorLevel[id] > 0 ? DataGoodsInfo.DecorValue[id] : 0),
            kValuePosition);
        break;
    default:
        add(numberText(kDecorValueKey, kValueFontSize, kToolValue), kValuePosition);
        break;
    }
}

// --- Tabs ----------------------------------------------------------------------------------

void GoodsUpLayer::SetBtnSelete(int tab) {
    CurrentTab = tab;
    for (int t = 0; t < kKindCount; ++t) {
        const bool selected = t == tab;
        Sprite* sprite = TabSprites[t];
        sprite->setSpriteFrame(selected ? kTabDownFrame : kTabUpFrame);
        // Logo and name are rebuilt for each tab on each change, because a selected tab has a
        // different logo, base and text colour. Without clearing, the old ones would remain under
        // the new.
        sprite->removeAllChildren();
        ScrollViews[t]->setVisible(selected);
        if (selected) {
            Sprite* base = frameSprite(kTabBaseFrame, sprite, kOnPanelZOrder, kTabLogoPosition);
            // The selected logo is a child of the base picture and is centred on it by half its
            // size; an idle logo sits directly on the tab at the same spot.
            const Size baseSize = base->getContentSize();
            frameSprite(formatString(kTabLogoUpFrame, t), base, kOnPanelZOrder,
                        Vec2(baseSize.width / 2, baseSize.height / 2));
        } else {
            frameSprite(formatString(kTabLogoBaseFrame, t), sprite, kOnPanelZOrder, kTabLogoPosition);
        }
        Label* name = mainText(kTabNameKey, kTabNameFontSize, t);
        if (selected)
            place(sprite, name, kTabNamePosition, kTabNameSelected, kTabNameSelectedOutline,
                  kTabNameOutlineWidth);
        else
            GameControl::SetLablePostColorShadow(sprite, name, kTabNamePosition, kTabNameIdle);
    }
    TabArrow->setPosition(kTabArrowPositions[tab]);
}

bool GoodsUpLayer::onTouchBegan(Touch* touch, Event*) {
    // While the panel is hidden no tab reacts, but the touch is still claimed, as it is on the
    // other path out of this function.
    if (!Panel || !Panel->isVisible())
        return true;
    // The tabs are children of the panel and their bounding boxes are in its space, so the touch
    // has to be converted before comparing.
    const Vec2 point = Panel->convertToNodeSpace(touch->getLocation());
    for (int tab = 0; tab < kKindCount; ++tab) {
        // The selected tab is passed over, so tapping it again plays no sound and rebuilds
        // nothing.
        if (tab != CurrentTab && TabSprites[tab]->getBoundingBox().containsPoint(point)) {
            McAudio::playEffect(McAudio::kBtnLevel);
            SetBtnSelete(tab);
            break;
        }
    }
    return true;
}

// --- Card state ----------------------------------------------------------------------------

void GoodsUpLayer::SetGoodsLevelState(int kind, int id, bool initial) {
    GoodsUpCard& card = Cards[kind][id];
    // Foods and appliances that are still locked have only a lock card, so there is nothing to
    // update.
    if (!card.Card)
        return;
    const int level = GoodsUpRules::GoodsLevel(kind, id);
    PushStarNodeData(kind, id, level, initial);
    // After a purchase the item's derived numbers are recomputed before SetGoodsValueText reads
    // them; the other way round the card would show the previous level's values. On first building
    // the records are taken as they stand.
    if (!initial) {
        if (kind == UpGoods_Foods)
            GlobalDataSave::UpDataFoodsInfo(id);
        else if (kind == UpGoods_Kitchen)
            GlobalDataSave::UpDataKitchenInfo(id);
        else if (kind == UpGoods_Decorate)
            GlobalDataSave::UpDataDecorateInfo(id);
    }
    SetGoodsValueText(kind, id);
    // Below the top level the label gets the price of the next step. At the top there is no next
    // price, and the plate for the highest level is added instead.
    if (level < GoodsUpRules::kMaxItemLevel)
        card.CostLabel->setString(MoneyAmountText(GoodsUpRules::GoodsUpCost(kind, id)));
    else
        MaxLevelTextCreate(kind, id);
    if (!initial) {
        McAudio::playEffect(McAudio::kUpGoods);
        // Runs after a purchase of any kind, though the bar moves only when a decoration level has
        // changed, since GetGoodsSumLevel adds up nothing else.
        UpDataRestaurant(true);
        // The particles hang on the star node, which PushStarNodeData clears. They must therefore
        // be started after that call, and the next purchase removes what is left of them.
        McAnimation::ParticleUpGoods(kLevelParticle, card.StarNode, kLevelParticlePosition);
    }
}

void GoodsUpLayer::PushStarNodeData(int kind, int id, int level, bool initial) {
    Node* stars = Cards[kind][id].StarNode;
    stars->removeAllChildren();
    if (level <= 0)
        return;
    // Stars count from 1 to 3 and start again: level 2 shows two, level 3 shows three because 3 %
    // 3 is 0, and level 4 shows one beside the first badge. Level 0 has already returned; here it
    // would come out as three stars.
    const int count = level % kStarsPerBadge == 0 ? kStarsPerBadge : level % kStarsPerBadge;
    Sprite* last = nullptr;
    for (int i = 0; i < count; ++i)
        last = frameSprite(kStarFrame, stars, kOnPanelZOrder, kStarPositions[i]);
    // The count is at least 1 at this point, so there is a last star to animate. Only this newly
    // won star moves.
    if (!initial)
        McAnimation::StarShowActShow(last);
    for (int b = 0; b < 2; ++b) {
        if (level < kBadgeLevels[b])
            continue;
        Sprite* badge = frameSprite(kBadgeFrames[b], stars, kOnPanelZOrder, kBadgePositions[b]);
        // Each badge is drawn from its level on but animated only in the purchase that reaches
        // exactly 4 or 7.
        if (!initial && level == kBadgeLevels[b])
            McAnimation::StarShowActShow(badge);
    }
}

void GoodsUpLayer::MaxLevelTextCreate(int kind, int id) {
    GoodsUpCard& card = Cards[kind][id];
    // The plate is created once and kept, so repeated calls at the top level do not stack plates.
    if (card.MaxPlate)
        return;
    Sprite* plate = frameSprite(kMaxBgFrame, card.Card, kOnPanelZOrder, kMaxBgPosition);
    const Size size = plate->getContentSize();
    GameControl::CreateAddButtonText(plate, BtnColor_Yellow, kMaxTextKey,
                                     Vec2(size.width / 2, size.height / 2), kMaxTextFontSize);
    card.MaxPlate = plate;
}

void GoodsUpLayer::UpGoodsHintLevel(int kind, int id) {
    Node* hint = Cards[kind][id].HintNode;
    hint->removeAllChildren();
    hint->setVisible(true);
    // Names the next restaurant level, since that is the one that lifts the cap. The hint is
    // rebuilt on each call because this number changes as the restaurant rises.
    Label* first = numberText(kCapHintKey, kCapHintFontSize,
                              GoodsUpRules::ShownRestaurantLevel(DataGoodsInfo.RestaurantLevel + 1));
    Label* second = mainText(kCapHintSecondKey, kCapHintFontSize);
    fitWidth(first, kHintColumnWidth);
    fitWidth(second, kHintColumnWidth);
    GameControl::SetLablePostColorShadow(hint, first, kCapHintPositions[0], kInfoColour);
    GameControl::SetLablePostColorShadow(hint, second, kCapHintPositions[1], kInfoColour);
}

void GoodsUpLayer::UpGoodsUpBtnShow(int kind, int id, bool animate) {
    GoodsUpCard& card = Cards[kind][id];
    // Tools depend on the restaurant level and on ownership, not on a level cap, so they follow
    // their own rule.
    if (kind == UpGoods_Tool) {
        SetToolCardState(id);
        return;
    }
    if (!card.Card)
        return; // a locked food or appliance has no button yet
    const int level = GoodsUpRules::GoodsLevel(kind, id);
    // Button, flag and hint are all switched off first, so the early returns below leave a
    // consistent card: nothing extra at the top level, and only the hint when the restaurant level
    // holds the item back.
    card.UpButton->setVisible(false);
    card.ButtonShown = false;
    card.HintNode->setVisible(false);
    if (level >= GoodsUpRules::kMaxItemLevel)
        return;
    if (level >= GoodsUpRules::ItemLevelCap(DataGoodsInfo.RestaurantLevel)) {
        UpGoodsHintLevel(kind, id);
        return;
    }
    // An animated show starts from the pop effect, a plain one switches visibility. The flag below
    // is set in both cases, so the red hints are right even while the button is still popping up.
    if (animate)
        McAnimation::CreateOpenWinBtnTimeShow(card.UpButton, 0, 1);
    else
        card.UpButton->setVisible(true);
    card.ButtonShown = true;
}

void GoodsUpLayer::SetToolCardState(int id) {
    GoodsUpCard& card = Cards[UpGoods_Tool][id];
    // Open card and lock card are exact opposites, so one of them is always visible. The button
    // also needs the tool to be unowned, which makes it disappear for good after the purchase.
    const bool unlocked = DataGoodsInfo.RestaurantLevel >= GoodsUpRules::kToolNeedRestaurantLevel;
    card.Card->setVisible(unlocked);
    card.LockCard->setVisible(!unlocked);
    card.ButtonShown = unlocked && !SceneGoodsInfoData.ToolOwned[id];
    card.UpButton->setVisible(card.ButtonShown);
    card.HintNode->setVisible(false);
}

void GoodsUpLayer::UpGoodsRedHint() {
    for (int kind = 0; kind < kKindCount; ++kind) {
        bool any = false;
        for (int id = 0; id < kCardsPerKind[kind]; ++id) {
            GoodsUpCard& card = Cards[kind][id];
            // A locked food or appliance has no open card and therefore no dot; it cannot light
            // its tab either.
            if (!card.RedDot)
                continue;
            // A dot needs three things: a shown button, an open item and enough money for its next
            // level. With 500 coins a step costing 500 still lights it. The tab's dot is on as
            // soon as one card of the kind has one.
            const bool dot = card.ButtonShown && GoodsUpRules::GoodsOpen(kind, id) &&
                             SceneGoodsInfoData.MoneyValue >= GoodsUpRules::GoodsUpCost(kind, id);
            card.RedDot->setVisible(dot);
            any = any || dot;
        }
        TabRedDots[kind]->setVisible(any);
    }
    // The restaurant's own dot and buttons are refreshed along with the cards, so callers need
    // only this one call.
    ShowRestaurantButtons();
}

// --- Buying --------------------------------------------------------------------------------

bool GoodsUpLayer::SpendMoneyValue(int cost) {
    // Nothing is changed when money is short: the player sees the hint and the false result stops
    // the purchase. Having exactly the price is enough.
    if (SceneGoodsInfoData.MoneyValue < cost) {
        GameControl::NeedMoreMoneyHintText(true);
        return false;
    }
    // The cost is widened to 64 bits before it is negated, and the subtraction goes through
    // AddMoney as a negative sum. The label and the save are updated only after the record holds
    // the new amount.
    SceneGoodsInfoData.MoneyValue = MoneySum::AddMoney(SceneGoodsInfoData.MoneyValue, -int64_t{cost});
    ShowMoney();
    GlobalDataSave::UpDataGameMoneyValue();
    return true;
}

void GoodsUpLayer::BuyGoods(int kind, int id) {
    const int level = GoodsUpRules::GoodsLevel(kind, id);
    if (level >= GoodsUpRules::kMaxItemLevel)
        return; // the button is hidden at the top level; a late press takes nothing
    // The money spent and the level bought land in the save together, or neither does.
    GameControl::DataInfoCommitScope together;
    // The price is taken before the level rises, because it is worked out from the current level.
    // A refusal leaves here with neither record changed.
    if (!SpendMoneyValue(GoodsUpRules::GoodsUpCost(kind, id)))
        return;
    switch (kind) {
    case UpGoods_Foods:
        // The increment raises the record and passes the new level to the save in one step, so the
        // two cannot differ. Appliances and decorations do the same.
        GameControl::SetIntDataInfoValue(SaveKeys::kIntSceneFoodsLevel, ++SceneGoodsInfoData.FoodsLevel[id],
                                         kSceneId, id, kNoId);
        break;
    case UpGoods_Kitchen:
        GameControl::SetIntDataInfoValue(SaveKeys::kIntSceneKitsLevel, ++SceneGoodsInfoData.KitsLevel[id],
                                         kSceneId, id, kNoId);
        break;
    case UpGoods_Decorate:
        GameControl::SetIntDataInfoValue(SaveKeys::kIntSceneDecorLevel, ++SceneGoodsInfoData.DecorLevel[id],
                                         kSceneId, id, kNoId);
        break;
    default:
        // A tool has no levels to count: it is owned or not, and a bool is saved for it.
        SceneGoodsInfoData.ToolOwned[id] = true;
        GameControl::SetBoolDataInfoValue(SaveKeys::kBoolSceneTool, true, kSceneId, id, kNoId);
        break;
    }
    // Follows the level change, because the picture tier may depend on the new level, and precedes
    // ReloadGoodsPicture, which reads that tier.
    GlobalDataSave::UpDataGoodsTexture(kind, id);
    SetGoodsLevelState(kind, id, false);
    GoodsUpCard& card = Cards[kind][id];
    ReloadGoodsPicture(kind, id);
    // ReloadGoodsPicture has put a new sprite into the card, so the picture is read from the card
    // only now. The pop must end at the tool's smaller scale for tools, or they would outgrow the
    // frame.
    McAnimation::CreateOpenWinBtnTimeShow(card.Picture, 0, kind == UpGoods_Tool ? kToolPictureScale : 1);
    McAnimation::ParticleUpGoods(kUpGoodsParticle, card.Picture->getParent(), kItemPicturePosition);

    if (kind == UpGoods_Kitchen)
        GlobalDataSave::UpDataKitchenInfo(id);
    // Decoration values feed the restaurant's day figures, so those lines are rebuilt.
    // SetGoodsLevelState has already refreshed the values they read.
    if (kind == UpGoods_Decorate)
        CreateInfoRest();
    UpGoodsUpBtnShow(kind, id, false);
    // Comes after the button update because it reads ButtonShown, and it looks at all cards, since
    // the money spent may have put other items out of reach.
    UpGoodsRedHint();
}

namespace {
// Every buy button answers on release only, keeps its sound for the purchase itself and stays
// enabled (the screen hides it when the item cannot rise further).
bool released(Ref* sender, Touched type) {
    auto* button = static_cast<Button*>(sender);
    // Called for each phase of a touch. The helper handles the pressed look and returns true only
    // when the press counts, so the phases before it do nothing more.
    if (!GameControl::FollowPressConvention(button, type))
        return false;
    GameControl::BtnEndedSetParameter(button, false, true);
    GameControl::ButtonChangeColourTextPost(false, button);
    return true;
}
} // namespace

void GoodsUpLayer::BtnUpLevelFoods(int id, Ref* sender, Touched type) {
    // The four handlers differ only in the kind they pass on. The card's id was bound when the
    // button was created.
    if (released(sender, type))
        BuyGoods(UpGoods_Foods, id);
}

void GoodsUpLayer::BtnUpLevelKits(int id, Ref* sender, Touched type) {
    if (released(sender, type))
        BuyGoods(UpGoods_Kitchen, id);
}

void GoodsUpLayer::BtnUpLevelDecor(int id, Ref* sender, Touched type) {
    if (released(sender, type))
        BuyGoods(UpGoods_Decorate, id);
}

void GoodsUpLayer::BtnUpLevelTool(int id, Ref* sender, Touched type) {
    if (released(sender, type))
        BuyGoods(UpGoods_Tool, id);
}

int GoodsUpLayer::GetGoodsSumLevel() const {
    // Only decorations count towards the restaurant's progress: levels 2, 3 and 0 add 5. Foods,
    // appliances and tools leave it unchanged.
    int sum = 0;
    for (int i = 0; i < kDecorCount; ++i)
        sum += SceneGoodsInfoData.DecorLevel[i];
    return sum;
}

// --- Money ---------------------------------------------------------------------------------

void GoodsUpLayer::ShowMoney() {
    // The label comes from the status bar, which is built after the cards, so it may still be
    // null.
    if (MoneyLabel)
        MoneyLabel->setString(GameControl::GetThousandParseNum(SceneGoodsInfoData.MoneyValue));
}

void GoodsUpLayer::PaySucceedShopFunc() {
    // After a purchase in the shop the amount is read back from the save and overwrites the
    // record, after a short delay. UpStateBarMoney goes the other way and writes the record to the
    // save, so the two must not be exchanged.
    runAction(Sequence::create(DelayTime::create(kShopRefreshDelay), CallFunc::create([this] {
                                   SceneGoodsInfoData.MoneyValue = GameControl::GetIntDataInfoValue(
                                       SaveKeys::kGameMoneyValue, SaveKeys::kDefaultMoney, kNoId, kNoId,
                                       kNoId);
                                   ShowMoney();
                                   UpGoodsRedHint();
                                   GameControl::CreateClearGoodsParticle(this, MoneyLabel, true, Size(0, 0));
                               })));
}

void GoodsUpLayer::UpStateBarMoney() {
    // Here the record already holds the new amount; it is shown, saved and then used for the
    // hints, since more money can bring items within reach.
    ShowMoney();
    GlobalDataSave::UpDataGameMoneyValue();
    UpGoodsRedHint();
    GameControl::CreateClearGoodsParticle(this, MoneyLabel, true, Size(0, 0));
}

// --- Restaurant ----------------------------------------------------------------------------

void GoodsUpLayer::CreateInfoRest() {
    // Replaces the whole block, so the function serves both the first build and the refresh after
    // a decoration is bought.
    if (RestaurantInfo)
        RestaurantInfo->removeFromParent();
    RestaurantInfo = Node::create();
    Panel->addChild(RestaurantInfo, kOnPanelZOrder);
    std::array<int, kDayDecorationCount> values{};
    for (int i = 0; i < kDayDecorationCount; ++i)
        values[i] = DataGoodsInfo.DecorValue[i];
    // An empty DayEffect leaves out the special effects of a particular day, so the figures
    // describe the restaurant by its decorations alone.
    const DayValues day = ComputeDayValues(values, DayEffect{});
    // The guests as the day's own arrival rule brings them (the length over the interval alone
    // promised more than ever came).
    const int lines[3] = {day.dayTimeSec, ArrivalsBeforeClose(day, SceneGame::kFirstArrivalDelay),
                          DataGoodsInfo.DecorValue[4] + DataGoodsInfo.DecorValue[5]};
    for (int i = 0; i < 3; ++i) {
        Label* line = numberText(kInfoRestKeys[i], kInfoRestFontSize, lines[i]);
        // The label is placed first and narrowed afterwards; the check uses its unscaled width, so
        // the order does not affect the result.
        place(RestaurantInfo, line, kInfoRestPositions[i], kInfoRestColour, kInfoRestOutline,
              kInfoRestOutlineWidth);
        fitWidth(line, kRestColumnWidth);
    }
}

void GoodsUpLayer::InitCreateRestaurantLevel() {
    // This plate is made as a button for its looks but gets no listener, because there is nothing
    // left to buy at the highest level.
    RestaurantMaxPlate = GameControl::AddGeneralButton(kMaxPlateFrame, Panel, kOnPanelZOrder,
                                                       kRestaurantButtonPosition, false);
    GameControl::CreateAddButtonText(RestaurantMaxPlate, BtnColor_Yellow, kMaxTextKey,
                                     kSmallButtonTextPosition, kSmallButtonFontSize);

    RestaurantButton = GameControl::AddGeneralButton(kUpButtonFrame, Panel, kOnPanelZOrder,
                                                     kRestaurantButtonPosition, false);
    GameControl::CreateAddButtonText(RestaurantButton, BtnColor_Green, kUpTextKey, kSmallButtonTextPosition,
                                     kSmallButtonFontSize);
    RestaurantButton->addTouchEventListener([this](Ref* s, Touched t) { BtnUpLevelRestaurant(s, t); });
    // A child of the green button, so it disappears with it even when its own flag is still on.
    RestaurantRedDot = frameSprite(kRedDotFrame, RestaurantButton, kOverPanelZOrder, kRestaurantDotPosition);
    McAnimation::ActNodeBreatheAct(RestaurantRedDot, kRestaurantDotBreathe, kDotBreatheAmplitude);

    // Lies exactly over the green button, one order higher. While the restaurant is not ready it
    // covers the green one and takes the tap in its place.
    RestaurantGreyButton = GameControl::AddGeneralButton(kGreyButtonFrame, Panel, kOverPanelZOrder,
                                                         kRestaurantButtonPosition, false);
    GameControl::CreateAddButtonText(RestaurantGreyButton, BtnColor_Gray, kUpTextKey,
                                     kSmallButtonTextPosition, kSmallButtonFontSize);
    RestaurantGreyButton->addTouchEventListener([this](Ref* s, Touched t) { BtnUnLockRestaurant(s, t); });

    Sprite* barFrame = frameSprite(kBarFrame, Panel, kOnPanelZOrder, kBarFramePosition);
    RestaurantBar =
        GameControl::CreateProgressTimer(kBarFill, GameControl::kProgressTimerBar, kBarFillPosition, false);
    barFrame->addChild(RestaurantBar, kOnPanelZOrder);
    RestaurantPercent =
        GameControl::GetNumLabel("0%", barFrame, kBarFillPosition, kNumberFont, kPercentFontSize,
                                 kPercentColour, kPercentOutline, kCostOutlineWidth);
    RestaurantNode = GameControl::ReturnStudioNode(kRestNodeFile, kRestNodePosition);
    if (RestaurantNode) {
        Panel->addChild(RestaurantNode, kOnPanelZOrder);
        // The level is read when the delay has run out, not when the action is created, so a rise
        // in the meantime plays the timeline of the new level.
        RestaurantNode->runAction(Sequence::create(
            DelayTime::create(kRestTimelineDelay),
            CallFunc::create([this] { restaurantTimeline(DataGoodsInfo.RestaurantLevel, RestaurantNode); })));
    }
    UpDataRestaurant(false);
    ShowRestaurantButtons();
}

void GoodsUpLayer::ShowRestaurantButtons() {
    const int level = DataGoodsInfo.RestaurantLevel;
    const bool canRise = level < GoodsUpRules::kMaxRestaurantLevel;
    // Gives three states: at the highest level only the plate shows; below it the green button
    // shows, covered by the grey one until the decoration levels suffice; once ready the grey one
    // goes and the dot appears.
    const bool ready = canRise && GoodsUpRules::RestaurantCanLevelUp(GetGoodsSumLevel(), level);
    if (!RestaurantButton)
        return;
    RestaurantMaxPlate->setVisible(!canRise);
    RestaurantButton->setVisible(canRise);
    RestaurantGreyButton->setVisible(canRise && !ready);
    RestaurantRedDot->setVisible(ready);
}

void GoodsUpLayer::UpDataRestaurant(bool animate) {
    // The bar is built after the cards, so a call that comes too early changes nothing.
    if (!RestaurantBar)
        return;
    // The level's name with its number, as the cap hints and the tools' lock name it.
    if (RestaurantLevelLabel)
        RestaurantLevelLabel->removeFromParent();
    // The old label was removed just above and the field gets the new one here, so it does not
    // keep pointing at a removed label.
    RestaurantLevelLabel = numberText(kRestLevelKey, kRestLevelFontSize,
                                      GoodsUpRules::ShownRestaurantLevel(DataGoodsInfo.RestaurantLevel));
    placeOver(Panel, RestaurantLevelLabel, kRestLevelPosition, kInfoRestColour, kInfoRestOutline,
              kInfoRestOutlineWidth);
    fitWidth(RestaurantLevelLabel, kRestColumnWidth);
    const float p = GoodsUpRules::RestaurantProgress(GetGoodsSumLevel(), DataGoodsInfo.RestaurantLevel);
    // A bar still moving from an earlier purchase is stopped first; otherwise two movements would
    // pull it towards different ends.
    RestaurantBar->stopAllActions();
    if (animate)
        RestaurantBar->runAction(ProgressTo::create(kBarMoveTime, p));
    else
        RestaurantBar->setPercentage(p);
    // The text jumps to the new value while the bar glides. The fraction is cut off, so 66.7 reads
    // "66%" and 100% appears only when progress is complete.
    RestaurantPercent->setString(std::to_string(static_cast<int>(p)) + "%");
}

void GoodsUpLayer::UpLevelRestaurant() {
    // A reference to the shared record, so raising it below is at once visible to the bar, the
    // caps and the tool cards.
    int& level = DataGoodsInfo.RestaurantLevel;
    if (level >= GoodsUpRules::kMaxRestaurantLevel)
        return;
    // The grey button leads here too, so this check is what turns its tap into a hint instead of a
    // rise.
    if (!GoodsUpRules::RestaurantCanLevelUp(GetGoodsSumLevel(), level)) {
        GameControl::NeedMoreMoneyHintText(false);
        return;
    }
    McAudio::playEffect(McAudio::kBoxOpen);
    // Has to happen before the timeline, the save and the card updates, all of which work from the
    // new level.
    ++level;
    if (RestaurantNode)
        restaurantTimeline(level, RestaurantNode);
    GameControl::SetIntDataInfoValue(SaveKeys::kGameSceneIdLevel, level, kSceneId, kNoId, kNoId);
    UpDataRestaurant(true);
    // A higher restaurant level lifts the cap of foods, appliances and decorations, so cards that
    // showed the hint can get their button back, this time with the pop. Tools are handled after
    // it, as they may unlock at this level.
    for (int kind = UpGoods_Foods; kind <= UpGoods_Decorate; ++kind)
        for (int id = 0; id < kCardsPerKind[kind]; ++id)
            UpGoodsUpBtnShow(kind, id, true);
    for (int id = 0; id < kToolCount; ++id)
        SetToolCardState(id);
    UpGoodsRedHint();
}

void GoodsUpLayer::BtnUpLevelRestaurant(Ref* sender, Touched type) {
    if (released(sender, type))
        UpLevelRestaurant();
}

void GoodsUpLayer::BtnUnLockRestaurant(Ref* sender, Touched type) {
    // Same action as the green button: UpLevelRestaurant decides for itself whether the level
    // rises or the hint appears.
    if (released(sender, type))
        UpLevelRestaurant();
}

// --- Window buttons ------------------------------------------------------------------------

bool GoodsUpLayer::BackKeyShown() const {
    // Opened from home, the window counts as shown for as long as it exists. In the results
    // opening it depends on whether the panel is visible.
    return HomeScene || (Panel && Panel->isVisible());
}

void GoodsUpLayer::BackKeyClose() {
    // Presses the real button, so the back key runs the same steps as a tap. In the home opening
    // that is the close button, in the results opening the back button; if it is null nothing
    // happens.
    if (Button* button = HomeScene ? CloseButton : BackButton)
        button->press();
}

void GoodsUpLayer::BtnFuncBreak(Ref*, Touched type) {
    if (!GameControl::FollowPressConvention(CloseButton, type))
        return;
    GameControl::BtnEndedSetParameter(CloseButton, true, false);
    GameControl::ButtonChangeColourTextPost(false, CloseButton);
    if (HomeScene)
        HomeScene->SetShowBtn(true);
    CloseButton->setVisible(false);
    StatusBar->setVisible(false);
    // The layer's own reference is dropped after removal, so the dimming is gone before the
    // closing animation and cannot be removed twice.
    if (DimLayer) {
        DimLayer->removeFromParent();
        DimLayer.reset();
    }
    McAnimation::CreateExitWin(Panel, this, false);
}

void GoodsUpLayer::BtnFuncGameOver(Ref*, Touched type) {
    if (!GameControl::FollowPressConvention(BackButton, type))
        return;
    GameControl::ButtonChangeColourTextPost(false, BackButton);
    // Only the panel is hidden and the layer lives on, so the results screen can show it again
    // later with its cards as they were.
    SetOverLayerShow(false);
    if (ResultsScene)
        ResultsScene->SetShowOverLayer(true);
}

void GoodsUpLayer::BtnFuncBeginGame(Ref*, Touched type) {
    if (!GameControl::FollowPressConvention(PlayButton, type))
        return;
    GameControl::BtnEndedSetParameter(PlayButton, true, false);
    GameControl::ButtonChangeColourTextPost(false, PlayButton);
    GlobalDataSave::NewBeginGameScene(0);
}

void GoodsUpLayer::BtnFuncOverHome(Ref*, Touched type) {
    if (!GameControl::FollowPressConvention(HomeButton, type))
        return;
    GameControl::BtnEndedSetParameter(HomeButton, true, false);
    GameControl::ButtonChangeColourTextPost(false, HomeButton);
    // Replaces the scene, so this layer goes away with the one it belongs to and nothing has to be
    // restored first.
    Director::getInstance()->replaceScene(
        TransitionFade::create(GlobalDataSave::kSceneFadeSeconds, SceneLoadingData::scene(false)));
}

void GoodsUpLayer::BtnAddMoney(Ref* sender, Touched type) {
    if (!released(sender, type))
        return;
    // Set before the shop is created, so the value is already in place when the shop is built.
    PublicDataBase.ShopOpenFrom = 0;
    addChild(LayerShop::create(), LayerShop::kShopZOrder);
}
