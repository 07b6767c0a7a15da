// The balance simulator plays a new install's first days through the real screens: one CSV row
// per day in the agreed columns, the money chaining from evening to morning, the story days
// where the story days are, and what the evenings bought standing in the save.
#include "BalanceRun.h"
#include "BalanceOptions.h"
#include "CsvWriter.h"
#include "PurchasePolicy.h"
#include "SaveFolder.h"

#include "data/GameRecords.h"
#include "data/GlobalDataSave.h"
#include "data/SaveKeys.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "floor/DayValues.h"
#include "floor/SceneGame.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The columns the plotting tool reads, in their order.
const std::vector<std::string> kColumns = {
    "day",           "story",          "money_before",     "story_money",
    "income",        "trash_loss",     "leave_loss",       "money_after_day",
    "spent",         "money_after",    "served",           "lost",
    "turned_away",   "dishes_rice",    "dishes_gruel",     "dishes_bamboo",
    "dishes_drinks", "dishes_dessert", "restaurant_level", "levels_bought",
    "bought",        "game_seconds",   "wall_seconds",     "rss_kb"};

// Splits on every comma and knows no quoting, so a value must not contain one. The codes in the
// bought column are separated by spaces for that reason to hold here.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ','))
        out.push_back(field);
    // getline yields no field after a final comma, so an empty last column would vanish. For
    // "a,b," the loop gives two fields and this adds the empty third; an empty line still gives
    // none.
    if (!line.empty() && line.back() == ',')
        out.emplace_back();
    return out;
}

struct Csv {
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    // Throws if the column is missing or the cell does not start with a number, which fails the
    // test. It reads whole numbers only: "12.5" would come back as 12, so game_seconds is read
    // with stod instead.
    int number(size_t row, const std::string& column) const { return std::stoi(rows[row].at(column)); }
};

// A file that cannot be opened gives an empty header and no rows, which the callers' row count
// catches.
Csv readCsv(const std::string& path) {
    Csv csv;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    csv.header = fields(line);
    while (std::getline(in, line)) {
        const std::vector<std::string> values = fields(line);
        // A row of the wrong length is reported but still stored, with the cells that have a
        // header. A column lost this way makes a later number() call throw. EXPECT is needed
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(values.size(), csv.header.size()) << line;
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < values.size() && i < csv.header.size(); ++i)
            row[csv.header[i]] = values[i];
        csv.rows.push_back(row);
    }
    return csv;
}

// The day a new install's decorations make, as the day scene computes it.
DayValues newInstallDay() {
    engine::FileUtils::getInstance().setSearchPaths({SELVARINE_TEST_RESOURCES});
    for (int i = 0; i < kDecorCount; ++i)
        SceneGoodsInfoData.DecorLevel[i] = SaveKeys::kDefaultDecorLevel[i];
    // Has to run between the two loops: the levels written above are its input, and the values
    // copied below are read after it.
    GlobalDataSave::UpDataDecorateInfoAll();
    std::array<int, kDayDecorationCount> values{};
    for (int i = 0; i < kDayDecorationCount; ++i)
        values[i] = DataGoodsInfo.DecorValue[i];
    // The default DayEffect stands for a day with no special effect, so the result depends on the
    // decorations alone.
    return ComputeDayValues(values, DayEffect{});
}

