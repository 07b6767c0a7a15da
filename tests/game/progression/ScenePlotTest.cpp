// The story scene played as a player plays it: which chapter a story day opens with, the lines
// typed by language, the three endings with their buttons, and the day each choice leads to.
#include "PlotScenario.h"

#include "data/CSVFile.h"
#include "engine/platform/FileUtils.h"
#include "floor/DayValues.h"
#include "host/AdAndAnalysis.h"
#include "progression/LayerShop.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "ui/McAudio.h"
#include "ui/TextTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// The neutral day of the fixture (every decoration value 0).
constexpr float kBasePatience = 16;
constexpr float kBaseInterval = 4;
constexpr float kBaseMoneyRate = 1;

// What a day is expected to start with. Fields left out keep the neutral value, so expectDay({})
// states that the story changed nothing, and {20, kBaseInterval, kBaseMoneyRate} that patience
// alone rose from 16 to 20.
struct DayFigures {
    float patience = kBasePatience;
    float interval = kBaseInterval;
    float moneyRate = kBaseMoneyRate;
};

// Reads the shared day values, so it belongs after reachDay, when the day scene has come up with
// the story's effect.
void expectDay(const DayFigures& expected) {
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeoplePatience, expected.patience);
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.PeopleCreateInterval, expected.interval);
    EXPECT_FLOAT_EQ(SceneGoodsInfoData.MoneyRate, expected.moneyRate);
}

} // namespace

// ---- Which chapter plays -------------------------------------------------------------------

struct ChoiceCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold letters, digits
    // or underscores.
    const char* name;
    int main;
    // This plan and planFive are written to the save in every case, so a 0 is a saved zero and not
    // a missing key.
    int planFour;
    int planFive;
    // The end index in the save before the start; endAfter is what must stand there once the story
    // scene is up. They differ in the two cases that reset to story zero, 7 to 0 and 8 to 0.
    int end;
    int story;
    int plan;
    int endAfter;
};

class PlotChoice : public PlotScenario, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PlotChoice, PlaysTheChapterOfTheStoryKeys) {
    const ChoiceCase& c = GetParam();
    ASSERT_TRUE(startStory({.main = c.main, .plans = {{4, c.planFour}, {5, c.planFive}}, .end = c.end}));
    EXPECT_EQ(plot_->StoryId, c.story);
    EXPECT_EQ(plot_->PlanId, c.plan);
    // The shared data has to name the same story as the scene, because it outlives the scene when
    // the day follows.
    EXPECT_EQ(DataStructGameScene.StoryId, c.story);
    // The default of -1 keeps a missing key from passing for the 0 that several cases expect.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kIntStoryEndIndex, -1),
              c.endAfter);
}

