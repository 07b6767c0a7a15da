// Text labels from the built text tables: keys, fonts by language, number texts, language
// buttons and the loading hint strip.
#include "UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/ui/Button.h"
#include "ui/GameControlText.h"
#include "ui/MoneyAmountText.h"

#include <cstdlib>
#include <limits>

using namespace engine;

namespace {

// Adds nothing to UiFixture; the one test that needs the public frames loads them itself.
class GameControlTextTest : public UiFixture {};

TEST_F(GameControlTextTest, KeyWithAnIdInThaiUsesTheThaiFont) {
    setLanguage(3);
    // Id 7 fills the first placeholder and the current language the last, giving
    // Npc_Name_7_Lang_3. The two -1 values mark ids that are not used.
    Label* label = GameControl::GetLabelUtilsName("SelvaGame", 30, "Npc_Name_%d_Lang_%d", 7, -1, -1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "คุณปู่หมวกฟาง");
    EXPECT_EQ(label->getFontFile(), "GameFonts/Fonts_tha.ttf");
    EXPECT_EQ(label->getFontSize(), 30);
    EXPECT_EQ(label->getParent(), nullptr);
}

TEST_F(GameControlTextTest, FontsFollowTheCurrentLanguage) {
    // Indexed by language id; 1 and 2 share a font, so the font alone does not tell those two
    // apart.
    const char* fonts[] = {"GameFonts/fonts_cn.ttf", "GameFonts/Fonts_Sea.ttf", "GameFonts/Fonts_Sea.ttf",
                           "GameFonts/Fonts_tha.ttf"};
    for (int language = 0; language < 4; ++language) {
        setLanguage(language);
        // This call takes no table name and reads SelvaGame, as the log message checked below
        // confirms. With all three ids at -1, only the language is filled in.
        Label* label = GameControl::GetLabelUtilsNameNoXml(20, "Pause_Name_Lang_%d", -1, -1, -1);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontFile(), fonts[language]) << language;
        EXPECT_FALSE(label->getString().empty()) << language;
    }
    // An id outside 0..3 keeps the common font and looks up keys that do not exist.
    setLanguage(7);
    Label* label = GameControl::GetLabelUtilsNameNoXml(20, "Pause_Name_Lang_%d", -1, -1, -1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontFile(), "GameFonts/Fonts_Sea.ttf");
    // A missing text still gives a usable label with an empty string, so callers need not handle
    // null for it.
    EXPECT_EQ(label->getString(), "");
    EXPECT_TRUE(log().contains("missing text Pause_Name_Lang_7 in SelvaGame"));
}

TEST_F(GameControlTextTest, IdsOutOfShapeLookUpNull) {
    setLanguage(2);
    // A second id without a first fits no key shape, so the key becomes the word "null". That is
    // looked up like any other key, misses, and leaves an empty label and a log line.
    Label* label = GameControl::GetLabelUtilsName("SelvaGame", 20, "Npc_Name_%d_Lang_%d", -1, 4, -1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "");
    EXPECT_TRUE(log().contains("missing text null in SelvaGame"));
}

TEST_F(GameControlTextTest, KeysWithoutLanguageKeepTheLanguageFont) {
    setLanguage(3);
    // Only the key ignores the language: it becomes Game_Food_Combo_1, while the font still
    // follows language 3.
    Label* label = GameControl::GetLabelUtilsNameNoLang("SelvaGame", 40, "Game_Food_Combo_%d", 1, -1, -1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Great!");
    EXPECT_EQ(label->getFontFile(), "GameFonts/Fonts_tha.ttf");
}

TEST_F(GameControlTextTest, NumberTextsAreFilled) {
    setLanguage(2);
    // Here -1 means there is no second number. Whole numbers and reals go through separate
    // overloads, so the real call below passes -1.0 for the same purpose.
    Label* effect = GameControl::GetLabelUtilsNameNum("SelvaGame", 20, "Decorate_Info_Lang_%d", 100, -1);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getString(), "Effect +100");
    Label* time = GameControl::GetLabelUtilsNameNum("SelvaGame", 20, "Kitchen_Time_Info_Lang_%d", 2.5, -1.0);
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "Cooks in 2.5s");
}

TEST_F(GameControlTextTest, HostileNumberTextsAreShownUnfilledAndLogged) {
    // The file name without its ending is the table name passed to the lookups below. Handed to
    // printf with two ints, these texts would read or write memory they have no right to, or ask
    // for a huge width.
    own_.write("GameFonts/Hostile.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>String_Lang_2</key><string>%s</string>
  <key>Store_Lang_2</key><string>%n%d</string>
  <key>Many_Lang_2</key><string>%d %d %d %d %d %d</string>
  <key>Wide_Lang_2</key><string>%99999999d</string>
  <key>Long_Lang_2</key><string>%lld</string>
  <key>Float_Lang_2</key><string>%s %f</string>
</dict></plist>)");
    setLanguage(2);
    struct Case {
        const char* key;
        const char* shown;
        const char* logged; // the key the language filled in
    } cases[] = {
        {"String_Lang_%d", "%s", "String_Lang_2"},
        {"Store_Lang_%d", "%n%d", "Store_Lang_2"},
        {"Many_Lang_%d", "%d %d %d %d %d %d", "Many_Lang_2"},
        {"Wide_Lang_%d", "%99999999d", "Wide_Lang_2"},
        {"Long_Lang_%d", "%lld", "Long_Lang_2"},
    };
    for (const Case& c : cases) {
        // Two numbers are given, so Many_Lang_2 with its six placeholders is refused for want of
        // numbers, and the others for the conversions they use.
        Label* label = GameControl::GetLabelUtilsNameNum("Hostile", 20, c.key, 5, 6);
        ASSERT_NE(label, nullptr) << c.key;
        EXPECT_EQ(label->getString(), c.shown) << c.key;
        EXPECT_TRUE(log().contains(c.logged)) << c.logged;
    }
    // The real-number overload needs its own check. One bad conversion refuses the whole text: %f
    // would fit 1.5, yet it is left unfilled beside %s.
    Label* floats = GameControl::GetLabelUtilsNameNum("Hostile", 20, "Float_Lang_%d", 1.5, -1.0);
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(floats->getString(), "%s %f");
    EXPECT_TRUE(log().contains("Float_Lang_2"));
}

