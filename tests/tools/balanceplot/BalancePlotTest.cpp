// The balance plot tool: reading the simulator's CSV (and refusing what is not), and drawing
// each plot kind with every series' colour on the picture.
#include "tools/balanceplot/BalanceCsv.h"
#include "tools/balanceplot/Plots.h"

#include "support/TempDir.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include <cstring>
#include <string>

using namespace balance_plot;

namespace {

// The fonts the charts drew with are kept for the process; they go when the tests are done.
class FontCaches : public ::testing::Environment {
public:
    void TearDown() override { releaseFontCaches(); }
};
// GoogleTest takes ownership of the environment and deletes it itself, so nothing here may.
// Initialising this constant is what registers it, before main reaches RUN_ALL_TESTS.
const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

const std::string kFixture = std::string(SELVARINE_TEST_DATA) + "/balance/three-days.csv";

std::string withHeader(const std::string& rows) {
    return std::string(kBalanceCsvHeader) + "\n" + rows;
}

TEST(BalanceCsv, ReadsEveryColumnOfEachDay) {
    const BalanceRun run = readBalanceCsv(kFixture, "good");
    EXPECT_EQ(run.label, "good");
    // Stops the test here on a wrong count, because the indexes below would run past the end of
    // the vector.
    ASSERT_EQ(run.days.size(), 3u);
    const DayRow& d = run.days[0];
    EXPECT_EQ(d.day, 4);
    EXPECT_FALSE(d.story);
    EXPECT_EQ(d.moneyBefore, 500);
    EXPECT_EQ(d.income, 310);
    EXPECT_EQ(d.trashLoss, 12);
    EXPECT_EQ(d.leaveLoss, 20);
    // The money columns agree with each other: 500 + 310 - 12 - 20 = 778 after the day, and 778 -
    // 300 spent leaves 478.
    EXPECT_EQ(d.moneyAfterDay, 778);
    EXPECT_EQ(d.spent, 300);
    EXPECT_EQ(d.moneyAfter, 478);
    EXPECT_EQ(d.served, 12);
    EXPECT_EQ(d.lost, 1);
    EXPECT_EQ(d.turnedAway, 2);
    EXPECT_EQ(d.dishes[0], 14);
    EXPECT_EQ(d.dishes[1], 3);
    EXPECT_EQ(d.levelsBought, 2);
    EXPECT_EQ(d.bought, "F0 K1");
    EXPECT_DOUBLE_EQ(d.gameSeconds, 48.5);
    EXPECT_EQ(d.rssKb, 81234);
    EXPECT_TRUE(run.days[1].story);
    EXPECT_EQ(run.days[1].storyMoney, 150);
    EXPECT_EQ(run.days[1].bought, "");
    EXPECT_EQ(run.days[2].bought, "D2 D3 R"); // quoted
    EXPECT_EQ(run.days[2].restaurantLevel, 1);
}

TEST(BalanceCsv, RefusesWhatIsNotTheSimulatorsCsvAndSaysWhere) {
    const std::string row = "4,0,500,0,310,12,20,778,300,478,12,1,2,14,3,0,0,0,0,2,F0,48.5,0.04,81234";
    const struct {
        std::string text, expected;
    } cases[] = {
        {"", "not the balance simulator's header"},
        {"day,money\n4,500\n", "not the balance simulator's header"},
        {withHeader(row).replace(0, 3, "Day"), "not the balance simulator's header"},
        {withHeader("4,0,500\n"), "run.csv:2: 3 fields, the header has 24"},
        {withHeader(row + "\n" + std::string(row).replace(0, 1, "x")),
         "run.csv:3: day 'x' is not a whole number"},
        {withHeader(std::string(row).replace(row.find("48.5"), 4, "soon")),
         "game_seconds 'soon' is not a number"},
    };
    for (const auto& c : cases) {
        try {
            parseBalanceCsv(c.text, "run.csv");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const BalanceCsvError& error) {
            // Only a part of the message has to match, so a case may leave out the file and line,
            // as the one for game_seconds does.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    // A file that cannot be opened reports through the same exception type as bad contents.
    EXPECT_THROW(readBalanceCsv(kFixture + ".missing", "x"), BalanceCsvError);
}

// Pixels of this colour on the picture, each channel within `slack` of it.
int pixelsOf(cairo_surface_t* png, const Rgb& c, int slack = 0) {
    // Rounds to the nearest of the 256 steps: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.
    const auto channel = [](double v) { return static_cast<uint32_t>(v * 255 + 0.5); };
    const uint32_t wanted = channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    const unsigned char* data = cairo_image_surface_get_data(png);
    // Rows are stepped by the stride, which cairo may make longer than width * 4 bytes.
    const int stride = cairo_image_surface_get_stride(png);
    int count = 0;
    for (int y = 0; y < cairo_image_surface_get_height(png); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(png); ++x) {
            uint32_t pixel;
            // Cairo keeps each pixel as a 32-bit number in the machine's own byte order, so
            // copying it whole lets the shifts below find blue at 0, green at 8 and red at 16 on
            // either byte order. The top byte is not compared.
            std::memcpy(&pixel, data + y * stride + x * 4, sizeof pixel);
            bool near = true;
            for (int shift : {0, 8, 16})
                near &= std::abs(int((pixel >> shift) & 0xff) - int((wanted >> shift) & 0xff)) <= slack;
            count += near;
        }
    return count;
}

TEST(BalancePlots, EachKindDrawsEverySeriesInItsColour) {
    testing_support::TempDir dir;
    const BalanceRun good = readBalanceCsv(kFixture, "good");
    BalanceRun careless = good;
    careless.label = "careless";
    // The second player needs values of its own, or its lines would lie on top of the first one's
    // and hide that colour. On the first day money goes from 478 to 159, income from 310 to 155,
    // served from 12 to 7 and lost from 1 to 5.
    for (DayRow& d : careless.days) {
        d.moneyAfter /= 3;
        d.income /= 2;
        d.served -= 5;
        d.lost += 4;
    }
    // The legend's swatch alone is a few hundred pixels at most; a line across the plot is more.
    constexpr int kMoreThanTheLegend = 600;
    // Counted in bytes: 8 of signature, 4 of chunk length, 4 of chunk name, 4 each of width and
    // height and 1 of bit depth make 25, the offset of the colour type.
    constexpr size_t kPngColorTypeAt = 25; // in the header chunk, after the signature, size and name
    constexpr char kPngPalette = 3;
    for (const PlotKind& kind : kPlotKinds) {
        SCOPED_TRACE(kind.name);
        Figure figure(kPlotWidth, kind.height);
        kind.draw({{"good", {good}}, {"careless", {careless}}}, "test", figure);
        const std::string path = dir.file(std::string(kind.name) + ".png");
        figure.writePng(path);
        const std::string file = dir.read(std::string(kind.name) + ".png");
        ASSERT_GT(file.size(), kPngColorTypeAt);
        EXPECT_EQ(file[kPngColorTypeAt], kPngPalette) << "an 8-bit palette keeps the picture small";
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        // Cairo reports a failed load through the surface's status and not with a null pointer, so
        // the status has to be checked before the size and pixels are read.
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(png), kPlotWidth);
        EXPECT_EQ(cairo_image_surface_get_height(png), kind.height);
        // With the default slack of 0 only exact matches count, so the series colours must come
        // through the reduction to a palette unchanged.
        EXPECT_GT(pixelsOf(png, seriesColor(0)), kMoreThanTheLegend);
        EXPECT_GT(pixelsOf(png, seriesColor(1)), kMoreThanTheLegend);
        EXPECT_EQ(pixelsOf(png, seriesColor(2)), 0) << "no third series";
        cairo_surface_destroy(png);
    }
}

// Several seeds of one player make a median and a band from 10 to 90 %; before and after a table
// change share one colour, the earlier runs dashed.
TEST(BalancePlots, SeveralRunsOfAGroupDrawTheirMedianInsideABand) {
    std::vector<double> values{5, 1, 4, 2, 3};
    EXPECT_DOUBLE_EQ(quantile(values, 0.5), 3);
    // The position is q * (n - 1) in the sorted values, with a straight line between neighbours:
    // 0.1 * 4 = 0.4 lies between 1 and 2 and gives 1.4, and 0.9 * 4 = 3.6 gives 4.6. The input is
    // unsorted on purpose, and an empty one yields 0.
    EXPECT_DOUBLE_EQ(quantile(values, 0.1), 1.4);
    EXPECT_DOUBLE_EQ(quantile(values, 0.9), 4.6);
    std::vector<double> none;
    EXPECT_DOUBLE_EQ(quantile(none, 0.5), 0);

    const BalanceRun base = readBalanceCsv(kFixture, "good");
    RunGroup seeds{"good, cheapest", {}};
    // Spreads the runs evenly: the first day's income becomes 310, 410, 510, 610 and 710, whose
    // median is 510 and whose 10 and 90 % quantiles are 350 and 670.
    for (int seed = 0; seed < 5; ++seed) {
        BalanceRun run = base;
        for (DayRow& d : run.days)
            d.income += seed * 100;
        seeds.runs.push_back(run);
    }
    // Has the same label as the seeds and differs in its last field, which marks the runs as the
    // earlier ones.
    RunGroup earlier{"good, cheapest", {base}, true};
    testing_support::TempDir dir;
    Figure figure(kPlotWidth, kPlotHeight);
    drawIncomePlot({seeds, earlier}, "", figure);
    figure.writePng(dir.file("income.png"));
    cairo_surface_t* png = cairo_image_surface_create_from_png(dir.file("income.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // The band: the line's colour at a fifth of its strength over white.
    const Rgb line = seriesColor(0), white{1, 1, 1};
    // Blends and then rounds to a whole 8-bit step, as a stored pixel would be: a channel of 0
    // over white gives 0.82 * 255 = 209.1, so 209. The band is then counted with a slack of 2
    // steps per channel.
    const auto tint = [](double c, double w) { return std::round((w + (c - w) * 0.18) * 255) / 255; };
    const Rgb band{tint(line.r, white.r), tint(line.g, white.g), tint(line.b, white.b)};
    EXPECT_GT(pixelsOf(png, band, 2), 5000) << "the 10-90 % band is drawn";
    EXPECT_GT(pixelsOf(png, line), 600) << "the median and the dashed earlier run share the colour";
    EXPECT_EQ(pixelsOf(png, seriesColor(1)), 0) << "before and after are one colour, not two";
    cairo_surface_destroy(png);
}

TEST(BalancePlots, TicksAreRoundAndNumbersGrouped) {
    // The count is a target and not a promise: 1234567 / 6 is about 205761, which becomes a step
    // of 200000 and needs seven steps to reach 1400000. Both ends move outwards to multiples of
    // the step, so -30 to 410 becomes -100 to 500. Equal ends still get a range, 5 to 6, and not a
    // step of zero.
    const struct {
        double min, max;
        int count;
        double low, high, step;
    } cases[] = {{0, 97, 10, 0, 100, 10},
                 {0, 1234567, 6, 0, 1400000, 200000},
                 {-30, 410, 6, -100, 500, 100},
                 {5, 5, 6, 5, 6, 1}};
    for (const auto& c : cases) {
        const Ticks t = niceTicks(c.min, c.max, c.count);
        EXPECT_DOUBLE_EQ(t.low, c.low) << c.max;
        EXPECT_DOUBLE_EQ(t.high, c.high) << c.max;
        EXPECT_DOUBLE_EQ(t.step, c.step) << c.max;
    }
    // Grouping starts at four digits, leaves the sign outside the groups, and a fraction keeps its
    // decimals.
    EXPECT_EQ(formatNumber(1234567), "1,234,567");
    EXPECT_EQ(formatNumber(-4500), "-4,500");
    EXPECT_EQ(formatNumber(999), "999");
    EXPECT_EQ(formatNumber(2.5), "2.5");
}

} // namespace