// A saved plan of 10 marks story five as complete. With main 2 and story four at plan 3, plan 3
// plays while story five stands at 0, but plan 9 once it stands at 10. With main 80 and story five
// open at 4, the end index decides: 7 goes on with story five, 2 gives story four at plan 8, and 4
// gives story 1 at plan 9.
INSTANTIATE_TEST_SUITE_P(
    StoryKeys, PlotChoice,
    ::testing::Values(ChoiceCase{"Main2PlaysStoryFourAtItsPlan", 2, 3, 0, 0, 4, 3, 0},
                      ChoiceCase{"Main2WithStoryFiveCompletePlaysStoryFourLast", 2, 3, 10, 0, 4, 9, 0},
                      ChoiceCase{"Main80EndSevenPlaysStoryFiveAtItsPlan", 80, 0, 4, 7, 5, 4, 7},
                      ChoiceCase{"Main80EndTwoPlaysStoryFourSecondLast", 80, 0, 4, 2, 4, 8, 2},
                      ChoiceCase{"Main80EndFourPlaysTheOpenOrderLast", 80, 0, 4, 4, 1, 9, 4},
                      ChoiceCase{"Main85CompleteEndSevenResetsToStoryZero", 85, 0, 10, 7, 0, 9, 0},
                      ChoiceCase{"Main85CompleteEndThreePlaysOrderA", 85, 0, 10, 3, 6, 9, 3},
                      ChoiceCase{"Main90OpenEndEightResetsToStoryZero", 90, 0, 2, 8, 0, 9, 0}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// ---- Lines, portraits and plates -------------------------------------------------------------

class PlotLines : public PlotScenario, public ::testing::WithParamInterface<int> {};

TEST_P(PlotLines, TheSpeakerIsLitAndNamedInTheLanguageTheOtherGreyed) {
    const int language = GetParam();
    // Story 0 chapter 0: Bao (right) opens, Mei (left) answers.
    ASSERT_TRUE(startStory({.main = 0, .language = language}));
    ASSERT_TRUE(waitForInput());
    // Both portraits are in place from the first line on; the one who has yet to speak already has
    // a picture and is merely greyed.
    EXPECT_EQ(plot_->PortraitRight->getPictureName(), "SceneGame/PlotScene/Hero_ID_1_0.png");
    EXPECT_EQ(plot_->PortraitLeft->getPictureName(), "SceneGame/PlotScene/Hero_ID_0_1.png");
    // 122 in each channel greys the listener, while 255 leaves the speaker's picture in its own
    // colours. The two values must swap when the other one speaks.
    EXPECT_EQ(plot_->PortraitLeft->getColor(), engine::Color3B(122, 122, 122));
    EXPECT_EQ(plot_->PortraitRight->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(plot_->NameLeft->isVisible());
    ASSERT_TRUE(plot_->NameRight->isVisible());

    tapDialogue();
    const std::string lang = "_Lang_" + std::to_string(language);
    // The label holds the whole line as soon as typing starts and the letters are revealed one by
    // one, so the text can be compared without waiting.
    EXPECT_EQ(plot_->TextLabel->getString(),
              TextTables::Lookup("Plot_ID_0", "Plot_Story_0_PlanId_0_Text_1" + lang));
    EXPECT_EQ(plot_->PortraitLeft->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(plot_->PortraitRight->getColor(), engine::Color3B(122, 122, 122));
    EXPECT_TRUE(plot_->NameLeft->isVisible());
    EXPECT_FALSE(plot_->NameRight->isVisible());
    // Halfway through the typing the line shows its first letters only.
    const int letters = plot_->TextLabel->getStringLength();
    // Half of the line's typing time: 20 letters at 0.02 s each take 0.4 s, so this steps 0.2 s.
    // By then the first letter must show and the last must not.
    harness().advance(letters * ScenePlot::TypeDelay() / 2);
    EXPECT_TRUE(plot_->TextLabel->getLetter(0)->isVisible());
    EXPECT_FALSE(plot_->TextLabel->getLetter(letters - 1)->isVisible());
    // The language is in the picture's name so that the four runs don't write over each other.
    shoot(("plot_typing_lang_" + std::to_string(language)).c_str());
}

// Range leaves out its end, so this runs languages 0 to 3.
INSTANTIATE_TEST_SUITE_P(Languages, PlotLines, ::testing::Range(0, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Language" + std::to_string(info.param);
                         });

// The time that forty letters take in a language: 1.2 s is 0.03 s a letter, 0.8 s is 0.02 s.
struct TypingCase {
    int language;
    float seconds;
};

class PlotTyping : public PlotScenario, public ::testing::WithParamInterface<TypingCase> {
protected:
    // A story table whose first line is forty letters in every language.
    void writeFortyLetterTable() {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (int lang = 0; lang < 4; ++lang)
            for (int line = 0; line < 5; ++line)
                xml += "<key>Plot_Story_0_PlanId_0_Text_" + std::to_string(line) + "_Lang_" +
                       std::to_string(lang) + "</key><string>" + std::string(40, char('a' + line)) +
                       "</string>\n";
        tables_.write("GameFonts/Plot_ID_0.xml", xml + "</dict></plist>\n");
        // The temporary folder goes to the front of the search paths, so this table is found
        // before the shipped one of the same name. It must happen before the story loads its
        // texts, which is why the test passes it as beforeStart.
        engine::FileUtils::getInstance().addSearchPath(tables_.path().string(), true);
    }
    // A member, because the scene reads the table after writeFortyLetterTable has returned.
    testing_support::TempDir tables_;
};

TEST_P(PlotTyping, AFortyLetterLineTypesInItsLanguagesTimeAndIgnoresTaps) {
    const TypingCase& c = GetParam();
    ASSERT_TRUE(startStory({.main = 0, .language = c.language}, [this] { writeFortyLetterTable(); }));
    // The label is null until the first line starts, so this stops on the frame in which typing
    // began.
    ASSERT_TRUE(harness().advanceUntil([this] { return plot_->TextLabel != nullptr; }, 2));
    // That frame has already been counted in the elapsed time, so the typing started one frame
    // earlier.
    const double typingStart = harness().elapsedSeconds() - HeadlessHarness::kFrameSeconds;
    ASSERT_EQ(plot_->TextLabel->getStringLength(), 40);
    EXPECT_FALSE(plot_->InputEnabled);
    EXPECT_FALSE(plot_->TextLabel->getLetter(39)->isVisible());

    // A tap halfway through the typing changes nothing.
    harness().advance(c.seconds / 2);
    tapDialogue();
    EXPECT_EQ(plot_->LineIndex, 1);
    EXPECT_EQ(plot_->TextLabel->getString(), std::string(40, 'a'));

    ASSERT_TRUE(waitForInput(2));
    // Input comes back on a frame boundary, so the measured time can miss the exact one by about a
    // frame; one and a half frames allow for that.
    EXPECT_NEAR(harness().elapsedSeconds() - typingStart, c.seconds, 1.5 * HeadlessHarness::kFrameSeconds);
    EXPECT_TRUE(plot_->TextLabel->getLetter(39)->isVisible());
    EXPECT_TRUE(plot_->NextMarker->isVisible());
    tapDialogue();
    EXPECT_EQ(plot_->LineIndex, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, PlotTyping,
                         ::testing::Values(TypingCase{0, 1.2f}, TypingCase{1, 1.2f}, TypingCase{2, 0.8f},
                                           TypingCase{3, 0.8f}),
                         [](const ::testing::TestParamInfo<TypingCase>& info) {
                             return "Language" + std::to_string(info.param.language);
                         });

// ---- Endings ---------------------------------------------------------------------------------

class PlotEndings : public PlotScenario {
protected:
    // The game installs its own host at launch; the recording one replaces it on the story.
    ScenePlot* startStory(const StoryKeys& keys, std::function<void()> beforeStart = {}) {
        ScenePlot* plot = PlotScenario::startStory(keys, std::move(beforeStart));
        host_ = &RecordingHost::install();
        return plot;
    }
    // The host reports the video watched; its reward reaches the story scene a moment later.
    void videoSucceeds() {
        AdAndAnalysis::SucceedAdsVideoAward();
        // One frame more than the delay, so the reward has surely been delivered when this
        // returns.
        harness().advance(AdAndAnalysis::kVideoRewardDelay + HeadlessHarness::kFrameSeconds);
    }
    RecordingHost* host_ = nullptr;
};

TEST_F(PlotEndings, AChapterWithoutEndingLeavesOnTheTapAfterItsLastLine) {
    // Story 1 chapter 0 ends without a choice.
    ASSERT_TRUE(startStory({.main = 3, .plans = {{1, 0}}}));
    ASSERT_TRUE(readToEnd());
    // Buttons need time to pop in, so a null button right after the last line would prove nothing;
    // after a second it does.
    harness().advance(1);
    EXPECT_EQ(plot_->EndButton[0], nullptr);
    tapDialogue();
    // Leaving locks the input at once, so further taps can't start the day twice.
    EXPECT_FALSE(plot_->InputEnabled);
    ASSERT_TRUE(reachDay(1.5f));
    EXPECT_EQ(DataStructGameScene.StoryId, 1);
    // -1 means that the story has no effect on the day.
    EXPECT_EQ(DataStructGameScene.BuffKind, -1);
    expectDay({});
}

TEST_F(PlotEndings, TheGiftIsTakenOnceAndTheDayIsPlain) {
    ASSERT_TRUE(startStory({.main = 0, .money = 1000}));
    ASSERT_TRUE(readToButtons());
    EXPECT_NE(plot_->EndButton[1], nullptr);
    // A gift has two buttons, 0 to take it and 1 to double it by a video. Button 2 is the refusal
    // and belongs to demands.
    EXPECT_EQ(plot_->EndButton[2], nullptr);
    shoot("plot_ending_gift");
    press(0);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1100);
    // Kept apart from the total: this is the part of the money that the story brought, negative
    // when the player paid.
    EXPECT_EQ(DataStructGameScene.DayStoryMoney, 100);
    press(0); // leaving: a second press pays nothing
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1100);
    ASSERT_TRUE(reachDay(1.5f));
    expectDay({});
    // The day results save the money, not the story.
    EXPECT_EQ(engine::UserDefault::getInstance().getIntegerForKey(SaveKeys::kGameMoneyValue, 0), 1000);
}

TEST_F(PlotEndings, AVideoDoublesTheGiftAndTheDayFollowsThreeSecondsLater) {
    ASSERT_TRUE(startStory({.main = 0, .money = 1000}));
    ASSERT_TRUE(readToButtons());
    press(1);
    EXPECT_EQ(host_->requests(), std::vector<std::string>{"video"});
    // The success call carries no kind of its own, so this type has to be set when the video is
    // requested for the right reward to follow.
    EXPECT_EQ(PublicDataBase.AdsVideoType, AdAndAnalysis::AdsVideo_DoublePlotMoney);
    videoSucceeds();
    // The double is paid in place of the single gift, not on top of it: 1000 + 2 * 100 = 1200.
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1200);
    EXPECT_EQ(DataStructGameScene.DayStoryMoney, 200);
    // Called directly, as if the host had reported the same video twice.
    plot_->AdsSucceedDoubleMoney(); // a repeated reward pays nothing more
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1200);
    // Still short of the three seconds, so the story must be on screen; reachDay then allows two
    // seconds more.
    harness().advance(2.5f);
    EXPECT_NE(runningLayer<ScenePlot>(), nullptr);
    ASSERT_TRUE(reachDay(2));
    expectDay({});
}

TEST_F(PlotEndings, AGiftAndItsDoubleStopAtTheLargestAmount) {
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        // The gift of 100 would pass the largest int by 50, and its double by 150. The sum has to
        // stop at INT_MAX, since signed overflow is undefined.
        ASSERT_TRUE(startStory({.main = 0, .money = INT_MAX - 50}));
        ASSERT_TRUE(readToButtons());
        // Set by hand so that the story's share would overflow too, independently of the total.
        DataStructGameScene.DayStoryMoney = INT_MAX - 20;
        if (doubled) {
            press(1);
            videoSucceeds();
        } else {
            press(0);
        }
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, INT_MAX);
        EXPECT_EQ(DataStructGameScene.DayStoryMoney, INT_MAX);
        EXPECT_EQ(plot_->MoneyLabel->getString(), "2,147,483,647");
    }
}