// Runs the simulator inside a temporary folder that lives as long as the test. The run's name ties
// its pieces together: play writes name.csv and name-save, and savedLevel opens that same save
// afterwards, so both must be given the same name.
class BalanceSimulator : public ::testing::Test {
protected:
    // Plays a run into its own CSV; the save folder stays for the test to read.
    bool play(BalanceOptions options, const std::string& name, Csv& csv) {
        // The options are a copy, so the folder and quiet settings made here do not reach the
        // caller's object.
        options.resourcesFolder = SELVARINE_TEST_RESOURCES;
        options.quiet = true;
        options.saveFolder = (dir_.path() / (name + "-save")).string();
        SaveFolder save(options.saveFolder);
        EXPECT_EQ(save.problem(), "");
        CsvWriter writer;
        const std::string path = dir_.file(name + ".csv");
        EXPECT_TRUE(writer.open(path));
        BalanceRun run(options, save.path());
        const bool played = run.run([&](const DayRecord& day) { writer.write(day); });
        EXPECT_EQ(run.failure(), "");
        EXPECT_EQ(run.totals().days, options.days);
        // The writer is still open when the file is read back, so each day's row must already have
        // reached the file by then.
        csv = readCsv(path);
        return played;
    }
    // The format takes two integers, the first fixed at 0 and the second the item's id. A missing
    // key gives -1, which cannot be mistaken for a bought level. The store is reset before
    // returning so that it does not stay on the run's folder.
    int savedLevel(const std::string& name, const char* keyFormat, int id) {
        engine::UserDefault& store = engine::UserDefault::getInstance();
        store.open((dir_.path() / (name + "-save")).string());
        char key[64];
        std::snprintf(key, sizeof key, keyFormat, 0, id);
        const int level = store.getIntegerForKey(key, -1);
        store.reset();
        return level;
    }
    testing_support::TempDir dir_;
};

TEST_F(BalanceSimulator,
       FourDaysOfANewInstallGiveARowEachChainedByTheMoneyWithTheStoryDaysAndThePurchasesSaved) {
    BalanceOptions options;
    options.days = 4;
    options.buy = "cheapest";
    options.seed = 3;
    Csv csv;
    ASSERT_TRUE(play(options, "cheapest", csv));
    EXPECT_EQ(csv.header, kColumns);
    ASSERT_EQ(csv.rows.size(), 4u);

    // Counts the levels bought per food over all evenings, for comparison with the save at the
    // end.
    std::map<int, int> foodLevelsBought;
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        const int day = static_cast<int>(r) + 1;
        EXPECT_EQ(csv.number(r, "day"), day);
        EXPECT_EQ(csv.number(r, "story"), GlobalDataSave::BoolStoryDay(day) ? 1 : 0) << "day " << day;
        // The first day has no evening before it, so the chain of money starts with the second
        // row.
        if (r > 0) {
            EXPECT_EQ(csv.number(r, "money_before"), csv.number(r - 1, "money_after")) << "day " << day;
        }
        // With 500 after the day and 120 spent, the evening must end at 380. The check below it
        // makes sure the shopper never spends more than there is.
        EXPECT_EQ(csv.number(r, "money_after"), csv.number(r, "money_after_day") - csv.number(r, "spent"));
        EXPECT_GE(csv.number(r, "money_after"), 0);
        EXPECT_GT(csv.number(r, "income"), 0) << "day " << day;
        const int served = csv.number(r, "served");
        EXPECT_GT(served, 0) << "day " << day;
        int dishes = 0;
        for (const char* kind :
             {"dishes_rice", "dishes_gruel", "dishes_bamboo", "dishes_drinks", "dishes_dessert"})
            dishes += csv.number(r, kind);
        EXPECT_GE(dishes, served) << "day " << day << ": every served customer had a dish at least";
        EXPECT_GT(std::stod(csv.rows[r].at("game_seconds")), 0);
        EXPECT_GT(csv.number(r, "rss_kb"), 0);

        std::stringstream codes(csv.rows[r].at("bought"));
        int count = 0;
        for (std::string code; codes >> code;) {
            // A restaurant upgrade appears among the codes but is not part of levels_bought, so it
            // is left out of the count.
            count += code != UpgradeShopper::kRestaurantCode ? 1 : 0;
            // The digits after the F are the food's id: "F3" adds one level to food 3. The same
            // code may come up again on the same or a later evening.
            if (code[0] == 'F')
                ++foodLevelsBought[std::stoi(code.substr(1))];
        }
        EXPECT_EQ(csv.number(r, "levels_bought"), count) << "day " << day;
        EXPECT_EQ(count > 0, csv.number(r, "spent") > 0) << "day " << day;
    }
    ASSERT_FALSE(foodLevelsBought.empty()) << "the cheapest policy bought no food in four evenings";
    // Foods start at level 1, so a food bought twice must stand at 3 in the save. This ties the
    // CSV to what was really stored, not only to itself.
    for (const auto& [food, levels] : foodLevelsBought)
        EXPECT_EQ(savedLevel("cheapest", SaveKeys::kIntSceneFoodsLevel, food), 1 + levels) << "food " << food;
}

