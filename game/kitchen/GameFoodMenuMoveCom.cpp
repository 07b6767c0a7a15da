/*
 * Builds dish pictures by stacking sprites on a base, registers the dishes that the open foods
 * allow at the current restaurant level, and draws random dishes from those lists in rotation.
 * Registration has to run before the first draw, because the draw picks its rotation from
 * NeedMenuKindSum and its dish from NeedMenuId and NeedMenuIdNum. The pictures need neither; they
 * read the food tiers to choose some of their frames. The dish numbering is what ties the two
 * halves together.
 */
#include "kitchen/GameFoodMenuMoveCom.h"

#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "engine/base/Log.h"
#include "kitchen/FrameName.h"
#include "ui/GameControlSprites.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

using namespace engine;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kHouseScene = 0;

constexpr const char* kRiceBowl = "SceneGame/Scene_0_House/PileFoods/Goods_Rice/RiceFoods_Wan.png";
constexpr const char* kRicePineapple = "SceneGame/Scene_0_House/PileFoods/Goods_Rice/RiceFoods_BoLuo.png";
// The third topping of rice dishes 1, 2, 3.
constexpr const char* kRiceToppings[] = {
    "SceneGame/Scene_0_House/PileFoods/Goods_Rice/RiceFoods_LuoBo.png",
    "SceneGame/Scene_0_House/PileFoods/Goods_Rice/RiceFoods_QingJaio.png",
    "SceneGame/Scene_0_House/PileFoods/Goods_Rice/RiceFoods_YoYu.png",
};
// Pineapple and third topping share this place; the z order alone puts the topping in front.
constexpr Vec2 kRiceToppingPosition{57.5f, 50.5f};

constexpr const char* kPotBase = "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/Pot_Base.png";
constexpr const char* kPotTop = "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/Pot_BaseTop.png";
constexpr const char* kGruelToppings[] = {
    "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/Com_Foods_Px.png",
    "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/Com_Foods_Yy.png",
    "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/Com_Foods_Sb.png",
    "SceneGame/Scene_0_House/PileFoods/Goods_Gruel/Com_Foods_Lb.png",
};
constexpr Vec2 kPotPartPosition{63.5f, 65.5f};

constexpr const char* kBambooPlate = "SceneGame/Scene_0_House/PileFoods/Goods_Bamboo/BambooPlate.png";
constexpr const char* kBambooBasket = "SceneGame/Scene_0_House/PileFoods/Goods_Bamboo/Goods_Lv_%d.png";
constexpr int kBambooFood = 8;
// Basket places on the bamboo plate by number of baskets: row n - 1, first n entries.
constexpr Vec2 kBambooLayout[3][3] = {{{58, 47}}, {{43, 58}, {72, 40}}, {{43, 58}, {72, 40}, {62, 61}}};

constexpr const char* kDrinksPlate = "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/DrinksPlateMenu.png";
constexpr const char* kCupBase = "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Cup_Base.png";
constexpr const char* kCupTop = "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Cup_Top.png";
constexpr const char* kCupDrink = "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Cup_Lv_%d.png";
constexpr const char* kCupMango = "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Plate_Manggo.png";
constexpr const char* kCupIce = "SceneGame/Scene_0_House/PileFoods/Goods_Drinks/Plate_Ice.png";
constexpr int kDrinkFood = 9;
constexpr Vec2 kCupPosition{47, 67};
constexpr int kMangoDrink = 12;
constexpr int kIceDrink = 13;
constexpr int kMangoIceDrink = 14;