TEST_F(PlotEndings, ADemandTheMoneyCannotCoverShowsTheHintAndChangesNothing) {
    // Story 3 chapter 2 asks for 500.
    ASSERT_TRUE(startStory({.main = 6, .plans = {{3, 2}}, .money = 400}));
    // Checks the story table first: a demand is a negative amount, and the case needs one larger
    // than the 400 at hand.
    ASSERT_EQ(plot_->Chapter.EndAmount, -500);
    ASSERT_TRUE(readToButtons());
    shoot("plot_ending_demand");
    // Remembers how many calls came before the press, so an earlier error sound can't satisfy the
    // search below.
    const size_t callsBefore = audioCalls().size();
    press(0);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 400);
    EXPECT_EQ(DataStructGameScene.DayStoryMoney, 0);
    EXPECT_EQ(DataStructGameScene.BuffKind, -1);
    // A payment that fails must not lock the scene, or the player could no longer refuse.
    EXPECT_TRUE(plot_->InputEnabled);
    // One copy serves both ends of the search, since iterators from two calls could belong to
    // different lists.
    const std::vector<std::string> calls = audioCalls();
    EXPECT_TRUE(std::any_of(calls.begin() + callsBefore, calls.end(), [](const std::string& call) {
        return call.find(McAudio::EffectPath(McAudio::kClickFoodError)) != std::string::npos;
    }));
    // The buttons stay; the player may still refuse.
    press(2);
    EXPECT_FALSE(DataStructGameScene.BuffGood);
    // Refusing story 3 costs the day nothing, so the kind stays -1; refusing story 4 or 7 does set
    // one.
    EXPECT_EQ(DataStructGameScene.BuffKind, -1);
    ASSERT_TRUE(reachDay(1.5f));
    expectDay({});
}

