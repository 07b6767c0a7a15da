// The pictures and node files of the house kitchen's stations (sprite-sheet frames unless a
// comment says file), named once. Templates take tiers, levels, counts or ids in their "%d".
#pragma once

#include "kitchen/DishCatalogue.h"

#include <array>

namespace KitchenPictures {

// The prefixes are macros because the paths are built by joining adjacent string literals, which a
// constexpr pointer cannot do. FOODS expands HOUSE at the place of use, so both must stay defined
// until the last path below. They are undefined at the end so that such short names do not leak
// into files that include this header.
#define HOUSE "SceneGame/Scene_0_House/"
#define FOODS HOUSE "PileFoods/"
#define ACTS "GameAction/GameSceneAct/"

inline constexpr const char* kRefillSign = "SceneGame/CommonRes/RepleniNode.png";
inline constexpr const char* kRefillLogo = "SceneGame/CommonRes/Rp_Logo_%d.png";
inline constexpr const char* kAssemblyPlate = FOODS "TablePlate.png";
inline constexpr const char* kStoveTop = HOUSE "Table_Oven_%d.png";
// Takes two numbers where the stove top above takes one. The pattern is passed on as plain text,
// so nothing checks the argument count when it is declared.
inline constexpr const char* kStoveCover = HOUSE "Clear_Oven_%d_%d.png";
inline constexpr const char* kTableCoverMiddle = HOUSE "Clear_Table_0_1.png";
inline constexpr const char* kTableCoverRightLevel0 = HOUSE "Clear_Table_0_2.png";
inline constexpr const char* kTableCoverRightLevel1 = HOUSE "Clear_Table_1_2.png";

// Rice.
inline constexpr const char* kRiceCookerBody = FOODS "Goods_Rice/Rice_Pile_Lv_%d.png";
// The same picture family as kRiceCookerLeft with the second number fixed at 5: at level 2 both
// give "Rice_Lv_2_5.png" when kRiceCookerLeft is filled with 2 and 5. Renaming one set of frames
// means changing both patterns.
inline constexpr const char* kRiceCookerFull = FOODS "Goods_Rice/Rice_Lv_%d_5.png";
inline constexpr const char* kRiceCookerLeft = FOODS "Goods_Rice/Rice_Lv_%d_%d.png";
inline constexpr const char* kRiceNodeFile = ACTS "RiceNode.csb";
// Has to be loaded as a picture file, unlike the frame names around it, which are looked up in a
// sprite sheet.
inline constexpr const char* kRiceLidPicture = ACTS "RiceRes/Rice_Top_Lv_%d.png"; // file
// First and last frame belong together: from 35 to 65 is 30 frame steps, so moving one end alone
// changes how long the cooking runs.
inline constexpr int kRiceCookFirstFrame = 35;
inline constexpr int kRiceCookLastFrame = 65;
inline constexpr const char* kRiceBowl = FOODS "Goods_Rice/RiceFoods_Wan.png";
inline constexpr const char* kBowlRice = FOODS "Goods_Rice/RiceFoods_Mi_Lv_%d.png";
// A topping in a rice bowl, by its food; null for a food that never goes on rice.
constexpr const char* BowlToppingFrame(int food) {
    using namespace DishCatalogue;
    // The names returned here hold no "%d" and are used as they are. A caller must test for null
    // before making a string or a sprite from the result, because foods without a case end in the
    // default.
    switch (food) {
    case FoodPineapple:
        return FOODS "Goods_Rice/RiceFoods_BoLuo.png";
    case FoodRadish:
        return FOODS "Goods_Rice/RiceFoods_LuoBo.png";
    case FoodPepper:
        return FOODS "Goods_Rice/RiceFoods_QingJaio.png";
    case FoodSquid:
        return FOODS "Goods_Rice/RiceFoods_YoYu.png";
    default:
        return nullptr;
    }
}
// The index is the pile number, in the order of the pile rows in the tap table of
// KitchenPlaces.cpp, where item 0 is gated as pineapple, 1 as radish and 3 as crab. Reordering
// this list alone would put the wrong picture on a pile.
inline constexpr std::array<const char*, 6> kPileFrames{
    FOODS "Goods_Rice/Boluo_Pile_Lv_%d.png",    FOODS "Goods_Rice/Luobo_Pile_Lv_%d.png",
    FOODS "Goods_Rice/Qingjiao_Pile_Lv_%d.png", FOODS "Goods_Gruel/Gruel_Pile_Lv_%d.png",
    FOODS "Goods_Gruel/Youyu_Pile_Lv_%d.png",   FOODS "Goods_Gruel/Scallop_Pile_Lv_%d.png"};

// Gruel and stove.
inline constexpr const char* kGruelPotPicture = FOODS "Goods_Gruel/Shrimp_Pile.png";
// Four fixed parts from kGruelPartFrames plus the one levelled part, kGruelBasePart, make 5. The
// count must also match the length of kGruelPartZOrder.
inline constexpr int kGruelParts = 5;
inline constexpr std::array<const char*, 4> kGruelPartFrames{
    FOODS "Goods_Gruel/Shrimp_Foods_Mogu.png", FOODS "Goods_Gruel/Shrimp_Foods_Jiang.png",
    FOODS "Goods_Gruel/Shrimp_Foods_Cong.png", FOODS "Goods_Gruel/Shrimp_Foods_Yezi.png"};
inline constexpr const char* kGruelBasePart = FOODS "Goods_Gruel/Shrimp_Pile_Lv_%d.png";
// One drawing order per part, higher over lower. The values 6 to 10 are all different, so the
// stacking does not depend on the order in which the parts are added.
inline constexpr std::array<int, 5> kGruelPartZOrder{10, 8, 7, 6, 9};
inline constexpr const char* kPotNodeFile = ACTS "PotNode.csb";
inline constexpr const char* kPotCoverFile = ACTS "Pot_Cover.csb";
inline constexpr const char* kServingPot = FOODS "Goods_Gruel/Pot_Base.png";
inline constexpr const char* kServingPotRim = FOODS "Goods_Gruel/Pot_BaseTop.png";
inline constexpr const char* kPotGruel = FOODS "Goods_Gruel/Pot_Foods_X_Lv_%d.png";
inline constexpr const char* kBurntPot = FOODS "Goods_Gruel/Com_Foods_Trash.png";
// A cooked gruel dish, by its last topping (crab, squid, scallop, radish); null for other foods.
constexpr const char* CookedToppingFrame(int lastTopping) {
    using namespace DishCatalogue;
    // Only the last topping picks the picture. A new gruel dish needs its own case here, otherwise
    // it falls to null and has no cooked picture.
    switch (lastTopping) {
    case FoodCrab:
        return FOODS "Goods_Gruel/Com_Foods_Px.png";
    case FoodSquid:
        return FOODS "Goods_Gruel/Com_Foods_Yy.png";
    case FoodScallop:
        return FOODS "Goods_Gruel/Com_Foods_Sb.png";
    case FoodRadish:
        return FOODS "Goods_Gruel/Com_Foods_Lb.png";
    default:
        return nullptr;
    }
}

// Bamboo.
inline constexpr const char* kBambooOvenFrame = FOODS "Goods_Bamboo/Oven_lv_%d.png";
inline constexpr const char* kBambooFireFile = ACTS "BambooFire.csb";
inline constexpr const char* kBambooOvenFood =
    FOODS "Goods_Bamboo/Oven_Foods_%d.png"; // 0 raw, 1 done, 2 burnt
inline constexpr const char* kBambooSteamerPicture = FOODS "Goods_Bamboo/Bamboo_Vessel.png";
inline constexpr const char* kBambooBasket = FOODS "Goods_Bamboo/Bamboo_Dong.png";
inline constexpr const char* kBambooBasketFood = FOODS "Goods_Bamboo/Bamboo_Lv_%d.png";
inline constexpr const char* kBambooPlatePicture = FOODS "Goods_Bamboo/BambooPlate.png";
inline constexpr const char* kBambooServed = FOODS "Goods_Bamboo/Goods_Lv_%d.png";
inline constexpr const char* kBambooOpenFile = ACTS "BambooOpen.csb";

// Drinks, mango, ice.
inline constexpr const char* kDrinksMachineFrame = FOODS "Goods_Drinks/Drinks_Pile_Lv_%d.png";
inline constexpr const char* kCupRackPicture = FOODS "Goods_Drinks/Drinks_Vessel.png";
inline constexpr const char* kCupBase = FOODS "Goods_Drinks/Cup_Base.png";
inline constexpr const char* kCupTop = FOODS "Goods_Drinks/Cup_Top.png";
inline constexpr const char* kCupDrink = FOODS "Goods_Drinks/Cup_Lv_%d.png";
inline constexpr const char* kDrinksPlatePicture = FOODS "Goods_Drinks/DrinksPlate.png";
inline constexpr const char* kDrinksPlateMenu = FOODS "Goods_Drinks/DrinksPlateMenu.png"; // dish picture
inline constexpr const char* kDrinksPlateLeaf = FOODS "Goods_Drinks/Plate_Yezi.png";
inline constexpr const char* kPlateMango = FOODS "Goods_Drinks/Plate_Manggo.png";
inline constexpr const char* kPlateIce = FOODS "Goods_Drinks/Plate_Ice.png";
inline constexpr const char* kMangoBoardPicture = FOODS "Goods_Drinks/MangoVessel.png";
// Filled with an id and not a level, unlike most patterns of this group.
inline constexpr const char* kMangoPiece = FOODS "Goods_Drinks/Manggo_Id_%d.png";
inline constexpr const char* kIceMachineFrame = FOODS "Goods_Drinks/IceKit_Lv_%d.png";
inline constexpr const char* kIceBoxPicture = FOODS "Goods_Drinks/IceVessel.png";
inline constexpr const char* kIceNumber = FOODS "Goods_Drinks/Ice_Num_%d.png";

// Dessert.
inline constexpr const char* kDessertKitFrame = FOODS "Goods_Dessert/Kit_Base_Lv_%d.png";
inline constexpr const char* kDessertKitTop = FOODS "Goods_Dessert/Kit_Top_Lv_%d.png";
// The three kinds are separate constants with different file stems, so a kind cannot be formatted
// into one pattern; code has to choose the constant first and then fill in the level.
inline constexpr const char* kDessertKitKind0 = FOODS "Goods_Dessert/De_Xm_Lv_%d.png";
inline constexpr const char* kDessertKitKind1 = FOODS "Goods_Dessert/De_St_Lv_%d.png";
inline constexpr const char* kDessertKitKind2 = FOODS "Goods_Dessert/De_Go_Lv_%d.png";
inline constexpr const char* kDessertVesselPicture = FOODS "Goods_Dessert/Plate_Vessel.png";
// Takes two numbers in this order: the one after "V_Foods_", then the level. The lower-case "lv"
// is part of the name and differs from the "Lv" of the other patterns.
inline constexpr const char* kDessertPiece = FOODS "Goods_Dessert/V_Foods_%d_lv_%d.png";
inline constexpr const char* kDessertPlatePicture = FOODS "Goods_Dessert/Dessert_Plate.png";

#undef ACTS
#undef FOODS
#undef HOUSE

} // namespace KitchenPictures