TEST_F(BalanceSimulator, NothingIsBoughtWithoutAPolicyToBuyAndAThriftyStoryNeverPays) {
    BalanceOptions options;
    options.days = 4;
    options.buy = "none";
    options.story = ScriptedPlayer::StoryEnding::Thrifty;
    options.seed = 3;
    Csv csv;
    ASSERT_TRUE(play(options, "thrifty", csv));
    ASSERT_EQ(csv.rows.size(), 4u);
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        EXPECT_EQ(csv.number(r, "spent"), 0);
        EXPECT_EQ(csv.rows[r].at("bought"), "");
        EXPECT_GE(csv.number(r, "story_money"), 0) << "day " << r + 1;
        EXPECT_EQ(csv.number(r, "money_after"), csv.number(r, "money_after_day"));
    }
    // Day 4 (no tutorial, no story) on the decorations of a new install: every arrival tick
    // before the close is a customer who came in or one the door turned away.
    const int arrivals = ArrivalsBeforeClose(newInstallDay(), SceneGame::kFirstArrivalDelay);
    // Row 3 is day 4, since rows count from zero.
    EXPECT_EQ(csv.number(3, "served") + csv.number(3, "lost") + csv.number(3, "turned_away"), arrivals);
}

// With 1000 to spend, cheapest takes the offer at 60, and 59 is one short of it. The decorations
// policy wants kind 2: of the offers at 120 and 200 it takes the cheaper, and 150 still covers
// that one. With 100 it can afford no kind 2 and falls back to the cheapest offer, again the one
// at 60.
TEST(PurchasePolicies, EachPicksFromTheOffersTheMoneyCovers) {
    // kind, id, level, cost
    const std::vector<UpgradeOffer> offers = {{0, 0, 1, 90}, {1, 2, 1, 60}, {2, 3, 1, 120}, {2, 1, 1, 200}};
    struct Case {
        const char* policy;
        int money;
        int kind, id; // -1: nothing
    } cases[] = {
        {"cheapest", 1000, 1, 2},    {"cheapest", 59, -1, -1},   {"cheapest", 100, 1, 2},
        {"decorations", 1000, 2, 3}, {"decorations", 150, 2, 3}, {"decorations", 100, 1, 2},
        {"none", 1000, -1, -1},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<PurchasePolicy> policy = PurchasePolicy::named(c.policy);
        ASSERT_NE(policy, nullptr) << c.policy;
        const std::optional<UpgradeOffer> pick = policy->choose(offers, c.money);
        if (c.kind < 0) {
            EXPECT_FALSE(pick) << c.policy << " with " << c.money;
            continue;
        }
        ASSERT_TRUE(pick) << c.policy << " with " << c.money;
        EXPECT_EQ(pick->kind, c.kind) << c.policy << " with " << c.money;
        EXPECT_EQ(pick->id, c.id) << c.policy << " with " << c.money;
    }
    // An unknown name gives null and not a default policy, so a caller has to check the result.
    EXPECT_EQ(PurchasePolicy::named("everything"), nullptr);
}

