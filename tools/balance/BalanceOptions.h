// The balance simulator's command line:
//   selvarine_balance --days N --player good|average|careless --buy cheapest|decorations|none
//                     --story first|last|thrifty --seed S --csv out.csv [--save-dir DIR]
//                     [--resources DIR] [--quiet]
// Every option also takes the form --name=value.
#pragma once

#include "player/ScriptedPlayer.h"

#include <string>

struct BalanceOptions {
    static constexpr int kMostDays = 100000;

    int days = 10;
    ScriptedPlayer::Policy player = ScriptedPlayer::Policy::Good;
    std::string playerName = "good";
    std::string buy = "cheapest";
    ScriptedPlayer::StoryEnding story = ScriptedPlayer::StoryEnding::First;
    std::string storyName = "first";
    unsigned seed = 1;
    std::string csvPath;         // empty: no CSV
    std::string saveFolder;      // empty: a temporary folder, removed at the end
    std::string resourcesFolder; // empty: the Resources of this build
    bool quiet = false;
    bool help = false;
};

struct BalanceOptionsResult {
    BalanceOptions options;
    std::string error; // empty when the command line was understood

    bool ok() const { return error.empty(); }
};

BalanceOptionsResult parseBalanceOptions(int argc, const char* const argv[]);
std::string balanceOptionsHelp();
