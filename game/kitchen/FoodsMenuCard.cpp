/*
 * Lays out the day's dishes on the two pages of a menu card and builds the sprites for them.
 * TodaysStations turns the day's lists into stations, PlanCard finds a scale and a split of the
 * stations over the pages, and FillCard makes the nodes from that plan. Planning is arithmetic
 * without nodes: flow stacks tiles with y running down from the top, and placeOnPage centres the
 * result and turns y up. Lengths in a plan are in page units, before the page node's scale is
 * applied.
 */
#include "kitchen/FoodsMenuCard.h"

#include "data/GameRecords.h"
#include "kitchen/DishCatalogue.h"
#include "kitchen/FrameName.h"
#include "kitchen/GameFoodMenuMoveCom.h"
#include "kitchen/MenuCardLayout.h"
#include "ui/GameControlSprites.h"
#include "ui/ItemPictures.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kJoinFrame = "PublicRes/MenuCard/Join.png";
constexpr const char* kRuleFrame = "PublicRes/MenuCard/Rule.png";
constexpr const char* kBadgeFrame = "PublicRes/MenuCard/Badge.png";

// A tile: the dish picture fitted into a box over a row of its parts.
constexpr Size kDishBox{88, 66};
constexpr float kPartSize = 38;
constexpr float kJoinSize = 12;
// Negative, so a plus overlaps each neighbour by 1, and the centres of two parts stand 38 + 12 - 2
// = 48 apart.
constexpr float kJoinGap = -1; // between a part and a plus (the food pictures have a clear rim)
constexpr float kPartsGap = 6; // between the dish picture and its parts
constexpr float kTileHeight = kDishBox.height + kPartsGap + kPartSize;
constexpr float kTileGap = 12;
constexpr float kLineGap = 12;
// The badge column left of a station's tiles, and the gap with its rule between stations.
constexpr float kBadgeColumn = 60;
constexpr float kBadgeSize = 56;
constexpr float kBadgeApplianceScale = 0.5f;
constexpr float kBadgeSecondScale = 0.3f;
constexpr Vec2 kBadgeSecondOffset{18, -18};
constexpr float kStationGap = 18;
constexpr float kRuleHeight = 8;
// The largest and smallest scale of the pages, and the step between tries.
constexpr float kMaxScale = 1.0f, kMinScale = 0.4f, kScaleStep = 0.02f;

// The kitchen appliances that make an order kind's dishes: the badge's picture, and for gruel
// the stove it cooks on, smaller. -1: none.
constexpr int kStationAppliances[DishCatalogue::kKindCount][2] = {
    {0, -1}, {1, 2}, {3, -1}, {4, -1}, {7, -1}};

float partsWidth(size_t parts) {
    // Zero parts must be caught first, as parts - 1 would wrap round in size_t. Four parts take
    // 152 for themselves and 30 for the joins, 182 in all.
    return parts == 0 ? 0 : parts * kPartSize + (parts - 1) * (kJoinSize + 2 * kJoinGap);
}

float tileWidth(int dish) {
    // Up to two parts (86) fit under the 88 wide picture box; three need 134 and widen the tile.
    return std::max(kDishBox.width, partsWidth(DishCatalogue::Components(dish).size()));
}

// The stations of one page laid out into `width` from the top down (y down from the page's
// top); the height they take.
struct Flow {
    std::vector<FoodsMenuCard::StationPlace> stations;
    float height = 0, width = 0;
};

Flow flow(const std::vector<FoodsMenuCard::Station>& stations, float width) {
    Flow out;
    float y = 0;
    for (const FoodsMenuCard::Station& station : stations) {
        FoodsMenuCard::StationPlace place;
        place.kind = station.kind;
        // The first station starts at the top without a rule; later ones have it halfway down the
        // gap of 18.
        if (!out.stations.empty()) {
            place.ruleAbove = true;
            place.ruleY = y + kStationGap / 2;
            y += kStationGap;
        }
        // Level with the station's first row, even when its tiles wrap to more.
        place.badge = Vec2(kBadgeColumn / 2, y + kTileHeight / 2);
        float x = kBadgeColumn;
        for (int dish : station.dishes) {
            const float w = tileWidth(dish);
            // The first tile of a row stays even when it is too wide, or an empty row would be
            // left above it. At width 300, a 182 wide tile ends at 242 and another, from 254,
            // would end at 436, so it wraps.
            if (x > kBadgeColumn && x + w > width) {
                x = kBadgeColumn;
                y += kTileHeight + kLineGap;
            }
            place.tiles.push_back({dish, Vec2(x, y), Size(w, kTileHeight)});
            // Taken before the tile gap is added, so the width that placeOnPage centres has no
            // trailing gap.
            out.width = std::max(out.width, x + w);
            x += w + kTileGap;
        }
        y += kTileHeight;
        out.stations.push_back(std::move(place));
    }
    out.height = y;
    return out;
}