TEST_F(PlotEndings, APackBoughtFromTheStoryIsShownThere) {
    ASSERT_TRUE(startStory({.main = 0, .money = 500}));
    ASSERT_TRUE(waitForInput());
    harness().tapNode(plot_->AddMoneyButton);
    LayerShop* shop = nullptr;
    for (engine::Node* child : plot_->getChildren())
        if (auto* found = dynamic_cast<LayerShop*>(child))
            shop = found;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(PublicDataBase.ShopOpenFrom, 1);
    // Lets the shop finish opening before its button is tapped.
    harness().advance(1);
    harness().tapNode(shop->buyButton(0));
    // Stands in for the store reporting the purchase; its 0 is the item of buyButton(0).
    AdAndAnalysis::ChanneItemSuccessHandler(0);
    // Checks the refresh from both sides: 0.05 s before the delay ends the label still says 500,
    // and 0.05 s after it shows 500 + 6000 = 6,500.
    harness().advance(ScenePlot::kShopRefreshDelay - 0.05f);
    EXPECT_EQ(plot_->MoneyLabel->getString(), "500");
    harness().advance(0.1f);
    EXPECT_EQ(plot_->MoneyLabel->getString(), "6,500");
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 6500);
}

struct DemandCase {
    const char* name;
    int main;
    int story;
    // True takes button 1, where a video waives the payment; false pays with button 0.
    bool byVideo;
    DayFigures day;
};

