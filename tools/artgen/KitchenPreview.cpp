/*
 * Builds one picture of the kitchen by running the recipe of each named manifest picture and
 * painting the results onto a single floor canvas. The picture writer creates a Composer over the
 * caller's entries, compose fills its canvas for one level, and the finished surface goes to a
 * PNG. Nothing sorts by depth, so the order of the calls in compose is the stacking order and a
 * later picture covers an earlier one. Placing a picture yields its lower-left corner, from which
 * the pictures on top of it are measured.
 */
#include "tools/artgen/KitchenPreview.h"

#include "floor/OrderBubbleLayout.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/RecipeBook.h"
#include "tools/sheetpack/ScrambledPng.h"

#include <map>
#include <memory>

namespace art {
namespace {

// One floor unit is one pixel of the preview. The height also turns floor y, which grows upwards,
// into Cairo y, which grows downwards.
constexpr double kFloorWidth = 1560, kFloorHeight = 720;

// Nothing drawn is kept: a picture placed three times runs its recipe three times, each time on a
// fresh canvas of its own.
class Composer {
public:
    // The map stores addresses of the caller's entries, so the vector must outlive the composer
    // and must not grow meanwhile. If a name occurs twice, the later entry wins.
    Composer(const std::vector<PictureEntry>& pictures) : canvas_(int(kFloorWidth), int(kFloorHeight)) {
        for (const auto& picture : pictures)
            byName_[picture.name] = &picture;
    }

