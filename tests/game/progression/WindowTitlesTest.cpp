// A titled window's name as the player reads it: on the results, the shop and the settings the
// title's letters (marks above and below them too) stay on the plank across the window's top.
#include "data/PublicDataBase.h"
#include "engine/scene/Label.h"
#include "engine/scene/ui/Button.h"
#include "floor/SceneGameOver.h"
#include "game/progression/BetweenDaysFixture.h"
#include "game/progression/TitleInk.h"
#include "progression/HomeSettingLayer.h"
#include "progression/LayerShop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The order counts: caseName turns the enumerator's value into an index in its list of names.
enum class Window { Results, Shop, Settings };

// One window shown in one language; language is the number handed to goHome, 0 to 3 here.
struct Case {
    Window window;
    int language;
};

// First direct child of type T, or null when there is none; grandchildren are not looked at.
template <typename T> T* childOf(engine::Node* parent) {
    for (engine::Node* child : parent->getChildren())
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    return nullptr;
}

// The window's title: the label highest on its panel.
engine::Label* titleOn(engine::Node* panel) {
    engine::Label* title = nullptr;
    // Heights are compared in the panel's own coordinates. The comparison is strict, so of two
    // labels at the same height the earlier child stays; a panel without labels gives null.
    for (engine::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && (!title || label->getPositionY() > title->getPositionY()))
            title = label;
    return title;
}

// BetweenDays is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class WindowTitles : public BetweenDays, public ::testing::WithParamInterface<Case> {
protected:
    // Goes from the home screen to the wanted window as a player would and returns its panel. A
    // step that fails gives null, which the test reports, because the fatal ASSERT macros cannot
    // be used in a function that returns a value.
    engine::Node* openPanel(const Case& c) {
        SceneLoadingData* home = goHome(5000, 6, {}, c.language);
        if (!home)
            return nullptr;
        switch (c.window) {
        case Window::Results: {
            SceneGameOver* results = closeDay({120, -50, -12, -8});
            harness().advance(1);
            return results ? results->overPanel() : nullptr;
        }
        case Window::Shop: {
            GoodsUpLayer* upgrades = openUpgrades(home);
            if (!upgrades)
                return nullptr;
            // The first button on the status bar opens the shop on top of the upgrade screen, so
            // the shop is then sought among that screen's children.
            harness().tapNode(childOf<engine::ui::Button>(upgrades->statusBar()));
            harness().advance(1);
            LayerShop* shop = childOf<LayerShop>(upgrades);
            return shop ? shop->panel() : nullptr;
        }
        case Window::Settings:
            harness().tapNode(home->settingButton());
            harness().advance(1);
            HomeSettingLayer* settings = childOf<HomeSettingLayer>(home);
            return settings ? settings->panel() : nullptr;
        }
        return nullptr;
    }
};

TEST_P(WindowTitles, TheTitlesLettersStayOnItsPlank) {
    engine::Node* panel = openPanel(GetParam());
    ASSERT_NE(panel, nullptr);
    engine::Label* title = titleOn(panel);
    ASSERT_NE(title, nullptr);
    const TitleRows rows = titleRowsOf(panel, title);
    // With no ink, inkTop is -1 and inkBottom is the full picture height, and both checks below
    // would pass. The test therefore stops here when hiding the title changes no pixel.
    ASSERT_GE(rows.inkTop, 0);
    // Rows count upwards, so the highest ink row must not exceed the plank's top and the lowest
    // must not fall under its bottom.
    EXPECT_LE(rows.inkTop, rows.plankTop) << title->getString() << ": marks above the plank";
    EXPECT_GE(rows.inkBottom, rows.plankBottom) << title->getString() << ": letters below the plank";
}

// Three windows in four languages make twelve cases.
std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (Window window : {Window::Results, Window::Shop, Window::Settings})
        for (int language = 0; language < 4; ++language)
            cases.push_back({window, language});
    return cases;
}

// Builds names such as "ShopLanguage2"; googletest needs them unique and free of spaces and
// punctuation.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const char* names[] = {"Results", "Shop", "Settings"};
    return std::string(names[static_cast<int>(info.param.window)]) + "Language" +
           std::to_string(info.param.language);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WindowTitles, ::testing::ValuesIn(allCases()), caseName);

} // namespace