TEST_F(GameControlTextTest, AddLabelParentChildAttachesAtZTwo) {
    setLanguage(2);
    // The format has a single placeholder, which takes the language: Pay_WaitHint_Language_2.
    Label* label = GameControl::AddLabelParentChild(root_, "SelvaGame", 24, "Pay_WaitHint_Language_%d");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), root_);
    EXPECT_EQ(label->getLocalZOrder(), 2);
    EXPECT_EQ(label->getString(), "Just a moment...");
}

TEST_F(GameControlTextTest, LanguageButtonUsesItsOwnFontAndSitsHigherInLanguageTwo) {
    loadPublicFrames();
    // The button names language 3 throughout while the current language changes, so text and font
    // must stay Thai and only the label's height may vary.
    for (int current : {0, 1, 2, 3}) {
        setLanguage(current);
        ui::Button* button =
            ui::Button::create("PublicRes/Btn_Green_Com.png", "", "", ui::TextureResType::Plist);
        ASSERT_NE(button, nullptr);
        GameControl::CreateAddButtonTextLang(button, 0, "Language_Text_%d", 3);
        ASSERT_EQ(button->getChildrenCount(), 1u);
        auto* label = dynamic_cast<Label*>(button->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "ภาษาไทย");
        EXPECT_EQ(label->getFontFile(), "GameFonts/Fonts_tha.ttf");
        EXPECT_EQ(label->getFontSize(), 46);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        // The label sits at y 65 when the current language is 2 and at 64 otherwise; the button's
        // own language plays no part.
        EXPECT_EQ(label->getPosition(), Vec2(132, current == 2 ? 65 : 64)) << current;
        EXPECT_EQ(label->getTextColor(), Color4B(247, 255, 242, 255));
        EXPECT_EQ(label->getOutlineColor(), Color4B(40, 122, 40, 255));
        EXPECT_EQ(label->getOutlineWidth(), 3);
    }
    // The reverse pairing: with Thai current, a button for language 0 must still use the Chinese
    // font, or its characters might have no glyphs.
    setLanguage(3);
    ui::Button* chinese =
        ui::Button::create("PublicRes/Btn_Green_Com.png", "", "", ui::TextureResType::Plist);
    GameControl::CreateAddButtonTextLang(chinese, 0, "Language_Text_%d", 0);
    auto* label = dynamic_cast<Label*>(chinese->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "简体中文");
    EXPECT_EQ(label->getFontFile(), "GameFonts/fonts_cn.ttf");
}

TEST_F(GameControlTextTest, LoadingHintStripShowsOneOfTheTwoHints) {
    setLanguage(2);
    // A fixed seed makes std::rand repeat from run to run. The check on the text does not depend
    // on which hint comes up, since it tests only how the text starts.
    std::srand(1);
    GameControl::CreateLoadingHintText(root_);
    ASSERT_EQ(root_->getChildrenCount(), 1u);
    auto* strip = dynamic_cast<Sprite*>(root_->getChildren()[0]);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getPictureName(), "SceneLoading/loading_Text.png");
    EXPECT_EQ(strip->getLocalZOrder(), -1);
    EXPECT_EQ(strip->getPosition(), Vec2(498.5f, -28));
    ASSERT_EQ(strip->getChildrenCount(), 1u);
    auto* hint = dynamic_cast<Label*>(strip->getChildren()[0]);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getLocalZOrder(), 2);
    EXPECT_EQ(hint->getPosition(), Vec2(419, 35));
    EXPECT_EQ(hint->getFontSize(), 20);
    EXPECT_EQ(hint->getOutlineColor(), Color4B(70, 70, 70, 255));
    EXPECT_EQ(hint->getOutlineWidth(), 1);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(hint->getString().rfind("Tip: ", 0), 0u) << hint->getString();
    EXPECT_FALSE(log().contains("missing"));
}

} // namespace

namespace {

// Amounts read the usual way in every language: the minus before the dollar.
TEST(MoneyAmountText, PutsTheSignBeforeTheDollar) {
    struct Case {
        long long amount;
        // Asks for a plus before amounts above zero; zero stays bare and negative amounts keep
        // their minus either way.
        bool sign;
        const char* text;
    };
    // The smallest long long has no positive counterpart in its type, so code that simply negates
    // the amount before printing would overflow on the last case.
    for (Case c : {Case{120, false, "$120"}, Case{-32, false, "-$32"}, Case{0, false, "$0"},
                   Case{50, true, "+$50"}, Case{-50, true, "-$50"}, Case{0, true, "$0"},
                   Case{std::numeric_limits<long long>::min(), false, "-$9223372036854775808"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MoneyAmountText(c.amount, c.sign), c.text);
    }
}

} // namespace
