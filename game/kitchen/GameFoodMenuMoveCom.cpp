/*
 * Builds dish pictures out of layered sprites and decides which dish a new order line asks for. A
 * picture starts from an unattached base sprite, takes its parts as children whose z values set
 * the stacking, and gets its bubble scale in SceneFoodSpriteRice. For orders, MenuNeedClearRice
 * must first register the day's dishes and kinds; GetRiceFoodsId then reads the number of kinds
 * from SceneGoodsInfoData and hands over to the rotation for that many. The rotations share the
 * shown counters kept by GlobalDataSave, and the turn that ends a round clears them.
 */
#include "kitchen/GameFoodMenuMoveCom.h"

#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "engine/base/Log.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FrameName.h"
#include "kitchen/KitchenLayout.h"
#include "kitchen/KitchenPictures.h"
#include "ui/GameControlSprites.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

using namespace engine;

namespace {

using namespace DishCatalogue;
using namespace KitchenLayout;
using namespace KitchenPictures;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr int kHouseScene = 0;

// Bubble sizes and offsets of each kind's picture.
constexpr float kRiceBubbleScale = 0.75f;
constexpr float kSoupBubbleScale = 0.72f;
constexpr float kSoupBubbleY = 8;
constexpr float kBambooBubbleScale = 0.9f;
constexpr float kDrinksBubbleScale = 0.88f;
constexpr float kDrinksBubbleY = -18;
constexpr float kDessertBubbleScale = 0.95f;

Sprite* base(const char* frame) {
    return GameControl::CreateSpriteWith(frame, nullptr, 0, Vec2(), 1.0f, kCentre);
}

void part(Sprite* parent, const std::string& frame, int z, const Vec2& position) {
    GameControl::CreateSpriteWith(frame, parent, z, position, 1.0f, kCentre);
}

int tierOf(int food) {
    return SceneGoodsInfoData.FoodsTextureLv[food];
}

// The dish's last topping when it is of the kind, kNoFood otherwise.
int lastTopping(int dish, Kind kind) {
    // The kind check keeps a builder from drawing toppings of a dish that belongs to another kind.
    // An unknown dish and one without toppings also end as kNoFood, so callers have a single value
    // to test.
    const Dish* d = Find(dish);
    if (!d || d->kind != kind || d->toppings().empty())
        return kNoFood;
    return d->toppings().back();
}

} // namespace

// Every rice dish shows its pineapple; the dish's last topping, if another, goes over it.
Sprite* GameFoodMenuMoveCom::RiceMenuRice(int dish) {
    Sprite* bowl = base(kRiceBowl);
    part(bowl, BowlToppingFrame(FoodPineapple), 2, BowlLayerPos);
    const int last = lastTopping(dish, KindRice);
    if (last != kNoFood && last != FoodPineapple)
        part(bowl, BowlToppingFrame(last), 3, BowlLayerPos);
    return bowl;
}

Sprite* GameFoodMenuMoveCom::RiceMenuSoup(int dish) {
    Sprite* pot = base(kServingPot);
    if (const char* topping = CookedToppingFrame(lastTopping(dish, KindGruel)))
        part(pot, topping, 5, PotLayerPos);
    part(pot, kServingPotRim, 10, PotLayerPos);
    return pot;
}

Sprite* GameFoodMenuMoveCom::RiceMenuBamboo(int dish) {
    Sprite* plate = base(kBambooPlatePicture);
    const Dish* d = Find(dish);
    // The layout table has a row per basket count, so three baskets read row 2 and stand at z 2, 3
    // and 4. With none the loop body is skipped and the row index of -1 is never used.
    const int baskets = d && d->kind == KindBamboo ? d->count(FoodBasket) : 0;
    for (int i = 0; i < baskets; ++i)
        part(plate, FrameName(kBambooServed, tierOf(FoodBasket)), i + 2, BambooPlateLayout[baskets - 1][i]);
    return plate;
}

Sprite* GameFoodMenuMoveCom::RiceMenuDrinks(int dish) {
    Sprite* plate = base(kDrinksPlateMenu);
    // The z values, not the creation order, stack the cup: base 2, drink 3, mango 8, ice 9 and top
    // 10, so the cup's top covers whatever was added.
    part(plate, kCupBase, 2, DrinksLayerPos);
    part(plate, kCupTop, 10, DrinksLayerPos);
    part(plate, FrameName(kCupDrink, tierOf(FoodDrink)), 3, DrinksLayerPos);
    const Dish* d = Find(dish);
    const bool drink = d && d->kind == KindDrinks;
    if (drink && d->has(FoodMango))
        part(plate, kPlateMango, 8, DrinksLayerPos);
    if (drink && d->has(FoodIce))
        part(plate, kPlateIce, 9, DrinksLayerPos);
    return plate;
}

Sprite* GameFoodMenuMoveCom::RiceMenuDessert(int dish) {
    Sprite* plate = base(kDessertPlatePicture);
    int kinds[kMaxDessertPieces] = {};
    const int pieces = DessertPieces(dish, kinds);
    for (int i = 0; i < pieces; ++i)
        part(plate, FrameName(kDessertPiece, kinds[i], tierOf(FoodDessert0 + kinds[i])), i + 2,
             DessertPlateLayout[pieces - 1][i]);
    return plate;
}