constexpr const char* kDessertPlate = "SceneGame/Scene_0_House/PileFoods/Goods_Dessert/Dessert_Plate.png";
constexpr const char* kDessertPiece = "SceneGame/Scene_0_House/PileFoods/Goods_Dessert/V_Foods_%d_lv_%d.png";
constexpr int kFirstDessertFood = 12;
// Row n - 1 holds the places for n pieces and its first n entries are used; the rest stay zero and
// are not read.
constexpr Vec2 kDessertLayout[3][3] = {{{51, 47}}, {{38, 57}, {65, 37}}, {{66, 60}, {31, 50}, {59, 33}}};
// Dessert dishes 15..33 by their pieces (kinds ascending, -1 = no piece). 28 is {0,2,2} and 29
// {0,1,2}: the plate, the pictures and the prices all use this numbering.
constexpr int kDessertKinds[19][3] = {
    {0, -1, -1}, {1, -1, -1}, {2, -1, -1}, {0, 0, -1}, {0, 1, -1}, {0, 2, -1}, {1, 1, -1},
    {1, 2, -1},  {2, 2, -1},  {0, 0, 0},   {0, 0, 1},  {0, 0, 2},  {0, 1, 1},  {0, 2, 2},
    {0, 1, 2},   {1, 1, 1},   {1, 1, 2},   {1, 2, 2},  {2, 2, 2},
};

// Bubble sizes and offsets of each kind's picture.
constexpr float kRiceBubbleScale = 0.75f;
constexpr float kSoupBubbleScale = 0.72f;
constexpr float kSoupBubbleY = 8;
constexpr float kBambooBubbleScale = 0.9f;
constexpr float kDrinksBubbleScale = 0.88f;
constexpr float kDrinksBubbleY = -18;
constexpr float kDessertBubbleScale = 0.95f;

// Made without a parent, so whoever asked for the picture has to attach it. The parts added later
// are its children and move and scale with it.
Sprite* base(const char* frame) {
    return GameControl::CreateSpriteWith(frame, nullptr, 0, Vec2(), 1.0f, kCentre);
}

void part(Sprite* parent, const std::string& frame, int z, const Vec2& position) {
    GameControl::CreateSpriteWith(frame, parent, z, position, 1.0f, kCentre);
}

// The tier picks the frame of foods whose look changes with upgrades. The food id indexes the
// table directly, so it must be a valid one.
int tierOf(int food) {
    return SceneGoodsInfoData.FoodsTextureLv[food];
}

} // namespace

Sprite* GameFoodMenuMoveCom::RiceMenuRice(int dish) {
    Sprite* bowl = base(kRiceBowl);
    part(bowl, kRicePineapple, 2, kRiceToppingPosition);
    // Dish 0 is the bowl with pineapple alone. Dishes 1..3 map to entries 0..2, so dish 2 takes
    // the second topping.
    if (dish >= 1 && dish <= 3)
        part(bowl, kRiceToppings[dish - 1], 3, kRiceToppingPosition);
    return bowl;
}

Sprite* GameFoodMenuMoveCom::RiceMenuSoup(int dish) {
    Sprite* pot = base(kPotBase);
    // Dish 6 gives index 6 - 4 = 2, the third topping. Its z of 5 keeps it above the pot base and
    // below the pot top at 10.
    if (dish >= kFirstGruelDish && dish < kFirstBambooDish)
        part(pot, kGruelToppings[dish - kFirstGruelDish], 5, kPotPartPosition);
    part(pot, kPotTop, 10, kPotPartPosition);
    return pot;
}

Sprite* GameFoodMenuMoveCom::RiceMenuBamboo(int dish) {
    Sprite* plate = base(kBambooPlate);
    // Dish 8 gives 8 - 7 = 1 basket and dish 10 gives 3. The test below keeps the row index within
    // the layout table; other ids get the bare plate.
    const int baskets = dish - (kFirstBambooDish - 1);
    if (baskets < 1 || baskets > 3)
        return plate;
    // The growing z draws later baskets over earlier ones where they overlap.
    for (int i = 0; i < baskets; ++i)
        part(plate, FrameName(kBambooBasket, tierOf(kBambooFood)), i + 2, kBambooLayout[baskets - 1][i]);
    return plate;
}

Sprite* GameFoodMenuMoveCom::RiceMenuDrinks(int dish) {
    Sprite* plate = base(kDrinksPlate);
    part(plate, kCupBase, 2, kCupPosition);
    // The z values, not the order of creation, stack the cup: base 2, drink 3, mango 8, ice 9 and
    // top 10.
    part(plate, kCupTop, 10, kCupPosition);
    part(plate, FrameName(kCupDrink, tierOf(kDrinkFood)), 3, kCupPosition);
    // Dish 14 passes both this test and the next, so it gets mango and ice; dish 11 passes neither
    // and stays plain.
    if (dish == kMangoDrink || dish == kMangoIceDrink)
        part(plate, kCupMango, 8, kCupPosition);
    if (dish == kIceDrink || dish == kMangoIceDrink)
        part(plate, kCupIce, 9, kCupPosition);
    return plate;
}