// Turns a flow (y down from the top) into page units (y up from the foot), centred in a page of
// the given size.
FoodsMenuCard::PagePlan placeOnPage(const Flow& f, const Size& page) {
    const float left = (page.width - f.width) / 2;
    // Half the spare height stays above: a flow of 400 on a page of 600 starts at 500.
    const float top = page.height - (page.height - f.height) / 2;
    FoodsMenuCard::PagePlan plan;
    for (FoodsMenuCard::StationPlace station : f.stations) {
        station.badge = Vec2(left + station.badge.x, top - station.badge.y);
        station.ruleY = top - station.ruleY;
        // An origin moves from a tile's upper left corner to its lower left, which is why its
        // height is taken off too: with the top at 500, a tile at 122 and 110 high lands at 268.
        for (FoodsMenuCard::TilePlace& tile : station.tiles)
            tile.origin = Vec2(left + tile.origin.x, top - tile.origin.y - tile.size.height);
        plan.stations.push_back(std::move(station));
    }
    return plan;
}

void addPart(Node* tile, int food, const Vec2& centre) {
    const int tier = SceneGoodsInfoData.FoodsTextureLv[food];
    Sprite* part = GameControl::CreateSpriteWith(FrameName(ItemPictures::kFood, food, tier), tile, 2, centre,
                                                 1.0f, Vec2(0.5f, 0.5f));
    const Size size = part->getContentSize();
    // The longer side becomes 38 and the shape is kept; the floor of 1 avoids dividing by zero for
    // an empty picture.
    part->setScale(kPartSize / std::max({size.width, size.height, 1.0f}));
    part->setName(FoodsMenuCard::kPartName);
    part->setTag(food);
}

void addTile(Node* page, const FoodsMenuCard::TilePlace& place) {
    Node* tile = Node::create();
    tile->setName(FoodsMenuCard::kDishName);
    tile->setTag(place.dish);
    tile->setContentSize(place.size);
    tile->setPosition(place.origin);
    page->addChild(tile, 1);

    if (Sprite* picture = GameFoodMenuMoveCom::SceneFoodSpriteRice(place.dish)) {
        const Size size = picture->getContentSize();
        // The smaller ratio keeps the whole picture inside the box: 176 by 66 gives 0.5 and 1, so
        // 0.5 is used.
        picture->setScale(std::min(kDishBox.width / std::max(size.width, 1.0f),
                                   kDishBox.height / std::max(size.height, 1.0f)));
        picture->setPosition(Vec2(place.size.width / 2, place.size.height - kDishBox.height / 2));
        picture->setName(FoodsMenuCard::kDishPictureName);
        tile->addChild(picture, 1);
    }
    const std::span<const int> parts = DishCatalogue::Components(place.dish);
    const float stride = kPartSize + kJoinSize + 2 * kJoinGap;
    // The centre of the first part, with the row centred under the picture: two parts in an 88
    // wide tile stand at 20 and 68.
    float x = (place.size.width - partsWidth(parts.size())) / 2 + kPartSize / 2;
    for (size_t i = 0; i < parts.size(); ++i, x += stride) {
        addPart(tile, parts[i], Vec2(x, kPartSize / 2));
        if (i + 1 < parts.size()) {
            Sprite* join = GameControl::CreateSpriteWith(
                kJoinFrame, tile, 3, Vec2(x + stride / 2, kPartSize / 2), 1.0f, Vec2(0.5f, 0.5f));
            join->setScale(kJoinSize / std::max(join->getContentSize().width, 1.0f));
            join->setName(FoodsMenuCard::kJoinName);
        }
    }
}

void addBadge(Node* page, const FoodsMenuCard::StationPlace& station) {
    Sprite* badge =
        GameControl::CreateSpriteWith(kBadgeFrame, page, 1, station.badge, 1.0f, Vec2(0.5f, 0.5f));
    badge->setScale(kBadgeSize / std::max(badge->getContentSize().width, 1.0f));
    badge->setName(FoodsMenuCard::kBadgeName);
    badge->setTag(station.kind);
    const Size size = badge->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    // The kind picks the row, so it must be 0..4; a -1 ends the row, and a station with one
    // appliance gets no second picture.
    const int* appliances = kStationAppliances[station.kind];
    for (int i = 0; i < 2 && appliances[i] >= 0; ++i) {
        const int kit = appliances[i];
        Sprite* picture = GameControl::CreateSpriteWith(
            FrameName(ItemPictures::kAppliance, kit, SceneGoodsInfoData.KitsTextureLv[kit]), badge, 1 + i,
            i == 0 ? centre : centre + kBadgeSecondOffset, 1.0f, Vec2(0.5f, 0.5f));
        const float share = i == 0 ? kBadgeApplianceScale : kBadgeSecondScale;
        // The share is half the width wanted: 0.5 spans the badge's full content width and 0.3
        // spans 0.6 of it. Sizes are in the badge's own units, so its scale shrinks the pictures
        // along with it.
        picture->setScale(size.width * share * 2 / std::max(picture->getContentSize().width, 1.0f));
    }
}