// Built on PlotEndings for the recording host and videoSucceeds, which the video case needs.
class PlotDemandAccepted : public PlotEndings, public ::testing::WithParamInterface<DemandCase> {};

TEST_P(PlotDemandAccepted, SetsTheStorysEffectOnTheDay) {
    const DemandCase& c = GetParam();
    ASSERT_TRUE(startStory({.main = c.main, .plans = {{c.story, 0}}, .money = 1000}));
    // The main index picks the story, 4 for story 2 and 6 for story 3; should that mapping change,
    // the case stops here and not at a puzzling day value.
    ASSERT_EQ(plot_->StoryId, c.story);
    // Taken from the chapter, so the test follows the story table. It is negative, hence 1000 +
    // demand below is less than 1000.
    const int demand = plot_->Chapter.EndAmount;
    ASSERT_TRUE(readToButtons());
    if (c.byVideo) {
        press(1);
        EXPECT_EQ(host_->requests(), std::vector<std::string>{"video"});
        EXPECT_EQ(PublicDataBase.AdsVideoType, AdAndAnalysis::AdsVideo_PlotChoice);
        videoSucceeds();
        // The video replaces the payment, so the money stays while the effect is the same as for
        // paying.
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1000);
        harness().advance(2.5f);
        EXPECT_NE(runningLayer<ScenePlot>(), nullptr);
    } else {
        press(0);
        EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1000 + demand);
        EXPECT_EQ(DataStructGameScene.DayStoryMoney, demand);
    }
    EXPECT_TRUE(DataStructGameScene.BuffGood);
    EXPECT_EQ(DataStructGameScene.BuffKind, c.story);
    // By video 2.5 s have gone by already and the day follows three seconds after the reward; a
    // payment leaves straight away.
    ASSERT_TRUE(reachDay(c.byVideo ? 2.0f : 1.5f));
    expectDay(c.day);
}

