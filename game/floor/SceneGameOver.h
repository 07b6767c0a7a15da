// SceneGameOver: the results that follow a working day. Building it closes the day's books
// (the day advances, the money is saved, the story moves on, the day's values are reset) and
// shows the day's money in a table; its next button opens the upgrade panel built for the
// results, and its double button asks for a rewarded video that adds the day's total once
// more. While the results layer lives, the global Scene_Game_Over_This points to it, so host
// callbacks (the rewarded video) can reach it.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "ui/PublicDataGame.h"
#include "ui/TouchParentLayer.h"

#include <array>

namespace engine {
class Scene;
}
class GoodsUpLayer;

class SceneGameOver : public TouchParentLayer, public PublicDataGame {
public:
    static constexpr int kRowCount = 5;
    static constexpr float kPanelY = 390;
    static constexpr engine::Vec2 kNextButtonPosition{177, -58};
    static constexpr engine::Vec2 kDoubleButtonPosition{432, -58};
    static constexpr engine::Vec2 kNextButtonAlonePosition{305, -58};
    static constexpr float kButtonScale = 0.75f;
    static constexpr float kButtonPopDelay = 0.4f;
    static constexpr float kRowFadeStart = 0.5f;
    static constexpr float kRowFadeStep = 0.3f;
    static constexpr float kRowFadeTime = 0.3f;
    static constexpr float kSoundDelay = 0.5f;
    static constexpr int kUpPanelZOrder = 4;
    static constexpr const char* kDoubleStamp = "PublicRes/Double_Logo.png";

    static engine::Scene* scene();
    static SceneGameOver* create();
    bool init();
    ~SceneGameOver() override;

    void GameOverClose();
    void GameCloseValue();
    void BtnNextFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void BtnDoubleFunc(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The upgrade panel's back button shows the results again (true), its next hides them.
    void SetShowOverLayer(bool show);
    // The buttons pop in once the results are on screen (the day's fade over), so that the taps
    // of the day's last moments, made before they could be seen, never land on them.
    void onEnterTransitionDidFinish() override;
    // The reward of a rewarded video of type 0: the day's total once more, taken once.
    void AdsSucceedDoubleMoney();
    // No interstitial advert follows a day.
    void PlayAdsInsert() {}

    // What the screen shows, for tests.
    engine::Sprite* overPanel() const { return OverPanel; }
    GoodsUpLayer* upPanel() const { return UpPanel; }
    engine::ui::Button* nextButton() const { return NextButton; }
    engine::ui::Button* doubleButton() const { return DoubleButton; }
    engine::Node* roleNode() const { return RoleNode; }
    bool doubleReady() const { return DoubleReady; }
    int doubleMoney() const { return DoubleMoney; }
    engine::Label* rowValue(int row) const { return RowValues[row]; }
    engine::Label* rowCaption(int row) const { return RowCaptions[row]; }

private:
    void CloseDayBooks();
    void CreateMoneyRow(int row, int value);
    void CreateButtons();
    void ShowOverButtons();
    void ShowOverPanel(bool show, bool buttons);
    bool ButtonsShown = false;

    engine::Sprite* OverPanel = nullptr;
    GoodsUpLayer* UpPanel = nullptr;
    engine::ui::Button* NextButton = nullptr;
    engine::ui::Button* DoubleButton = nullptr;
    engine::Node* RoleNode = nullptr;
    bool DoubleReady = false;
    int DoubleMoney = 0;
    std::array<engine::Label*, kRowCount> RowCaptions{};
    std::array<engine::Label*, kRowCount> RowValues{};
};