Sprite* GameFoodMenuMoveCom::SceneFoodSpriteRice(int dish) {
    Sprite* picture = nullptr;
    switch (OrderKind(dish)) {
    case KindRice:
        picture = RiceMenuRice(dish);
        picture->setScale(kRiceBubbleScale);
        break;
    case KindGruel:
        picture = RiceMenuSoup(dish);
        picture->setPositionY(kSoupBubbleY);
        picture->setScale(kSoupBubbleScale);
        break;
    case KindBamboo:
        picture = RiceMenuBamboo(dish);
        picture->setScale(kBambooBubbleScale);
        break;
    case KindDrinks:
        picture = RiceMenuDrinks(dish);
        picture->setScale(kDrinksBubbleScale);
        picture->setPositionY(kDrinksBubbleY);
        break;
    case KindDessert:
        picture = RiceMenuDessert(dish);
        picture->setScale(kDessertBubbleScale);
        break;
    default:
        return nullptr;
    }
    return picture;
}

Sprite* GameFoodMenuMoveCom::HouseMenuFoodSprite(int scene, int dish) {
    return scene == kHouseScene ? SceneFoodSpriteRice(dish) : nullptr;
}

namespace {

using namespace DishCatalogue;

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

// A kind with at least one dish, KindRice first; -1 when the whole menu is empty.
int firstKindWithDishes() {
    for (int kind = 0; kind < kKindCount; ++kind)
        if (SceneGoodsInfoData.NeedMenuIdNum[kind] > 0)
            return kind;
    return -1;
}

// A random dish of the kind. The data is expected to open the kinds in order; a kind the
// rotation reaches with an empty list (a table that skips one) gives way to a kind that has
// dishes, instead of dividing by zero.
int pick(int kind) {
    // The number is reduced by the count of the kind finally used, so after a substitution the
    // other kind's list sets the range: r = 17 with 5 dishes gives index 2.
    const int r = std::rand();
    if (SceneGoodsInfoData.NeedMenuIdNum[kind] <= 0) {
        const int other = firstKindWithDishes();
        if (other < 0) {
            logError("orders: no dish can be ordered today (order kind %d is empty)", kind);
            return GameFoodMenuMoveCom::kNoDish;
        }
        logWarning("orders: order kind %d has no dishes, kind %d is ordered instead", kind, other);
        kind = other;
    }
    return SceneGoodsInfoData.NeedMenuId[kind][r % SceneGoodsInfoData.NeedMenuIdNum[kind]];
}

int pickAmongTwoKinds() {
    // Rice is counted when it is ordered, gruel is not: gruel's turn is the one that clears the
    // rice count and starts the next round.
    if (unshown(KindRice)) {
        count(KindRice);
        return pick(KindRice);
    }
    clear({KindRice});
    return pick(KindGruel);
}

int pickAmongThreeKinds() {
    if (unshown(KindRice)) {
        count(KindRice);
        return pick(KindRice);
    }
    if (unshown(KindBamboo)) {
        count(KindBamboo);
        return pick(KindBamboo);
    }
    clear({KindRice, KindBamboo});
    return pick(KindGruel);
}

int pickAmongFourKinds() {
    if (unshown(KindRice)) {
        count(KindRice);
        return pick(KindRice);
    }
    // While neither has been ordered this round, chance picks one of the two; afterwards the test
    // fails and gruel comes between them. A round is thus rice, drinks, gruel, bamboo or rice,
    // bamboo, gruel, drinks.
    if (unshown(KindBamboo) && unshown(KindDrinks)) {
        const int kind = std::rand() % 2 == 1 ? KindDrinks : KindBamboo;
        count(kind);
        return pick(kind);
    }
    if (unshown(KindGruel)) {
        count(KindGruel);
        return pick(KindGruel);
    }
    // The dish is picked before the counts are cleared, because the choice between bamboo and
    // drinks reads them. Cleared first, bamboo would come up as unshown even in a round that
    // already had it.
    const int dish = pick(unshown(KindBamboo) ? KindBamboo : KindDrinks);
    clear({KindRice, KindGruel, KindBamboo, KindDrinks});
    return dish;
}

int pickAmongFiveKinds() {
    if (unshown(KindRice)) {
        count(KindRice);
        return pick(KindRice);
    }
    if (unshown(KindBamboo) && unshown(KindDessert)) {
        const int kind = std::rand() % 2 == 0 ? KindBamboo : KindDessert;
        count(kind);
        return pick(kind);
    }
    // By now one of bamboo and dessert has been counted, so the loop yields gruel first and then
    // the one still missing. If chance took dessert, the round runs rice, dessert, gruel, bamboo,
    // and drinks closes it.
    for (int kind : {KindGruel, KindBamboo, KindDessert}) {
        if (unshown(kind)) {
            count(kind);
            return pick(kind);
        }
    }
    clear({KindRice, KindGruel, KindBamboo, KindDessert});
    return pick(KindDrinks);
}

} // namespace

void GameFoodMenuMoveCom::MenuNeedClearRice() {
    const DayMenu menu = MenuOfDay(DataGoodsInfo.RestaurantLevel, DataGoodsInfo.FoodsOpen);
    for (int kind = 0; kind < kKindCount; ++kind)
        for (int dish : menu.dishes[kind])
            GlobalDataSave::NeedMenuKindNeedId(kind, dish);
    // The total comes from the plan's own count of opened kinds, not from the lists that turned
    // out non-empty, so a rotation can reach an empty kind; pick deals with that.
    for (int i = 0; i < menu.kindsOpened; ++i)
        GlobalDataSave::NeedMenuAddSumKind();
}

int GameFoodMenuMoveCom::GetRiceFoodsId() {
    const int kinds = SceneGoodsInfoData.NeedMenuKindSum;
    // A total of 0 lands here as well; pick then falls back to the first kind that has dishes, or
    // to kNoDish.
    if (kinds <= 1)
        return pick(KindRice);
    if (kinds == 2)
        return pickAmongTwoKinds();
    if (kinds == 3)
        return pickAmongThreeKinds();
    if (kinds == 4)
        return pickAmongFourKinds();
    return pickAmongFiveKinds();
}