    // Draws the picture centred at (x, y) in floor coordinates (y up); returns its bottom-left
    // corner, the origin of its children.
    Point place(const std::string& name, double x, double y, double scale = 1) {
        // An unlisted name paints nothing. Without a size there is no corner to compute, so the
        // requested centre comes back and children are measured from there.
        auto it = byName_.find(name);
        if (it == byName_.end())
            return {x, y};
        const PictureEntry& picture = *it->second;
        // The recipe draws at the manifest's size and scaling comes afterwards. With an unknown
        // recipe the canvas stays as constructed, but the size still gives the children their
        // corner.
        Canvas drawn(picture.width, picture.height);
        auto recipe = recipeBook().find(picture.recipe);
        if (recipe != recipeBook().end())
            recipe->second(drawn, picture);
        double w = picture.width * scale, h = picture.height * scale;
        cairo_t* cr = canvas_.cr();
        cairo_save(cr);
        // Moves to the top-left corner in Cairo's terms, before scaling so that the shift stays in
        // floor units. A 100 x 100 picture at (200, 300) with scale 0.5 measures 50 x 50 and
        // starts at (175, 720 - 300 - 25) = (175, 395); the returned corner is (175, 275).
        cairo_translate(cr, x - w / 2, kFloorHeight - y - h / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, drawn.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        return {x - w / 2, y - h / 2};
    }
    // The scale changes only the child's own size, not its offset. Under a scaled parent the
    // caller must multiply x and y itself.
    Point child(Point origin, const std::string& name, double x, double y, double scale = 1) {
        return place(name, origin.x + x, origin.y + y, scale);
    }
    Canvas& canvas() { return canvas_; }

private:
    Canvas canvas_;
    std::map<std::string, const PictureEntry*> byName_;
};

// The level must be 0, 1 or 2, because it indexes three-element arrays and becomes part of the
// picture names.
void compose(Composer& f, int level) {
    const std::string house = "SceneGame/Scene_0_House/";
    const std::string piles = house + "PileFoods/";
    const std::string lv = std::to_string(level);
    // Painted first, so that gaps between the pictures show dark brown.
    cairo_set_source_rgb(f.canvas().cr(), 0.2, 0.16, 0.12);
    cairo_paint(f.canvas().cr());
    // Dining room wall and decorations, the tier following the restaurant level.
    Point bg = f.place(house + "Decorate/Bg_Node_Base.png", 780, 603);
    auto decor = [&](int id, double x, double y) {
        f.child(bg, house + "Decorate/Decorate_Id_" + std::to_string(id) + "_Lv_" + lv + ".png", x, y);
    };
    // The ids are out of numeric order because the calls set the stacking: 0 and 1 lie behind the
    // level's background picture, the others in front of it.
    decor(0, 780, -25);
    decor(1, 780, 66);
    f.child(bg, house + "Decorate/Bg_Node_Lv_" + lv + ".png", 780, 56);
    decor(3, 780, 158);
    decor(4, 780, -40);
    decor(5, 227, level == 2 ? 130 : 141);
    const double clockY[] = {168, 155, 128};
    // Level 2 has its own position, (1293, 128); levels 0 and 1 share x = 1334 and differ only in
    // y.
    decor(7, level == 2 ? 1293 : 1334, clockY[level]);
    decor(2, 780, level == 2 ? 22 : 20);
    const double lanternY[] = {193, 170, 180};
    decor(6, 780, lanternY[level]);
    f.child(bg, house + "Scene_Top_Shadow.png", 780, 190);
    // Two customers at their places, standing behind the counter.
    const std::string people = "GameAction/PeopleAct/PeopleRes/";
    const double placeX[] = {530, 847, 1164};
    const char* faces[] = {"Face_Normal", "Face_Happy", "Face_Angry"};
    for (int i = 0; i < 3; ++i) {
        // Level 0 shows looks 0, 1, 2, level 1 shows 2, 3, 4 and level 2 shows 4, 5, 0, so the
        // three previews together cover all six. The figures precede the table, which therefore
        // covers them where they overlap.
        int look = (level * 2 + i) % 6;
        f.place(people + "People_" + std::to_string(look) + "_Body.png", placeX[i], 330);
        f.place(people + "People_" + std::to_string(look) + "_Head.png", placeX[i], 520);
        f.place(people + faces[i] + std::string(".png"), placeX[i], 494);
    }
    // Kitchen and stations (the table picture's coordinates are the floor's).
    f.place(house + "Table_Node_" + lv + ".png", 780, 360);
    f.place(piles + "TablePlate.png", 831, 254);
    f.place(house + "Table_Oven_" + lv + ".png", 1124, 178);
    f.place(piles + "Goods_Rice/Rice_Pile_Lv_" + lv + ".png", 782, 92);
    f.place(piles + "Goods_Rice/Rice_Lv_" + lv + "_5.png", 782, 92);
    const char* pileNames[] = {"Goods_Rice/Boluo",  "Goods_Rice/Luobo",  "Goods_Rice/Qingjiao",
                               "Goods_Gruel/Gruel", "Goods_Gruel/Youyu", "Goods_Gruel/Scallop"};
    // Paired by index with pileNames: entry 3, the gruel, stands at (1011, 82). Both lists and the
    // loop bound must change together.
    const Point pileHome[] = {{665, 87}, {669, 190}, {680, 296}, {1011, 82}, {994, 187}, {985, 292}};
    for (int i = 0; i < 6; ++i)
        f.place(piles + pileNames[i] + "_Pile_Lv_" + lv + ".png", pileHome[i].x, pileHome[i].y);
    Point pot = f.place(piles + "Goods_Gruel/Shrimp_Pile.png", 895, 98);
    for (const char* part : {"Shrimp_Foods_Yezi", "Shrimp_Foods_Cong", "Shrimp_Foods_Jiang"})
        f.child(pot, piles + "Goods_Gruel/" + part + ".png", 57, 53.5);
    // All layers of the pot share the offset (57, 53.5), so only the call order decides what
    // shows: three ingredients below, then the level's pile, then the last ingredient on top.
    f.child(pot, piles + "Goods_Gruel/Shrimp_Pile_Lv_" + lv + ".png", 57, 53.5);
    f.child(pot, piles + "Goods_Gruel/Shrimp_Foods_Mogu.png", 57, 53.5);
    const Point stoveSlots[] = {{1137, 112}, {1107, 238}, {1082, 345}};
    const double potScale[] = {0.92, 0.85, 0.8};
    for (int i = 0; i < 3; ++i) {
        // Slots up to the level carry a pot and the rest show a cleared stove: level 0 has one
        // pot, level 1 two and level 2 three.
        if (i > level) {
            f.place(house + "Clear_Oven_" + lv + "_" + std::to_string(i) + ".png", stoveSlots[i].x,
                    stoveSlots[i].y - 8);
            continue;
        }
        Point served =
            f.place(piles + "Goods_Gruel/Pot_Base.png", stoveSlots[i].x, stoveSlots[i].y, potScale[i]);
        // The offset shrinks with the pot: in slot 0 it is 63.5 * 0.92 = 58.42 across and 65.5 *
        // 0.92 = 60.26 up. The food goes between the base and the top.
        f.child(served, piles + "Goods_Gruel/Com_Foods_Px.png", 63.5 * potScale[i], 65.5 * potScale[i],
                potScale[i]);
        f.child(served, piles + "Goods_Gruel/Pot_BaseTop.png", 63.5 * potScale[i], 65.5 * potScale[i],
                potScale[i]);
    }
    Point oven = f.place(piles + "Goods_Bamboo/Oven_lv_" + lv + ".png", 1283, 94, 0.95);
    f.child(oven, piles + "Goods_Bamboo/Oven_Foods_1.png", 75 * 0.95, 81 * 0.95, 0.95);
    Point steamer = f.place(piles + "Goods_Bamboo/Bamboo_Vessel.png", 1235, 230);
    // Listed from the highest y to the lowest, so that a nearer basket covers the one behind it.
    // The cups below follow the same rule.
    const Point baskets[] = {{57, 79}, {18, 46}, {76, 29}};
    for (const Point& b : baskets) {
        Point basket = f.child(steamer, piles + "Goods_Bamboo/Bamboo_Dong.png", b.x, b.y);
        f.child(basket, piles + "Goods_Bamboo/Bamboo_Lv_" + lv + ".png", 23, 9 + 15 * 0.35);
    }
    Point bambooPlate = f.place(piles + "Goods_Bamboo/BambooPlate.png", 1191, 333);
    f.child(bambooPlate, piles + "Goods_Bamboo/Goods_Lv_" + lv + ".png", 66, 50);
    f.place(piles + "Goods_Drinks/Drinks_Pile_Lv_" + lv + ".png", 271, 86);
    Point rack = f.place(piles + "Goods_Drinks/Drinks_Vessel.png", 400, 76);
    const Point cups[] = {{60, 78}, {20, 46}, {72, 32}};
    for (const Point& cp : cups) {
        Point cupOrigin = f.child(rack, piles + "Goods_Drinks/Cup_Base.png", cp.x, cp.y, 0.8);
        // The cup is drawn at 0.8, so its layers sit at (20.8, 26.4) from its corner, with the
        // drink between base and top.
        f.child(cupOrigin, piles + "Goods_Drinks/Cup_Lv_" + lv + ".png", 26 * 0.8, 33 * 0.8, 0.8);
        f.child(cupOrigin, piles + "Goods_Drinks/Cup_Top.png", 26 * 0.8, 33 * 0.8, 0.8);
    }
    Point drinksPlate = f.place(piles + "Goods_Drinks/DrinksPlate.png", 549, 175);
    f.child(drinksPlate, piles + "Goods_Drinks/Plate_Yezi.png", 34, 34);
    Point board = f.place(piles + "Goods_Drinks/MangoVessel.png", 529, 72);
    f.child(board, piles + "Goods_Drinks/Manggo_Id_1.png", 68, 75);
    f.child(board, piles + "Goods_Drinks/Manggo_Id_2.png", 45, 46);
    f.child(board, piles + "Goods_Drinks/Manggo_Id_3.png", 81, 44);
    f.place(piles + "Goods_Drinks/IceKit_Lv_" + lv + ".png", 303, 186);
    Point iceBox = f.place(piles + "Goods_Drinks/IceVessel.png", 430, 180);
    f.child(iceBox, piles + "Goods_Drinks/Ice_Num_3.png", 81, 49);
    const Point vessels[] = {{566, 280}, {451, 280}, {473, 369}};
    // The index also selects the dessert, so each plate holds three pieces of one kind.
    for (int k = 0; k < 3; ++k) {
        Point vessel =
            f.place(piles + "Goods_Dessert/Plate_Vessel.png", vessels[k].x, vessels[k].y, k == 2 ? 0.95 : 1);
        const Point pieces[] = {{42, 64}, {71, 47}, {35, 38}};
        for (const Point& pc : pieces)
            f.child(vessel, piles + "Goods_Dessert/V_Foods_" + std::to_string(k) + "_lv_" + lv + ".png", pc.x,
                    pc.y);
    }
    Point kit = f.place(piles + "Goods_Dessert/Kit_Base_Lv_" + lv + ".png", 355, 333);
    f.child(kit, piles + "Goods_Dessert/De_Go_Lv_" + lv + ".png", 94, 124);
    f.child(kit, piles + "Goods_Dessert/De_St_Lv_" + lv + ".png", 81, 83);
    f.child(kit, piles + "Goods_Dessert/De_Xm_Lv_" + lv + ".png", 65, 38);
    // Comes last, over the three parts placed inside the kit.
    f.child(kit, piles + "Goods_Dessert/Kit_Top_Lv_" + lv + ".png", 65, 84);
    f.place(piles + "Goods_Dessert/Dessert_Plate.png", 583, 366);
    // A rice bowl on the assembly plate and one finished dish on the shelf.
    Point bowl = f.place(piles + "Goods_Rice/RiceFoods_Wan.png", 832, 265);
    f.child(bowl, piles + "Goods_Rice/RiceFoods_Mi_Lv_" + lv + ".png", 57.5, 50.5);
    f.child(bowl, piles + "Goods_Rice/RiceFoods_BoLuo.png", 57.5, 50.5);
    Point shelf = f.place(piles + "Goods_Rice/RiceFoods_Wan.png", 704, 387);
    f.child(shelf, piles + "Goods_Rice/RiceFoods_Mi_Lv_" + lv + ".png", 57.5, 50.5);
    f.child(shelf, piles + "Goods_Rice/RiceFoods_LuoBo.png", 57.5, 50.5);
    // Level 0 covers both spots, level 1 only the right one and level 2 neither.
    if (level == 0) {
        f.place(house + "Clear_Table_0_1.png", 825, 390);
        f.place(house + "Clear_Table_0_2.png", 945, 390);
    } else if (level == 1) {
        f.place(house + "Clear_Table_1_2.png", 945, 390);
    }
    // An order bubble with two dishes at the left place, the status bar and the clock.
    namespace O = OrderBubbleLayout;
    // Positions come from the shared bubble layout, so the preview follows changes made there.
    // Each offset inside the bubble is multiplied by this scale, since child() leaves offsets
    // alone.
    const double s = O::kBubbleScale;
    Point bubble = f.place("SceneGame/FoodNeed/Need_Bg.png", O::kOrderPoints[0].x + O::kBubbleOffset.x,
                           O::kOrderPoints[0].y + O::kBubbleOffset.y, s);
    f.child(bubble, "SceneGame/FoodNeed/Pro_Green.png", O::kBarPosition.x * s, O::kBarPosition.y * s, s);
    const O::Point first = O::kLinePositions[1][0], second = O::kLinePositions[1][1];
    // The bowl has its own scale within the bubble. Its layers use this product for offset and
    // size, because they are measured from the bowl's corner. The bubble's dishes show tier 0 at
    // every level.
    const double rice = 0.75 * s;
    Point dish = f.child(bubble, piles + "Goods_Rice/RiceFoods_Wan.png", first.x * s, first.y * s, rice);
    f.child(dish, piles + "Goods_Rice/RiceFoods_Mi_Lv_0.png", 57.5 * rice, 50.5 * rice, rice);
    f.child(dish, piles + "Goods_Rice/RiceFoods_BoLuo.png", 57.5 * rice, 50.5 * rice, rice);
    f.child(bubble, piles + "Goods_Dessert/V_Foods_1_lv_0.png", second.x * s, second.y * s, 0.95 * s);
    Point bar = f.place("SceneGame/Status_Bar/Status_Bar.png", 1065, 678);
    f.child(bar, "SceneGame/Status_Bar/Status_Logo.png", 28, 42, 0.75);
    f.child(bar, "SceneGame/Status_Bar/Status_Bar_Pro.png", 108.5, 13.5);
    f.child(bar, "SceneGame/Status_Bar/Status_Bar_Gang.png", 107, 13);
    f.place("SceneGame/Status_Bar/Btn_Pause.png", 1280, 678);
    Point clock = f.place("SceneGame/Status_Bar/Time_Node.png", 300, 678);
    f.child(clock, "SceneGame/Status_Bar/Time_Pro.png", 38, 38);
    f.place("SceneGame/CommonRes/RepleniNode.png", 263, 156);
}

} // namespace

// The result is that of the PNG writer alone; a picture or recipe that was not found does not make
// it false. An exception thrown by a recipe passes through to the caller.
bool writeKitchenPreview(const std::vector<PictureEntry>& pictures, int level, const std::string& path) {
    Composer composer(pictures);
    compose(composer, level);
    return sheetpack::writePng(composer.canvas().surface(), path);
}

} // namespace art
