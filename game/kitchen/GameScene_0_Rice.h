// GameScene_0_Rice: the kitchen of the house restaurant, one layer in the day scene's floor. It
// builds the kitchen for the day (dish prices, background, decorations, the night that falls
// halfway through the day, the stations), decides whether the day's tutorial runs (days 1 to 3)
// and takes every touch of the kitchen: several fingers at once, each beginning touch walking a
// fixed list of targets and handed to the first that takes it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/runtime/EventListener.h"
#include "engine/scene/Sprite.h"
#include "kitchen/GameScene_0_Level.h"

#include <vector>

class SceneGame;
class TeacheScene;

class GameScene_0_Rice : public GameScene_0_Level {
public:
    // Cooking times of the day's effects: story 7 slows the kitchen, story 0 speeds it up.
    static constexpr int kSlowBuff = 7;
    static constexpr int kFastBuff = 0;
    static constexpr float kSlowCookRate = 1.4f;
    static constexpr float kFastCookRate = 0.6f;

    // Tutorial touch kinds.
    enum TeachKind {
        TeachRice = 0,
        TeachPineapple = 1,
        TeachServePlate = 2,
        TeachRadish = 3,
        TeachTrash = 4,
        TeachGruel = 5,
        TeachCrab = 6,
        TeachToStove = 7,
        TeachServeStove = 8
    };

    // The kitchen of the day scene, or null when it cannot be initialised.
    static GameScene_0_Rice* create(SceneGame* scene);
    bool init(SceneGame* scene);

    void InitClearGoods();
    void ReadMenuFoodsPriceInit();
    void CreateInitScene();
    void touchDispatcher();
    // Night falls half a day after the day's clock starts: at the start of a day, or when the
    // tutorial ends and starts the clock.
    void StartNightTimer();
    void AutoBeginNight(float dt);

    // Touch handlers.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);
    // The dispatch of one beginning touch.
    void DispatchTouchBegan(const engine::Vec2& point);
    void AllFoodCancelled(const engine::Vec2& location);

    // Whether the current tutorial step accepts this touch kind (true while no tutorial runs).
    bool TeachTouchStep(int kind) const;

    // The background, night overlay and touch listener, for the day scene and tests.
    engine::Sprite* GetBackground() const { return Background; }
    engine::Sprite* NightOverlay = nullptr;
    // The day's tutorial layer, in the day scene (inactive outside days 1 to 3).
    TeacheScene* TeachLayer = nullptr;
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> TouchListener;

protected:
    bool TutorialRunning() const override;
    void AddTeachStep() override;

    SceneGame* Game = nullptr;

private:
    void CreateTeachLayer();
    void CreateDecorations();
    void CreateTableCovers();
    // One row of the dispatch: the touch hits the rectangle and the flag is free; sets it.
    bool TakePress(int flag, const engine::Node* rect, const engine::Vec2& point);
    bool ServeFromFoodPlaces(const engine::Vec2& point);
    // Serves the dish from the source when a customer wants it; false when nobody does.
    bool ServeDish(int dish, int source, int index);
    void ReleasePress(int flag, const engine::Vec2& location);

    engine::Sprite* Background = nullptr;
};