int GameFoodMenuMoveCom::DessertPieces(int dish, int kinds[3]) {
    if (dish < kFirstDessertDish || dish > kLastDish)
        return 0;
    // Packs the used entries to the front and skips the -1 ones. Dish 20 reads row 5, {0, 2, -1},
    // and returns 2 with kinds 0 and 2. Entries past the returned count are left as the caller had
    // them.
    int count = 0;
    for (int kind : kDessertKinds[dish - kFirstDessertDish])
        if (kind >= 0)
            kinds[count++] = kind;
    return count;
}

Sprite* GameFoodMenuMoveCom::RiceMenuDessert(int dish) {
    Sprite* plate = base(kDessertPlate);
    int kinds[3] = {};
    const int pieces = DessertPieces(dish, kinds);
    // Kind k takes its tier from food 12 + k. Dish 20 has kinds 0 and 2, so it uses the tiers of
    // foods 12 and 14 and the two-piece row of the layout. An id that is no dessert gives no
    // pieces and leaves the plate empty.
    for (int i = 0; i < pieces; ++i)
        part(plate, FrameName(kDessertPiece, kinds[i], tierOf(kFirstDessertFood + kinds[i])), i + 2,
             kDessertLayout[pieces - 1][i]);
    return plate;
}

Sprite* GameFoodMenuMoveCom::SceneFoodSpriteRice(int dish) {
    Sprite* picture = nullptr;
    // With both ends checked here, each branch below needs just its upper bound. The ranges are
    // tested in ascending order, so moving a branch would send dishes to the wrong builder.
    if (dish < 0 || dish > kLastDish) {
        return nullptr;
    } else if (dish < kFirstGruelDish) {
        picture = RiceMenuRice(dish);
        picture->setScale(kRiceBubbleScale);
    } else if (dish < kFirstBambooDish) {
        picture = RiceMenuSoup(dish);
        picture->setPositionY(kSoupBubbleY);
        picture->setScale(kSoupBubbleScale);
    } else if (dish < kFirstDrinksDish) {
        picture = RiceMenuBamboo(dish);
        picture->setScale(kBambooBubbleScale);
    } else if (dish < kFirstDessertDish) {
        picture = RiceMenuDrinks(dish);
        picture->setScale(kDrinksBubbleScale);
        picture->setPositionY(kDrinksBubbleY);
    } else {
        picture = RiceMenuDessert(dish);
        picture->setScale(kDessertBubbleScale);
    }
    return picture;
}

Sprite* GameFoodMenuMoveCom::HouseMenuFoodSprite(int scene, int dish) {
    return scene == kHouseScene ? SceneFoodSpriteRice(dish) : nullptr;
}

