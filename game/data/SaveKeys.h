// The catalogue of saved keys: every key the game reads or writes in the saved store, with the
// defaults its readers pass. Templates carry "%d" slots for ids (see GameControl's value helpers);
// scene ids are always 0, the only restaurant. The cloud copy moves exactly these entries.
#pragma once

namespace SaveKeys {

// Money and progress.
inline constexpr const char* kGameMoneyValue = "Game_Money_Value";                // int, 0
inline constexpr const char* kGameTimeDayInt = "Game_Time_Day_Int";               // int, 1
inline constexpr const char* kGameSceneIdLevel = "Game_Scene_Id_%d_Level";        // int [scene], 0
inline constexpr const char* kIntSceneFoodsLevel = "Int_Scene_%d_Foods_%d_Level"; // int [scene, food], 1
inline constexpr const char* kIntSceneKitsLevel = "Int_Scene_%d_Kits_%d_Level";   // int [scene, appliance], 1
inline constexpr const char* kIntSceneDecorLevel = "Int_Scene_%d_Decor_%d_Level"; // int [scene, decoration]
inline constexpr const char* kBoolSceneTool = "Bool_Scene_%d_Tool_%d";            // bool [scene, tool], false
inline constexpr const char* kBoolSceneFoodsClear =
    "Bool_Scene_%d_Foods_%d_Clear"; // bool [scene, food], true

// Settings and first-run markers.
inline constexpr const char* kIntSettingLanguage = "Int_Setting_Language";      // int, 2
inline constexpr const char* kBoolSettingFunction = "Bool_Setting_%d_Function"; // bool [switch]
inline constexpr const char* kIntSaveUpVersionsId = "Int_Save_Up_Versions_Id";  // int, 0
inline constexpr const char* kBoolGamePlayCg = "Bool_Game_Play_Cg";             // bool, true
inline constexpr const char* kBoolTeachMenu = "Bool_Teach_Menu";                // bool, true
inline constexpr const char* kSelvarineSaveData = "Selvarine_Save_Data";        // bool, false

// Stories.
inline constexpr const char* kIntStoryMainIndex = "Int_Story_Main_Index";  // int, 0
inline constexpr const char* kIntStorySavePlan = "Int_Story_%d_Save_Plan"; // int [story], 0
inline constexpr const char* kIntStoryEndIndex = "Int_Story_End_Index";    // int, 0

// Daily counters and moments (seconds since 1970, cut to 32 bits).
inline constexpr const char* kGameTimeBoolNewDay = "Game_Time_Bool_New_Day";       // int, today
inline constexpr const char* kAdsInsertDayPlayNum = "Ads_Insert_Day_Play_Num";     // int, 0
inline constexpr const char* kAdsVideoDayPlayNum = "Ads_Video_Day_Play_Num";       // int, 0
inline constexpr const char* kGameTimeVideoWaitTime = "Game_Time_Video_Wait_Time"; // moment, now

// Purchases and host reports.
inline constexpr const char* kPaymentBoolBuyAwardGrant = "Payment_Bool_Buy_Award_Grant"; // bool, false
inline constexpr const char* kGamePayShopCommodityId = "Game_Pay_Shop_Commodity_Id";     // int, 0
// The packs still owed, one per purchase request, oldest first (host/PurchaseQueue.h).
inline constexpr const char* kPaymentIntOwedNum = "Payment_Int_Owed_Num";      // int, absent before the first
inline constexpr const char* kPaymentIntOwedPack = "Payment_Int_Owed_%d_Pack"; // int [slot], pack 0..2
inline constexpr const char* kScreenTimeIntSetPeopleKind = "ScreenTime_Int_Set_People_Kind"; // int, kept only

// Defaults that readers pass.
inline constexpr int kDefaultMoney = 0;
inline constexpr int kDefaultDayNum = 1;
inline constexpr int kDefaultRestaurantLevel = 0;
inline constexpr int kDefaultItemLevel = 1; // foods and appliances
inline constexpr int kDefaultLanguageId = 2;
inline constexpr int kDefaultDecorLevel[8] = {1, 1, 0, 1, 0, 0, 0, 0};
// Switches: 0 music, 1 sound effects, 2 trash by two taps, 3 trash by three taps.
inline constexpr bool kDefaultSettingSwitch[4] = {true, true, true, false};

} // namespace SaveKeys
