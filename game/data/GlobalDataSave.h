// GlobalDataSave: fills the global records from the saved store and the balance tables, keeps
// the derived values (prices, costs, cooking times, picture tiers, availability) in step with
// the levels, manages the day's order lists, starts new days and decides whether a day opens
// with its story.
#pragma once

#include <functional>

namespace engine {
class Scene;
}

// What the next day can open with. The story scene and the day scene register their makers
// here, so the game data never depends on the screens.
struct NextDayScenes {
    std::function<engine::Scene*()> storyScene;
    std::function<engine::Scene*()> dayScene;
};

class GlobalDataSave {
public:
    static constexpr float kSceneFadeSeconds = 1.0f;

    static constexpr const char* kFoodTable = "DataCsv/Upgrade/Food_Data_0.csv";
    static constexpr const char* kKitchenTable = "DataCsv/Upgrade/Kitchen_Data_0.csv";
    static constexpr const char* kDecorateTable = "DataCsv/Upgrade/Decorate_Data_0.csv";
    static constexpr const char* kSettingTable = "DataCsv/GameSetting.csv";

    // Loads levels, money, day, language and switches from the store, then every derived value.
    static void InitGameSceneInfoData();

    // Prices and costs of the items at their levels; the all-items forms also read open days.
    static void UpDataFoodsInfoAll();
    static void UpDataFoodsInfo(int food);
    static void UpDataKitchenInfoAll();
    static void UpDataKitchenInfo(int kit);
    static void UpDataDecorateInfoAll();
    static void UpDataDecorateInfo(int decor);
    // The picture tier of one item; kind 0 food, 1 appliance, 2 decoration.
    static void UpDataGoodsTexture(int kind, int id);
    // Which foods and appliances are available on the current day.
    static void UpDataGoodsOpen();

    static void InitSettingData();

    // The day's order lists.
    static void InitNeedMenuData();
    static void NeedMenuKindNeedId(int kind, int dish);
    static void NeedMenuAddSumKind();
    static void SetAddMenuShowNum(int kind);
    static bool BoolMenuShow(int kind, int limit);
    static void MenuShowClearNum(int kind, bool decrement);

    // Resets the current day's values and reloads the money from the store.
    static void NewGameInitValue();
    static void UpDataGameMoneyValue();
    // Advances and saves the day number, then the availability for the new day.
    static void NewDayTimeDataUp();

    // Starts the day DayNum: on a story day (after the map music when playMapMusic is 1) the
    // story scene, otherwise a fresh day's values and the day scene; both through a 1 s fade.
    static void NewBeginGameScene(int playMapMusic);
    static void SetNextDayScenes(NextDayScenes scenes);

    // Whether a day opens with its story: odd days up to 165, then every third day (166, 169...).
    static bool BoolStoryDay(int dayNum);
};
