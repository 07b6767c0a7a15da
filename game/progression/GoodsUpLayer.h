// GoodsUpLayer: the upgrade screen. Money buys levels of foods, kitchen appliances and
// decorations, the two tools, and the restaurant level (which caps every other level and is
// earned by decoration levels, not bought). It opens as a modal window over the home screen
// (InitHomeOpen) or as a panel inside the day results, hidden until their next button shows it
// (InitGameOver, SetOverLayerShow). While it lives, Goods_UpGoods_This points to it so that a
// shop purchase started from it can refresh its money.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "engine/scene/ui/ScrollView.h"
#include "progression/GoodsUpCard.h"
#include "ui/BackKeyWindow.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

#include <array>

class SceneLoadingData;
class SceneGameOver;

class GoodsUpLayer : public TouchParentLayer, public PublicDataGame, public BackKeyWindow {
public:
    static constexpr int kKindCount = 4;
    static constexpr int kMaxCards = 15;
    static constexpr float kCardPitch = 130;
    static constexpr engine::Size kViewSize{600, 445};
    static constexpr engine::Vec2 kViewPosition{290, 32};
    static constexpr float kPanelY = 360;
    static constexpr float kStatusBarY = 666;
    static constexpr float kStatusBarInsetHome = 200;
    static constexpr float kStatusBarInsetResults = 315;
    static constexpr engine::Vec2 kCloseButtonPosition{90, 665};
    static constexpr float kHomeButtonInset = 90;
    static constexpr engine::Vec2 kBackButtonPosition{125, -52};
    static constexpr engine::Vec2 kPlayButtonPosition{1045, -52};
    static constexpr engine::Vec2 kRestaurantButtonPosition{1009, 63};
    static constexpr float kResultsButtonScale = 0.75f;
    static constexpr float kButtonPopDelay = 0.4f;
    static constexpr float kShopRefreshDelay = 0.8f;
    static constexpr int kShopZOrder = 100;

    static GoodsUpLayer* create();
    bool init();
    ~GoodsUpLayer() override;

    // Over the home screen, as a modal window closed by its own button.
    void InitHomeOpen(SceneLoadingData* home);
    // Inside the day results, hidden until SetOverLayerShow(true).
    void InitGameOver(SceneGameOver* results);
    void SetOverLayerShow(bool show);

    // A shop purchase paid out: the money is read back from the store 0.8 s later.
    void PaySucceedShopFunc();
    // The money changed outside the screen (the results' double reward): show it and save it.
    void UpStateBarMoney();
    // Takes the cost from the money and saves it; false (with the money hint) when short.
    bool SpendMoneyValue(int cost);
    // The sum of the eight decoration levels.
    int GetGoodsSumLevel() const;

    void SetBtnSelete(int tab);
    void SetGoodsLevelState(int kind, int id, bool initial);
    void UpGoodsUpBtnShow(int kind, int id, bool animate);
    void UpGoodsRedHint();
    void CreateInfoRest();
    void UpDataRestaurant(bool animate);
    void UpLevelRestaurant();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The back key: as the close button over the home screen, as the back button in the results
    // (where the panel counts only while it shows).
    bool BackKeyShown() const override;
    void BackKeyClose() override;

    // What the screen shows, for its owner and for tests.
    engine::Sprite* panel() const { return Panel; }
    const GoodsUpCard& card(int kind, int id) const { return Cards[kind][id]; }
    engine::Sprite* tabSprite(int tab) const { return TabSprites[tab]; }
    engine::Sprite* tabRedDot(int tab) const { return TabRedDots[tab]; }
    engine::ui::ScrollView* scrollView(int tab) const { return ScrollViews[tab]; }
    int currentTab() const { return CurrentTab; }
    engine::Label* moneyLabel() const { return MoneyLabel; }
    engine::Node* statusBar() const { return StatusBar; }
    engine::ProgressTimer* restaurantBar() const { return RestaurantBar; }
    engine::Label* restaurantPercent() const { return RestaurantPercent; }
    engine::Label* restaurantLevelLabel() const { return RestaurantLevelLabel; }
    engine::ui::Button* restaurantButton() const { return RestaurantButton; }
    engine::ui::Button* restaurantGreyButton() const { return RestaurantGreyButton; }
    engine::ui::Button* restaurantMaxPlate() const { return RestaurantMaxPlate; }
    engine::Sprite* restaurantRedDot() const { return RestaurantRedDot; }
    engine::Node* restaurantInfo() const { return RestaurantInfo; }
    engine::ui::Button* closeButton() const { return CloseButton; }
    engine::ui::Button* backButton() const { return BackButton; }
    engine::ui::Button* playButton() const { return PlayButton; }
    engine::ui::Button* homeButton() const { return HomeButton; }

private:
    void InitCreateUpGoods();
    void CreateStatusBarInit(bool fromHome);
    void CreateScrollViews();
    void CreateKindCards(int kind);
    void CreateOpenCard(int kind, int id, const engine::Vec2& position);
    void CreateCardButton(int kind, int id);
    void ClearCreateGoodsUI(int kind, int id, const engine::Vec2& position);
    void SetGoodsInfoText(int kind, int id);
    void SetGoodsValueText(int kind, int id);
    void PushStarNodeData(int kind, int id, int level, bool initial);
    void MaxLevelTextCreate(int kind, int id);
    void UpGoodsHintLevel(int kind, int id);
    void SetToolCardState(int id);
    void InitCreateRestaurantLevel();
    void ShowRestaurantButtons();
    void ShowMoney();
    void ReloadGoodsPicture(int kind, int id);

    void BuyGoods(int kind, int id);
    void BtnUpLevelFoods(int id, engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnUpLevelKits(int id, engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnUpLevelDecor(int id, engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnUpLevelTool(int id, engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnUpLevelRestaurant(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnUnLockRestaurant(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnFuncBreak(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnFuncGameOver(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnFuncBeginGame(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnFuncOverHome(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnAddMoney(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    SceneLoadingData* HomeScene = nullptr;
    SceneGameOver* ResultsScene = nullptr;
    engine::Sprite* Panel = nullptr;
    engine::Sprite* TabArrow = nullptr;
    std::array<engine::Sprite*, kKindCount> TabSprites{};
    std::array<engine::Sprite*, kKindCount> TabRedDots{};
    std::array<engine::ui::ScrollView*, kKindCount> ScrollViews{};
    std::array<std::array<GoodsUpCard, kMaxCards>, kKindCount> Cards{};
    int CurrentTab = -1;
    engine::Node* StatusBar = nullptr;
    engine::Label* MoneyLabel = nullptr;
    engine::Node* RestaurantInfo = nullptr;
    engine::Node* RestaurantNode = nullptr;
    engine::ProgressTimer* RestaurantBar = nullptr;
    engine::Label* RestaurantPercent = nullptr;
    engine::Label* RestaurantLevelLabel = nullptr;
    engine::ui::Button* RestaurantMaxPlate = nullptr;
    engine::ui::Button* RestaurantButton = nullptr;
    engine::ui::Button* RestaurantGreyButton = nullptr;
    engine::Sprite* RestaurantRedDot = nullptr;
    engine::ui::Button* CloseButton = nullptr;
    engine::ui::Button* BackButton = nullptr;
    engine::ui::Button* PlayButton = nullptr;
    engine::ui::Button* HomeButton = nullptr;
};