INSTANTIATE_TEST_SUITE_P(
    Stories, PlotDemandAccepted,
    ::testing::Values(
        DemandCase{"StoryTwoPaidLengthensPatience", 4, 2, false, {20, kBaseInterval, kBaseMoneyRate}},
        DemandCase{
            "StoryThreeWaivedByVideoShortensTheInterval", 6, 3, true, {kBasePatience, 3.5f, kBaseMoneyRate}}),
    [](const ::testing::TestParamInfo<DemandCase>& info) { return std::string(info.param.name); });

TEST_F(PlotEndings, RefusingStoryFourShortensPatienceAndStorySevenSetsItsKind) {
    ASSERT_TRUE(startStory({.main = 2, .plans = {{4, 0}}}));
    ASSERT_TRUE(readToButtons());
    press(2);
    EXPECT_FALSE(DataStructGameScene.BuffGood);
    EXPECT_EQ(DataStructGameScene.BuffKind, 4);
    ASSERT_TRUE(reachDay(1.5f));
    // Refusing story 4 brings patience from 16 down to 9 and leaves the other two figures neutral.
    expectDay({9, kBaseInterval, kBaseMoneyRate});
    // Closes the first game before the second story starts in the same test.
    quit();

    ASSERT_TRUE(startStory({.main = 10, .plans = {{7, 0}}, .money = 1000}));
    ASSERT_EQ(plot_->StoryId, 7);
    ASSERT_TRUE(readToButtons());
    press(2);
    EXPECT_FALSE(DataStructGameScene.BuffGood);
    EXPECT_EQ(DataStructGameScene.BuffKind, 7);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 1000);
    ASSERT_TRUE(reachDay(1.5f));
    // Story 7 records its kind, yet patience, interval and money rate all stay neutral.
    expectDay({});
}