void addRule(Node* page, float y, float width) {
    Sprite* rule =
        GameControl::CreateSpriteWith(kRuleFrame, page, 0, Vec2(width / 2, y), 1.0f, Vec2(0.5f, 0.5f));
    const Size size = rule->getContentSize();
    rule->setScale(width * 0.8f / std::max(size.width, 1.0f), kRuleHeight / std::max(size.height, 1.0f));
    rule->setName(FoodsMenuCard::kRuleName);
}

} // namespace

std::vector<FoodsMenuCard::Station> FoodsMenuCard::TodaysStations() {
    std::vector<Station> stations;
    for (int kind = 0; kind < DishCatalogue::kKindCount; ++kind) {
        Station station{kind, {}};
        // Bounded by the list's size as well, so a larger count cannot read past it.
        for (int i = 0; i < SceneGoodsInfoData.NeedMenuIdNum[kind] && i < kMenuListSize; ++i)
            station.dishes.push_back(SceneGoodsInfoData.NeedMenuId[kind][i]);
        // unique drops equal neighbours and no others, so the sort has to come first: 5, 4, 5
        // becomes 4, 5.
        std::sort(station.dishes.begin(), station.dishes.end());
        station.dishes.erase(std::unique(station.dishes.begin(), station.dishes.end()), station.dishes.end());
        if (!station.dishes.empty())
            stations.push_back(std::move(station));
    }
    return stations;
}

FoodsMenuCard::CardPlan FoodsMenuCard::PlanCard(const std::vector<Station>& stations) {
    namespace L = MenuCardLayout;
    const Size pages[2] = {Size(L::kPages[0].width, L::kPages[0].height),
                           Size(L::kPages[1].width, L::kPages[1].height)};
    // The largest scale at which some split of the stations over the pages fits; of the splits
    // that fit, the one that fills the fuller page least.
    for (float scale = kMaxScale; scale >= kMinScale - 1e-4f; scale -= kScaleStep) {
        float best = -1;
        size_t bestSplit = 0;
        // Both ends count, so either page may be left empty; stations keep their order and are not
        // cut in two.
        for (size_t split = 0; split <= stations.size(); ++split) {
            const std::vector<Station> left(stations.begin(), stations.begin() + split);
            const std::vector<Station> right(stations.begin() + split, stations.end());
            // The page node is shrunk by the scale, so the layout gets more room: a width of 300
            // at scale 0.5 lays out as 600, and the height is scaled back before the comparison.
            const Flow a = flow(left, pages[0].width / scale), b = flow(right, pages[1].width / scale);
            const float fullness =
                std::max(a.height * scale / pages[0].height, b.height * scale / pages[1].height);
            if (fullness <= 1 && (best < 0 || fullness < best)) {
                best = fullness;
                bestSplit = split;
            }
        }
        // The last scale returns a plan even when nothing fits; bestSplit is then still 0, which
        // puts every station on the second page. The 1e-4 absorbs rounding from the repeated
        // subtraction.
        if (best >= 0 || scale - kScaleStep < kMinScale - 1e-4f) {
            const std::vector<Station> left(stations.begin(), stations.begin() + bestSplit);
            const std::vector<Station> right(stations.begin() + bestSplit, stations.end());
            CardPlan plan;
            plan.scale = scale;
            plan.pages[0] = placeOnPage(flow(left, pages[0].width / scale), pages[0] * (1 / scale));
            plan.pages[1] = placeOnPage(flow(right, pages[1].width / scale), pages[1] * (1 / scale));
            return plan;
        }
    }
    return {};
}

void FoodsMenuCard::FillCard(Node* card) {
    if (!card)
        return;
    const CardPlan plan = PlanCard(TodaysStations());
    for (int i = 0; i < MenuCardLayout::kPageCount; ++i) {
        const MenuCardLayout::Box& box = MenuCardLayout::kPages[i];
        Node* page = Node::create();
        page->setName(kPageName);
        // Divided by the scale that is set below, so the scaled page covers its box on the card.
        page->setContentSize(Size(box.width, box.height) * (1 / plan.scale));
        page->setPosition(Vec2(box.x, box.y));
        page->setScale(plan.scale);
        card->addChild(page, 1);
        for (const StationPlace& station : plan.pages[i].stations) {
            if (station.ruleAbove)
                addRule(page, station.ruleY, box.width / plan.scale);
            addBadge(page, station);
            for (const TilePlace& tile : station.tiles)
                addTile(page, tile);
        }
    }
}