namespace {

// The values double as row indices into NeedMenuId and NeedMenuIdNum, so they must match the kinds
// used for registration.
enum OrderKind { kRiceKind = 0, kGruelKind = 1, kBambooKind = 2, kDrinksKind = 3, kDessertKind = 4 };

bool foodOpen(int food) {
    return DataGoodsInfo.FoodsOpen[food];
}

void offer(int kind, std::initializer_list<int> dishes) {
    for (int dish : dishes)
        GlobalDataSave::NeedMenuKindNeedId(kind, dish);
}

// The dishes that food f brings to the menu at restaurant level L.
void offerFood(int food, int level) {
    // At level 2 with all three desserts open, single pieces give way to three-piece plates.
    const bool fullDessertMenu = level >= 2 && foodOpen(13) && foodOpen(14);
    // The foods that bring in a new order kind (1, 5, 8, 9 and 12) also raise the kind sum, once
    // per pass. GetRiceFoodsId chooses its rotation by that sum, so a case that opens a kind
    // without raising it would leave the kind out of turn.
    switch (food) {
    case 1:
        offer(kRiceKind, {0});
        GlobalDataSave::NeedMenuAddSumKind();
        break;
    case 2:
        offer(kRiceKind, {1});
        break;
    case 3:
        offer(kRiceKind, {2});
        break;
    case 5:
        offer(kGruelKind, {4});
        GlobalDataSave::NeedMenuAddSumKind();
        break;
    case 6:
        // Food 6 goes into two order kinds: its gruel dish 5 is offered at level 0 too, while rice
        // dish 3 and gruel dish 7 wait for level 1.
        if (level > 0) {
            offer(kRiceKind, {3});
            offer(kGruelKind, {7});
        }
        offer(kGruelKind, {5});
        break;
    case 7:
        offer(kGruelKind, {6});
        break;
    case 8:
        if (level > 1)
            offer(kBambooKind, {10});
        offer(kBambooKind, {8, 9});
        GlobalDataSave::NeedMenuAddSumKind();
        break;
    case 9:
        // With foods 10 and 11 both open, level 1 adds the combined drink 14 beside the plain 11,
        // and level 2 offers 14 in place of 11. In other cases just the plain drink is offered.
        // Dishes 12 and 13 come from their own foods below.
        if (foodOpen(10) && foodOpen(11) && level == 1)
            offer(kDrinksKind, {11, 14});
        else if (foodOpen(10) && foodOpen(11) && level == 2)
            offer(kDrinksKind, {14});
        else
            offer(kDrinksKind, {11});
        GlobalDataSave::NeedMenuAddSumKind();
        break;
    case 10:
        offer(kDrinksKind, {12});
        break;
    case 11:
        offer(kDrinksKind, {13});
        break;
    case 12:
        // The long list is the ten three-piece plates, 24..33. They are all registered here, so
        // foods 13 and 14 merely drop their single pieces 16 and 17. The two-piece plates 18..23
        // are offered in both cases.
        if (fullDessertMenu)
            offer(kDessertKind, {24, 30, 33, 25, 26, 27, 28, 29, 31, 32});
        else
            offer(kDessertKind, {15});
        offer(kDessertKind, {18});
        GlobalDataSave::NeedMenuAddSumKind();
        break;
    case 13:
        if (!fullDessertMenu)
            offer(kDessertKind, {16});
        offer(kDessertKind, {19, 21});
        break;
    case 14:
        if (!fullDessertMenu)
            offer(kDessertKind, {17});
        // The two-piece plates that contain kind 2: {0,2}, {2,2} and {1,2}.
        offer(kDessertKind, {20, 23, 22});
        break;
    default:
        break; // the plain bases (rice, gruel) are no dish of their own
    }
}

// The rotations below read true as a kind whose turn in the current round is still to come; count
// marks a turn as taken, and clear opens a new round.
bool unshown(int kind) {
    return GlobalDataSave::BoolMenuShow(kind, 1);
}

void count(int kind) {
    GlobalDataSave::SetAddMenuShowNum(kind);
}

void clear(std::initializer_list<int> kinds) {
    for (int kind : kinds)
        GlobalDataSave::MenuShowClearNum(kind, false);
}

// A kind with at least one dish, kRiceKind first; -1 when the whole menu is empty.
int firstKindWithDishes() {
    for (int kind = 0; kind < GameFoodMenuMoveCom::kOrderKindCount; ++kind)
        if (SceneGoodsInfoData.NeedMenuIdNum[kind] > 0)
            return kind;
    return -1;
}

// A random dish of the kind. The data is expected to open the kinds in order; a kind the
// rotation reaches with an empty list (a table that skips one) gives way to a kind that has
// dishes, instead of dividing by zero.
int pick(int kind) {
    // A draw of 17 from a list of 5 dishes gives index 17 % 5 = 2. The remainder is taken after
    // the fallback, because the list length depends on the kind finally used.
    const int r = std::rand();
    if (SceneGoodsInfoData.NeedMenuIdNum[kind] <= 0) {
        const int other = firstKindWithDishes();
        if (other < 0) {
            logError("orders: no dish can be ordered today (order kind %d is empty)", kind);
            return GameFoodMenuMoveCom::kNoDish;
        }
        logWarning("orders: order kind %d has no dishes, kind %d is ordered instead", kind, other);
        // The rotation marks are not touched here, so the turn stays with the kind that was asked
        // for, even though another kind supplies the dish.
        kind = other;
    }
    return SceneGoodsInfoData.NeedMenuId[kind][r % SceneGoodsInfoData.NeedMenuIdNum[kind]];
}

// Rice and gruel alternate. Gruel closes the round, so it needs no mark of its own: reaching it
// clears rice, and the next call starts again with rice.
int pickAmongTwoKinds() {
    if (unshown(kRiceKind)) {
        count(kRiceKind);
        return pick(kRiceKind);
    }
    clear({kRiceKind});
    return pick(kGruelKind);
}

// A round runs rice, bamboo, gruel. As above, the closing kind is never marked, and it clears the
// other two.
int pickAmongThreeKinds() {
    if (unshown(kRiceKind)) {
        count(kRiceKind);
        return pick(kRiceKind);
    }
    if (unshown(kBambooKind)) {
        count(kBambooKind);
        return pick(kBambooKind);
    }
    clear({kRiceKind, kBambooKind});
    return pick(kGruelKind);
}

// A round runs rice, then bamboo or drinks by chance, then gruel, then whichever of the two is
// left. If the draw gives drinks, the round is rice, drinks, gruel, bamboo.
int pickAmongFourKinds() {
    if (unshown(kRiceKind)) {
        count(kRiceKind);
        return pick(kRiceKind);
    }
    if (unshown(kBambooKind) && unshown(kDrinksKind)) {
        const int kind = std::rand() % 2 == 1 ? kDrinksKind : kBambooKind;
        count(kind);
        return pick(kind);
    }
    if (unshown(kGruelKind)) {
        count(kGruelKind);
        return pick(kGruelKind);
    }
    // The dish must be picked before the marks are cleared. After clearing, bamboo would count as
    // unshown again and would be chosen here even when drinks was the one left over.
    const int dish = pick(unshown(kBambooKind) ? kBambooKind : kDrinksKind);
    clear({kRiceKind, kGruelKind, kBambooKind, kDrinksKind});
    return dish;
}

// A round runs rice, then bamboo or dessert by chance, gruel, the other of the two, and drinks
// last. If the draw gives dessert, the round is rice, dessert, gruel, bamboo, drinks.
int pickAmongFiveKinds() {
    if (unshown(kRiceKind)) {
        count(kRiceKind);
        return pick(kRiceKind);
    }
    // True once per round at most: after either kind is marked, the other one waits for the loop
    // below, where gruel goes first.
    if (unshown(kBambooKind) && unshown(kDessertKind)) {
        const int kind = std::rand() % 2 == 0 ? kBambooKind : kDessertKind;
        count(kind);
        return pick(kind);
    }
    for (int kind : {kGruelKind, kBambooKind, kDessertKind}) {
        if (unshown(kind)) {
            count(kind);
            return pick(kind);
        }
    }
    // Drinks is missing from the list because it closes the round and is never marked. The kind
    // picked next is fixed, so clearing first does no harm here.
    clear({kRiceKind, kGruelKind, kBambooKind, kDessertKind});
    return pick(kDrinksKind);
}

} // namespace

// This only adds to the lists and the kind sum, so they have to be reset before each run. The
// level is read once, so one pass registers everything by the same level.
void GameFoodMenuMoveCom::MenuNeedClearRice() {
    const int level = DataGoodsInfo.RestaurantLevel;
    for (int food = 0; food < kFoodCount; ++food)
        if (foodOpen(food))
            offerFood(food, level);
}

int GameFoodMenuMoveCom::GetRiceFoodsId() {
    // The rotations assume that kinds open in the order rice, gruel, bamboo, drinks, dessert: a
    // sum of 3 means the first three. A sum of 0 also asks for rice, and pick then finds another
    // kind or reports that there is none.
    const int kinds = SceneGoodsInfoData.NeedMenuKindSum;
    if (kinds <= 1)
        return pick(kRiceKind);
    if (kinds == 2)
        return pickAmongTwoKinds();
    if (kinds == 3)
        return pickAmongThreeKinds();
    if (kinds == 4)
        return pickAmongFourKinds();
    return pickAmongFiveKinds();
}
