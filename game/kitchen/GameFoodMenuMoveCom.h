// GameFoodMenuMoveCom: the dish pictures (for the order bubbles, and for the copy of a dish that
// flies to a customer), the registration of the dishes that can be ordered today, and the draw
// of the dish of a new order line. All static; every picture is new and unattached, or null.
#pragma once

#include "engine/scene/Sprite.h"

class GameFoodMenuMoveCom {
public:
    // Dish ids by order kind: 0..3 rice, 4..7 gruel, 8..10 bamboo, 11..14 drinks, 15..33 dessert.
    static constexpr int kFirstGruelDish = 4;
    static constexpr int kFirstBambooDish = 8;
    static constexpr int kFirstDrinksDish = 11;
    static constexpr int kFirstDessertDish = 15;
    static constexpr int kLastDish = 33;
    static constexpr int kOrderKindCount = 5;
    static constexpr int kNoDish = -1;

    // The dish picture of one order kind.
    static engine::Sprite* RiceMenuRice(int dish);
    static engine::Sprite* RiceMenuSoup(int dish);
    static engine::Sprite* RiceMenuBamboo(int dish);
    static engine::Sprite* RiceMenuDrinks(int dish);
    static engine::Sprite* RiceMenuDessert(int dish);
    // Any dish id as an order bubble shows it; null for an id that is no dish.
    static engine::Sprite* SceneFoodSpriteRice(int dish);
    // SceneFoodSpriteRice for the house restaurant (scene 0), null for any other scene.
    static engine::Sprite* HouseMenuFoodSprite(int scene, int dish);

    // Registers today's orderable dishes by kind (after GlobalDataSave::InitNeedMenuData).
    static void MenuNeedClearRice();
    // The dish of a new order line. The kinds take turns, so no kind comes twice before the
    // others had theirs. kNoDish only when no kind has a dish at all (logged).
    static int GetRiceFoodsId();

    // The dessert kinds (0..2, ascending) of a dessert dish; returns how many (0 for no dessert).
    static int DessertPieces(int dish, int kinds[3]);
};