// The good line mixes both spellings, "--days 100" and "--player=careless", and the parser must
// accept either.
TEST(BalanceOptionsLine, ReadsEachOptionAndRefusesWhatItCannotUse) {
    const char* good[] = {"selvarine_balance",
                          "--days",
                          "100",
                          "--player=careless",
                          "--buy",
                          "decorations",
                          "--story",
                          "thrifty",
                          "--seed",
                          "7",
                          "--csv",
                          "out.csv",
                          "--quiet"};
    const BalanceOptionsResult parsed = parseBalanceOptions(std::size(good), good);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.options.days, 100);
    EXPECT_EQ(parsed.options.player, ScriptedPlayer::Policy::Careless);
    EXPECT_EQ(parsed.options.buy, "decorations");
    EXPECT_EQ(parsed.options.story, ScriptedPlayer::StoryEnding::Thrifty);
    EXPECT_EQ(parsed.options.seed, 7u);
    EXPECT_EQ(parsed.options.csvPath, "out.csv");
    EXPECT_TRUE(parsed.options.quiet);

    using Policy = ScriptedPlayer::Policy;
    const std::pair<const char*, Policy> players[] = {
        {"good", Policy::Good}, {"average", Policy::Average}, {"careless", Policy::Careless}};
    for (const auto& [name, policy] : players) {
        const char* argv[] = {"selvarine_balance", "--player", name};
        const BalanceOptionsResult player = parseBalanceOptions(std::size(argv), argv);
        ASSERT_TRUE(player.ok()) << name;
        EXPECT_EQ(player.options.player, policy) << name;
    }

    // Each entry breaks one rule: a number out of range or not a number, a name that is not on the
    // list, a value missing at the end of the line, an empty value after the equals sign, and an
    // unknown option.
    const std::vector<std::vector<const char*>> bad = {
        {"--days", "0"},  {"--days", "ten"},     {"--days", "100001"}, {"--player", "expert"},
        {"--buy", "all"}, {"--story", "middle"}, {"--seed", "-1"},     {"--csv"},
        {"--csv="},       {"--frames", "10"},
    };
    for (const std::vector<const char*>& args : bad) {
        // The program's name takes the first place, as in a real command line, so the option under
        // test is not skipped in its stead.
        std::vector<const char*> argv = {"selvarine_balance"};
        argv.insert(argv.end(), args.begin(), args.end());
        EXPECT_FALSE(parseBalanceOptions(static_cast<int>(argv.size()), argv.data()).ok()) << args[0];
    }
}

TEST(BalanceSaveFolder, ANamedFolderMustHoldNoSave) {
    testing_support::TempDir dir;
    EXPECT_EQ(SaveFolder(dir.file("new")).problem(), "");
    // The store file holds no entries, yet the folder is refused: it is the presence of the file
    // that counts, not what is in it.
    dir.write("used/" + std::string(engine::UserDefault::kFileName), "<map />");
    EXPECT_NE(SaveFolder(dir.file("used")).problem(), "");
}

TEST(BalanceSaveFolder, ATemporaryFolderGoesWhereTmpdirSaysElseIntoMemoryAndLeavesWithTheRun) {
    testing_support::TempDir dir;
    const char* before = std::getenv("TMPDIR");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable. Afterwards the pointer serves only to tell unset from empty.
    const std::string saved = before ? before : "";
    const std::filesystem::path memory = "/dev/shm";
    const bool memoryThere = std::filesystem::is_directory(memory);
    // An empty TMPDIR must behave like an unset one. Both lead to /dev/shm where that folder
    // exists and to the system's temporary folder elsewhere, so the test holds on machines without
    // it.
    struct Case {
        std::optional<std::string> tmpdir;
        std::filesystem::path expectedParent;
    } cases[] = {
        {dir.path().string(), dir.path()},
        {std::nullopt, memoryThere ? memory : std::filesystem::temp_directory_path()},
        {std::string(), memoryThere ? memory : std::filesystem::temp_directory_path()},
    };
    for (const Case& c : cases) {
        if (c.tmpdir)
            setenv("TMPDIR", c.tmpdir->c_str(), 1);
        else
            unsetenv("TMPDIR");
        // Declared outside the inner block so that the path outlives the SaveFolder, whose
        // destructor must have removed the folder by the time the last check looks for it.
        std::filesystem::path made;
        {
            SaveFolder folder("");
            EXPECT_EQ(folder.problem(), "");
            made = folder.path();
            EXPECT_EQ(made.parent_path(), c.expectedParent) << (c.tmpdir ? *c.tmpdir : "(unset)");
            EXPECT_TRUE(std::filesystem::is_directory(made));
        }
        EXPECT_FALSE(std::filesystem::exists(made));
    }
    // Restores the environment for the tests that follow in this process, removing the variable
    // again if it was not set before.
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

} // namespace
