// What a soak run plays: how many days, from which seed, for how long at most, and how it
// reports. Parsed from the command line of selvarine_soak, filled by hand in the short test.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <vector>

struct SoakOptions {
    // Days to finish (each results screen reached counts one).
    int days = 1000;
    unsigned seed = 1;
    // Wall-clock bound in minutes; 0 is no bound. A run stopped by it is not a failure.
    double minutes = 0;
    // Wall seconds between progress lines; 0 prints none.
    double progressSeconds = 30;
    // The built Resources folder.
    std::string resources;
    // A returning player's install on this day, with the restaurant at level 1 and some money,
    // instead of a new install (the short test uses it to reach the day's menu card at once).
    std::optional<int> returningDay;
    // With the engine's asserts on, misuse normally aborts; the soak logs and refuses it instead,
    // so the failure names the seed, the day and the frame. True keeps the abort (a stack trace).
    bool abortOnMisuse = false;

    // Parses "--days N --seed N --minutes M --progress S --resources DIR --returning-day N
    // --abort-on-misuse"; on a bad argument returns nothing and says why in `error`.
    static std::optional<SoakOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};
