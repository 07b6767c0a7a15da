// GameSceneCommon: the pieces every cooking station is built from. It owns the kitchen's table
// picture (every station node is its child), the empty holders in which circular progress bars
// are built, the smoke above the stove pots, the first-appearance sparkle of a food, the trash
// tap counter and the cook / keep-warm / burn chain that runs as timed actions on a station's
// touch rectangle. The house kitchen (GameScene_0_Level, GameScene_0_Rice) derives from it.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "kitchen/GoodsInfoStruct.h"
#include "ui/PublicDataGame.h"

#include <functional>
#include <string>

class SceneGame;

class GameSceneCommon : public engine::Layer, public PublicDataGame {
public:
    using GoodsInfoStruct = ::GoodsInfoStruct;

    enum EnumSceneHouseId { SceneHouse_0 = 0 };
    // The step passed to a station's callback at the end of cooking.
    enum CookSteType { CookSteComplete = 0, CookSteRedBlink = 1, CookSteBad = 2 };
    // Progress bar kinds: 0 cooking, 1 keeping warm (first half), 2 full yellow sweep, 3 about to
    // burn (second half, pulsing), 4 blue half sweep, 5 dark blue pulsing.
    static constexpr int kBarKindCount = 6;
    static constexpr int kHolderRows = 8;
    static constexpr int kHolderCols = 6;
    static constexpr int kSmokeCount = 10;
    // A station's done runs this long after its cooking bar is full.
    static constexpr float kCookDoneDelay = 0.18f;

    // Picture files and z-orders the stations share.
    static constexpr const char* kTouchRectPicture = "SceneGame/TouchFang.png";
    static constexpr int kMainZOrder = 19;
    static constexpr int kTouchZOrder = 30;
    static constexpr int kHolderZOrder = 30;
    static constexpr int kSmokeZOrder = 40;
    static constexpr int kTableZOrder = 2;

    // Set-up.
    void InitCreateInfo(SceneGame* scene, EnumSceneHouseId id);
    void CreateGameSceneTable();
    void InitGoodsMain(GoodsInfoStruct* g, const char* frame, const engine::Vec2& pos,
                       const engine::Vec2& touchPos, float touchScale);
    void InitGoodsMain(GoodsInfoStruct* g, const char* frame, const engine::Vec2& pos,
                       const engine::Vec2& touchPos, const engine::Size& touchScale, int zAdd = 0);
    void InitGoodsIndex(GoodsInfoStruct* g, int i, const char* frame, const engine::Vec2& pos,
                        const engine::Vec2& touchPos, float touchScale);
    void InitGoodsIndex(GoodsInfoStruct* g, int i, const char* frame, const engine::Vec2& pos,
                        const engine::Vec2& touchPos, const engine::Size& touchScale, int zAdd = 0);
    void InitGoodsAddMain(GoodsInfoStruct* g, int i, const char* frame, const engine::Vec2& pos, int z);
    void CreateProBarInit(int row, int col, const engine::Vec2& pos);

    // Timers and bars.
    void CreateProgressTimer(int kind, engine::Node* holder, float d, float scale);
    void CreateProBarTimerFunc(int kind, int row, int col, float d, float scale);
    void DeleteProBarTimerFunc(int row, int col);
    bool FoodClickCookingMain(GoodsInfoStruct* g, int appliance, std::function<void()> done);
    void FoodCookingCompleteMain(GoodsInfoStruct* g, int appliance, std::function<void()> next);
    void FoodCookingCompleteMainEnd(GoodsInfoStruct* g, int appliance);
    void FoodCookingRedBlinkMain(GoodsInfoStruct* g, int appliance, std::function<void()> next);
    bool FoodCookingRedBadMain(GoodsInfoStruct* g, int appliance);

    // Smoke, sparkle, prices, trash.
    void CreateSmokeNode(int i, bool white, const engine::Vec2& pos);
    void DeleteSmokeNode(int i);
    void ClearGoodsParticle(engine::Node* s, int food, const engine::Size& offset);
    void SetGoodsPrice(int dish, int food);
    bool DeleteTrashGoodsMain(GoodsInfoStruct* g);
    bool DeleteTrashGoodsIndex(GoodsInfoStruct* g, int i);
    void ParentGoodsTouchEndRunAct(const engine::Vec2& touch, engine::Node* touchRect, engine::Node* thing,
                                   const engine::Vec2& home, float scale);

    // The holder of a bar, or null outside the table of holders.
    engine::Node* BarHolder(int row, int col) const;
    engine::ParticleSystem* Smoke(int i) const;
    engine::Node* GetTableNode() const { return TableNode; }
    float GetCookTimeRate() const { return CookTimeRate; }

protected:
    // A sprite frame on a station picture, falling back as the builders do.
    static void SetFramePicture(engine::Sprite* sprite, const std::string& frame);
    // The keep-warm time of an appliance (whole seconds) and its cooking time at today's rate.
    static float KeepTime(int appliance);
    float CookTime(int appliance) const;

    SceneGame* OwnerScene = nullptr;
    EnumSceneHouseId SceneId = SceneHouse_0;
    engine::Size VisibleSize;
    engine::Sprite* TableNode = nullptr;
    engine::RefPtr<engine::ParticleSystem> SmokeNode[kSmokeCount];
    engine::Node* ProBarHolder[kHolderRows][kHolderCols] = {};
    float BarScale = 0.7f;
    float CookTimeRate = 1.0f;
    bool SparkleSoundPending = true;

    // A touch rectangle on the table.
    engine::Sprite* AddTouchRect(const engine::Vec2& pos, const engine::Size& scale);

private:
    bool CountTrashTap(int& taps);
};
