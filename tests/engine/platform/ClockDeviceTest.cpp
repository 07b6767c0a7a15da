/*
 * Checks Clock against a hand-driven time source and against the system's own, then checks how
 * Device turns locale text into a language. Both are reached through static calls, so the
 * installed source, the fixed language code and the environment variables outlive a test. A test
 * that changes them therefore has to undo that before it ends.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

TEST(Clock, ManualClockMovesOnlyWhenToldAndKeepsItsCalendar) {
    // The unique_ptr goes to Clock, and the plain pointer that comes back is only for steering the
    // source while it is installed.
    auto* clock =
        static_cast<ManualClock*>(Clock::setSource(std::make_unique<ManualClock>(1767225600, 250000)));
    // 2026-01-01 00:00 UTC: day 0; one second earlier it is still 2025's last day (364).
    EXPECT_EQ(Clock::now().seconds, 1767225600);
    EXPECT_EQ(Clock::now().microseconds, 250000);
    EXPECT_EQ(Clock::localDayOfYear(), 0);
    clock->advance(-1);
    EXPECT_EQ(Clock::localDayOfYear(), 364);
    clock->setUtcOffset(3600); // an hour east of UTC it is already the new year
    EXPECT_EQ(Clock::localDayOfYear(), 0);
    clock->set(1767225600 + 59 * 86400);
    // January and February take 31 + 28 = 59 days, so the zero-based day 59 is 1 March. The
    // one-hour offset still applies and only moves the time to 01:00.
    EXPECT_EQ(Clock::localDayOfYear(), 59); // 1 March 2026
    clock->setReadable(false);
    EXPECT_FALSE(Clock::tryNow());
    EXPECT_EQ(Clock::now().seconds, 0);
    Clock::setSource(nullptr);
}

TEST(Clock, SystemClockReadsTheTime) {
    auto now = SystemClock().read();
    ASSERT_TRUE(now);
    EXPECT_GT(now->seconds, 1'700'000'000);
    EXPECT_GE(now->microseconds, 0);
    EXPECT_LT(now->microseconds, 1'000'000);
    int day = SystemClock().localDayOfYear(now->seconds);
    EXPECT_GE(day, 0);
    // Days count from zero, so 365 is reached only on the last day of a leap year.
    EXPECT_LE(day, 365);
}

TEST(Device, LanguageFromTheLocale) {
    struct Case {
        const char* locale;
        const char* code;
        LanguageType language;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", "zh", LanguageType::Chinese},
        {"zh_TW", "zh", LanguageType::Chinese},
        {"th_TH.UTF-8", "th", LanguageType::Thai},
        {"en_GB.UTF-8", "en", LanguageType::English},
        {"C", "en", LanguageType::English},
        {"POSIX", "en", LanguageType::English},
        {"", "en", LanguageType::English},
        {"fil_PH", "fil", LanguageType::Other},
        {"DE_de", "de", LanguageType::German},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Device::languageCodeFromLocale(c.locale), c.code);
        EXPECT_EQ(Device::languageFromCode(c.code), c.language);
    }
}

TEST(Device, ReadsLcAllThenLcMessagesThenLangUnlessFixed) {
    auto keep = [](const char* name) {
        const char* v = std::getenv(name);
        return std::make_pair(std::string(name), v ? std::optional<std::string>(v) : std::nullopt);
    };
    // Values are copied into strings because a later setenv may invalidate the pointer getenv
    // gave.
    auto saved = {keep("LC_ALL"), keep("LC_MESSAGES"), keep("LANG")};
    ::setenv("LC_ALL", "", 1);
    ::setenv("LC_MESSAGES", "th_TH.UTF-8", 1);
    ::setenv("LANG", "zh_CN.UTF-8", 1);
    // LC_MESSAGES decides ahead of LANG, hence Thai and not Chinese.
    EXPECT_EQ(Device::getLanguage(), LanguageType::Thai);
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    EXPECT_EQ(Device::getLanguageCode(), "zh");
    Device::setLanguageCode("fr");
    EXPECT_EQ(Device::getLanguage(), LanguageType::French);
    Device::setLanguageCode("");
    // The fixed code no longer applies, so LC_ALL's zh_CN decides again.
    EXPECT_EQ(Device::getLanguage(), LanguageType::Chinese);
    // A variable that was absent has to be removed again, since an empty one is a different state.
    for (const auto& [name, value] : saved) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
}
