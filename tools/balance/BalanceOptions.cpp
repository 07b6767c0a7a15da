/*
 * Turns the simulator's argument list into a BalanceOptions, or into the text of the first error
 * found. parseBalanceOptions walks the arguments, deals with the plain flags itself and passes the
 * other options as a name and a value to apply, which checks the value and stores it. Player and
 * story names go through two tables that give both the enum value and the name to keep. An option
 * that is absent leaves the default from BalanceOptions in place.
 */
#include "BalanceOptions.h"

#include "PurchasePolicy.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

// Both row types call their members name and value, because lookUp reads those two from whichever
// table it is given.
struct PlayerName {
    std::string_view name;
    ScriptedPlayer::Policy value;
};
constexpr PlayerName kPlayers[] = {{"good", ScriptedPlayer::Policy::Good},
                                   {"average", ScriptedPlayer::Policy::Average},
                                   {"careless", ScriptedPlayer::Policy::Careless}};

struct StoryName {
    std::string_view name;
    ScriptedPlayer::StoryEnding value;
};
constexpr StoryName kStories[] = {{"first", ScriptedPlayer::StoryEnding::First},
                                  {"last", ScriptedPlayer::StoryEnding::Last},
                                  {"thrifty", ScriptedPlayer::StoryEnding::Thrifty}};

// The value a table gives a name, with the name kept; false for a name it lacks.
template <typename Row, size_t N, typename T>
bool lookUp(const Row (&table)[N], std::string_view name, T& value, std::string& kept) {
    for (const Row& row : table)
        if (row.name == name) {
            value = row.value;
            kept = name;
            return true;
        }
    return false;
}

// Accepts only text that is a number from end to end, with both limits included. "12x" stops the
// conversion early, and empty text or a number too large for T gives an error. On failure out
// keeps its old value.
template <typename T> bool parseNumber(std::string_view text, T& out, T lowest, T highest) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return false;
    out = value;
    return true;
}

// Applies one option with its value; the error text, or "" when it was fine.
std::string apply(BalanceOptions& o, std::string_view name, std::string_view value) {
    if (name == "--days")
        return parseNumber(value, o.days, 1, BalanceOptions::kMostDays)
                   ? ""
                   : "--days needs a whole number from 1 to " + std::to_string(BalanceOptions::kMostDays);
    // from_chars takes no minus sign for an unsigned type, so "-1" is refused instead of wrapping
    // round to a huge seed.
    if (name == "--seed")
        return parseNumber(value, o.seed, 0u, ~0u) ? "" : "--seed needs a whole number from 0";
    if (name == "--player")
        return lookUp(kPlayers, value, o.player, o.playerName) ? "" : "--player is good, average or careless";
    if (name == "--buy") {
        // The policy made here serves only to check the name; BalanceRun::run makes its own from
        // the stored text.
        if (!PurchasePolicy::named(value))
            return "--buy is cheapest, decorations or none";
        o.buy = value;
        return "";
    }
    if (name == "--story")
        return lookUp(kStories, value, o.story, o.storyName) ? "" : "--story is first, last or thrifty";
    if (name == "--csv")
        o.csvPath = value;
    else if (name == "--save-dir")
        o.saveFolder = value;
    else if (name == "--resources")
        o.resourcesFolder = value;
    else
        return "unknown option " + std::string(name);
    // Only the three path options get this far. An empty path, as in "--csv=", is an error, since
    // an empty field already means that the option was not given.
    return value.empty() ? std::string(name) + " needs a value" : "";
}

} // namespace

BalanceOptionsResult parseBalanceOptions(int argc, const char* const argv[]) {
    BalanceOptionsResult result;
    // Skips the program name; with argc 0 the list is simply empty.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (size_t i = 0; i < args.size() && result.ok(); ++i) {
        std::string_view name = args[i];
        if (name == "--quiet") {
            result.options.quiet = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            result.options.help = true;
            continue;
        }
        std::string_view value;
        if (const size_t equals = name.find('='); equals != std::string_view::npos) {
            // The value is cut out before name is shortened. The split is at the first equals
            // sign, so "--csv=a=b" gives the path "a=b".
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        } else if (i + 1 < args.size()) {
            // Moves i on as well, so that the value is not read again as an option.
            value = args[++i];
        } else {
            result.error = std::string(name) + " needs a value";
            break;
        }
        result.error = apply(result.options, name, value);
    }
    return result;
}

std::string balanceOptionsHelp() {
    return "usage: selvarine_balance [options]\n"
           "  Plays N days of a new install headless, through the game's own screens, and writes one\n"
           "  CSV row per day.\n"
           "  --days N              days to play (default 10)\n"
           "  --player KIND         good | average | careless (default good): how the working days are "
           "played\n"
           "  --buy POLICY          cheapest | decorations | none (default cheapest): the evening's buying\n"
           "  --story CHOICE        first | last | thrifty (default first): the story endings taken\n"
           "  --seed S              the game's random seed and the player's (default 1)\n"
           "  --csv FILE            the CSV to write (default none)\n"
           "  --save-dir DIR        the save folder, which must hold no save (default: a temporary one)\n"
           "  --resources DIR       the game's Resources (default: this build's)\n"
           "  --quiet               no line per day, only the totals\n";
}