TEST_F(PlotEndings, PayingStorySixBringsTheOldManAndHisLuckSetsTheDay) {
    // What each of the old man's six lucks does to the fixture's plain day.
    const DayFigures luckDay[ScenePlot::kOldManLuckCount] = {
        {kBasePatience, 3.5f, kBaseMoneyRate}, {kBasePatience, 4.5f, kBaseMoneyRate},
        {kBasePatience, kBaseInterval, 1.3f},  {kBasePatience, kBaseInterval, 0.7f},
        {20, kBaseInterval, kBaseMoneyRate},   {11, kBaseInterval, kBaseMoneyRate}};
    ASSERT_TRUE(startStory({.main = 5, .plans = {{6, 0}}, .money = 1000}));
    ASSERT_EQ(plot_->StoryId, 6);
    ASSERT_TRUE(readToButtons());
    press(0);
    EXPECT_EQ(SceneGoodsInfoData.MoneyValue, 950);
    EXPECT_EQ(DataStructGameScene.BuffKind, 6);
    // The luck is drawn when the player pays, so one run sees one of the six. The test reads which
    // it was and takes the expected text and day from it.
    const int luck = DataStructGameScene.BuffRandom;
    // Fatal checks, because the value indexes luckDay at the end.
    ASSERT_GE(luck, 0);
    ASSERT_LT(luck, ScenePlot::kOldManLuckCount);
    // The old man's line is no row of the chapter; the index jumps to a value of its own, so the
    // next tap leaves instead of typing another line.
    EXPECT_EQ(plot_->LineIndex, ScenePlot::kOldManLineIndex);
    EXPECT_EQ(plot_->EndButton[0], nullptr);
    EXPECT_FALSE(plot_->NameLeft->isVisible());
    EXPECT_EQ(plot_->PortraitRight->getPictureName(), "SceneGame/PlotScene/Hero_ID_7_0.png");
    // His long name stays on the plate.
    for (engine::Node* child : plot_->NameRight->getChildren()) {
        // A child's box is in the plate's own coordinates, so it fits when it lies between 0 and
        // the plate's width.
        const engine::Rect box = child->getBoundingBox();
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), plot_->NameRight->getContentSize().width);
    }
    ASSERT_NE(plot_->TextLabel, nullptr);
    EXPECT_EQ(plot_->TextLabel->getString(),
              TextTables::Lookup("Plot_ID_6", "Plot_Story_Rand_" + std::to_string(luck) + "_Lang_2"));
    // Taps come back after a third of the typing.
    const int letters = plot_->TextLabel->getStringLength();
    ASSERT_TRUE(waitForInput(letters * ScenePlot::kOldManInputDelay + 0.1f));
    // Input returns before the line is complete, so this types out the rest for the picture.
    harness().advance(letters * ScenePlot::kOldManTypeDelay);
    shoot("plot_old_man");
    tapDialogue();
    ASSERT_TRUE(reachDay(1.5f));
    expectDay(luckDay[luck]);
}

TEST_F(PlotEndings, TheQuestionAsksForAReviewOrGoesOn) {
    // Story 1 chapter 4 asks whether the player likes the game.
    ASSERT_TRUE(startStory({.main = 3, .plans = {{1, 4}}}));
    ASSERT_TRUE(readToButtons());
    shoot("plot_ending_question");
    press(0);
    EXPECT_EQ(host_->requests(), std::vector<std::string>{"review"});
    // As after a video, the scene stays for a while after the review is requested: at 2.5 s the
    // story is still up.
    harness().advance(2.5f);
    EXPECT_NE(runningLayer<ScenePlot>(), nullptr);
    ASSERT_TRUE(reachDay(2));
    expectDay({});
    quit();

    ASSERT_TRUE(startStory({.main = 3, .plans = {{1, 4}}}));
    ASSERT_TRUE(readToButtons());
    // Drops anything recorded so far, so the check below sees what button 1 asks for and nothing
    // earlier.
    host_->clearRequests();
    press(1);
    EXPECT_TRUE(host_->requests().empty());
    ASSERT_TRUE(reachDay(1.5f));
}

// ---- A damaged story table -------------------------------------------------------------------

struct DamageCase {
    const char* name;
    const char* chapterRows; // the rows of story 0 chapter 0 in the damaged copy
    // The lines that remain once the chapter is cut at the first unusable one; 0 when there is
    // none to play.
    int linesPlayed;
    // A part of the expected log line; the test searches for it inside each logged line.
    const char* logLine;
};

