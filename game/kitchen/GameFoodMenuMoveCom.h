// GameFoodMenuMoveCom: the dish pictures (for the order bubbles, and for the copy of a dish that
// flies to a customer), the registration of the dishes that can be ordered today, and the draw
// of the dish of a new order line. All static; every picture is new and unattached, or null.
#pragma once

#include "engine/scene/Sprite.h"
#include "kitchen/DishCatalogue.h"

class GameFoodMenuMoveCom {
public:
    // The dishes and their order kinds are DishCatalogue's.
    static constexpr int kNoDish = DishCatalogue::kNoDish;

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

    // Registers today's orderable dishes by kind (DishCatalogue::MenuOfDay; after
    // GlobalDataSave::InitNeedMenuData).
    static void MenuNeedClearRice();
    // The dish of a new order line. The kinds take turns, so no kind comes twice before the
    // others had theirs. kNoDish only when no kind has a dish at all (logged).
    static int GetRiceFoodsId();
};