class PlotDamagedTable : public PlotEndings, public ::testing::WithParamInterface<DamageCase> {
protected:
    // Story 0 with its first chapter replaced; the other chapters as shipped.
    void writeDamagedCopy(const std::string& chapterRows) {
        std::string text = "Plan,Lines,Ending,Amount,Line 0\n" + chapterRows;
        // Read before the temporary folder joins the search paths, since the same path would
        // afterwards lead to the damaged copy.
        std::string original = engine::FileUtils::getInstance().getStringFromFile(PlotChapter::TablePath(0));
        size_t chapterOne = original.find("\nPlan 1,");
        // Empty rows leave just the header in the copy, which is the case of a chapter without
        // rows. Otherwise the text from "Plan 1," on is appended; the + 1 skips the line break
        // that the search matched, as chapterRows ends with its own.
        if (!chapterRows.empty() && chapterOne != std::string::npos)
            text += original.substr(chapterOne + 1);
        tables_.write(PlotChapter::TablePath(0), text);
        engine::FileUtils::getInstance().addSearchPath(tables_.path().string(), true);
    }
    testing_support::TempDir tables_;
};

TEST_P(PlotDamagedTable, PlaysAShorterChapterAndSaysWhy) {
    const DamageCase& c = GetParam();
    for (int line = 5; line < PlotChapter::kMaxLines; ++line)
        expectMissing("missing text Plot_Story_0_PlanId_0_Text_" + std::to_string(line) +
                      "_Lang_2 in Plot_ID_0");
    ASSERT_TRUE(startStory({.main = 0}, [this, &c] { writeDamagedCopy(c.chapterRows); }));
    EXPECT_EQ(plot_->Chapter.LineCount, c.linesPlayed);
    ASSERT_TRUE(readToEnd());
    // With no playable line the scene still counts one as begun, so the index is 1 and not 0.
    // Readers of LineIndex must not take it as proof that the chapter has a line.
    EXPECT_EQ(plot_->LineIndex, std::max(c.linesPlayed, 1));
    const std::vector<std::string> lines = loggedLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
        return line.find(c.logLine) != std::string::npos;
    })) << c.logLine;
    harness().advance(1.2f);
    // Asks the loaded chapter and not the case, because damage can change the ending: without one
    // a tap leaves, otherwise button 0 does.
    if (plot_->Chapter.EndKindValue == PlotChapter::End_None)
        tapDialogue();
    else
        press(0);
    ASSERT_TRUE(reachDay(1.5f));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PlotDamagedTable,
    ::testing::Values(DamageCase{"MoreThanTenLines",
                                 "Plan 0,12,1,100\nPlan 0,Speaker,,,1,0,1,0,1,0,1,0,1,0,1,0\nPlan "
                                 "0,Side,,,1,0,1,0,1,0,1,0,1,0,1,0\n"
                                 "Plan 0,Expression,,,0,1,0,0,1,0,0,0,0,0,0,0\nPlan 0,Ends with\n",
                                 10, "story 0 chapter 0: 12 lines, 10 are played"},
                      DamageCase{"UnknownSpeaker",
                                 "Plan 0,5,1,100\nPlan 0,Speaker,,,1,0,9,0,1\nPlan 0,Side,,,1,0,1,0,1\n"
                                 "Plan 0,Expression,,,0,1,0,0,1\nPlan 0,Ends with\n",
                                 2, "story 0 chapter 0: line 2 has speaker 9"},
                      DamageCase{"UnknownExpression",
                                 "Plan 0,5,1,100\nPlan 0,Speaker,,,1,0,1,0,1\nPlan 0,Side,,,1,0,1,0,1\n"
                                 "Plan 0,Expression,,,-1,1,0,0,1\nPlan 0,Ends with\n",
                                 0, "story 0 chapter 0: line 0 has speaker 1, expression -1"},
                      DamageCase{"UnknownEnding",
                                 "Plan 0,5,7,100\nPlan 0,Speaker,,,1,0,1,0,1\nPlan 0,Side,,,1,0,1,0,1\n"
                                 "Plan 0,Expression,,,0,1,0,0,1\nPlan 0,Ends with\n",
                                 5, "story 0 chapter 0: unknown ending 7"},
                      DamageCase{"MissingRows", "", 0, "story 0 chapter 0: no rows"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });
