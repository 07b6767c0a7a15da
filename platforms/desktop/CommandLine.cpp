/*
 * Turns argv into DriverOptions, checks the folders a run depends on and builds the help text.
 * parseCommandLine walks the arguments once, splits each option from its value and hands the value
 * to a small parser or stores it as it is. It stops at the first bad argument, so the options are
 * complete only when the error is empty; a repeated option takes its last value. The folder checks
 * use the same convention: an empty string means success, anything else is the message to show.
 */
#include "CommandLine.h"

#include "host/SimulatedHost.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// A file of this name in the checked folder is emptied and then deleted, so the name must stay
// different from that of any file worth keeping.
constexpr const char* kWriteProbeName = ".selvarine-write-check";

// Permissions alone do not tell (a read-only disk, a folder of another user, root): the folder
// is writable when a file can be made in it.
std::string folderWriteProblem(const std::string& dir) {
    const std::string probe = (std::filesystem::path(dir) / kWriteProbeName).string();
    // Without O_EXCL a probe left behind by an interrupted run is simply reused and does not count
    // as a failure.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

constexpr int kMaxFrameSide = 16384;
constexpr int kMaxHostDelayMs = 60000;

// Succeeds only when the whole text is one number that fits T: "10x" stops at the x and fails, as
// do a leading space or plus sign. On such a failure value may already hold the leading digits, so
// callers pass a local and copy it after success.
template <typename T> bool parseNumber(std::string_view text, T& value) {
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool parseFrameSize(std::string_view text, engine::Size& size) {
    // Splits at the first x: "1920x1080" gives 1920 and 1080, while "1920x1080x2" leaves "1080x2"
    // for the height, which parseNumber refuses. A missing side is an empty text and fails there
    // too.
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos)
        return false;
    int width = 0, height = 0;
    if (!parseNumber(text.substr(0, x), width) || !parseNumber(text.substr(x + 1), height))
        return false;
    if (width <= 0 || height <= 0 || width > kMaxFrameSide || height > kMaxFrameSide)
        return false;
    // Reached only with both sides in 1 to kMaxFrameSide, whole numbers that a float holds
    // exactly. On failure size keeps its old value.
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

// The start of a headless clock: up to the end of 2099, far enough for any test of the game's
// dates and short of any sum's limit.
constexpr int64_t kLatestStartTime = 4102444799;

// Accepts plain seconds or a UTC date and writes seconds only on success, so the caller can pass
// the option itself and keep its default on failure.
bool parseStartTime(std::string_view text, int64_t& seconds) {
    int64_t value = 0;
    // A date such as 2026-01-01T12:00:00Z stops this parse at the first dash and goes on to the
    // branch below, which replaces the 2026 left in value.
    if (!parseNumber(text, value)) {
        std::tm utc{};
        char zone = 0;
        // sscanf needs a terminated string, which a string_view does not promise.
        const std::string copy(text);
        int consumed = 0;
        // The result 7 counts six numbers and the zone letter; %n is not counted. Comparing
        // consumed with the length refuses text after the Z.
        if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                        &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
            zone != 'Z' || consumed != static_cast<int>(copy.size()))
            return false;
        // timegm rewrites its argument into a normal date, so the fields as typed are kept for the
        // comparison.
        std::tm asked = utc;
        // std::tm counts years from 1900 and months from 0: 2026-01 becomes 126 and 0.
        utc.tm_year -= 1900;
        utc.tm_mon -= 1;
        // The fields are read as UTC, whatever the machine's time zone. A second of 60 rolls into
        // the next minute and is refused by the comparison too.
        value = static_cast<int64_t>(timegm(&utc));
        // timegm folds 31 February into March: a date that moved was not a date.
        if (utc.tm_year != asked.tm_year - 1900 || utc.tm_mon != asked.tm_mon - 1 ||
            utc.tm_mday != asked.tm_mday || utc.tm_hour != asked.tm_hour || utc.tm_min != asked.tm_min ||
            utc.tm_sec != asked.tm_sec)
            return false;
    }
    // Applies to both forms: a date before 1970 comes out negative and is refused just like a
    // typed negative number.
    if (value < 0 || value > kLatestStartTime)
        return false;
    seconds = value;
    return true;
}

} // namespace

std::string resourcesFolderProblem(const std::string& dir) {
    std::error_code error;
    // The error_code overloads report failures through error, so they reach the caller as text and
    // not as an exception.
    const auto status = std::filesystem::status(dir, error);
    if (!std::filesystem::exists(status))
        return "the resources folder " + dir +
               " does not exist (build the resources, or name them with --resources DIR)";
    if (!std::filesystem::is_directory(status))
        return "the resources folder " + dir + " is not a folder";
    // Opening the folder shows that it can be listed, which its status alone does not. No entry is
    // looked at, so an empty folder passes.
    std::filesystem::directory_iterator entries(dir, error);
    if (error)
        return "the resources folder " + dir + " cannot be read: " + error.message();
    return {};
}

std::string saveFolderProblem(const std::string& dir) {
    std::error_code error;
    // Missing parents are made as well, and the folders stay even if a later check fails. A folder
    // that already exists is no error.
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir, error))
        return "the save folder " + dir + " cannot be made" +
               (error ? ": " + error.message() : std::string());
    if (std::string problem = folderWriteProblem(dir); !problem.empty())
        return "the save folder " + dir + " cannot be written: " + problem;
    return {};
}

namespace {
// The casts keep to_string from printing decimals: 1280x720, not 1280.000000x720.000000.
std::string sizeText(engine::Size size) {
    return std::to_string(int(size.width)) + "x" + std::to_string(int(size.height));
}
} // namespace

// The default sizes come from DriverOptions, so they follow a change there; the other defaults and
// limits are plain text and must be changed by hand.
std::string commandLineHelp() {
    return std::string(
               "usage: selvarine [options]\n"
               "  --headless           no window: software drawing, frames of exactly 1/60 s\n"
               "  --frames N           run N frames, then exit\n"
               "  --input FILE         scripted touches: lines 'FRAME down|move|up ID X Y' (design units)\n"
               "  --screenshot FILE    write the last frame as PNG\n"
               "  --dump-tree FILE     write the scene graph as JSON at exit\n"
               "  --save-dir DIR       keep the saved game in DIR\n"
               "  --resources DIR      read the game's resources from DIR\n"
               "  --frame-size WxH     the screen in pixels: a window's first size (default ") +
           sizeText(DriverOptions::kDefaultWindowSize) +
           "), whose\n"
           "                       shape decides the layout; headless, the frame (default " +
           sizeText(DriverOptions::kDefaultFrameSize) +
           ")\n"
           "  --seed N             seed the random generator with N after start-up\n"
           "  --record FILE        in a window: write what the player does as an input script that\n"
           "                       --headless --input FILE replays exactly (docs/test-driver.md)\n"
           "  --start-time T       headless or recorded: the game's clock starts at T (seconds since 1970 "
           "UTC, or\n"
           "                       YYYY-MM-DDTHH:MM:SSZ; default 2026-01-01T12:00:00Z) and follows the "
           "frames\n"
           "  --frame-stats        in a window, log the frame times every 10 s\n"
           "  --host ANSWER        the simulated store and videos: succeed (default), fail or never\n"
           "  --host-delay MS      the simulated host answers after MS milliseconds (default 1500)\n"
           "  --autoplay POLICY    a scripted player (good, average or careless) plays from the home\n"
           "                       screen's start button to the day's results; headless the run then ends,\n"
           "                       a window stays on the results until it is closed\n"
           "  --help               show this text\n";
}

void seedRandomAfterStartUp(std::optional<unsigned> seed) {
    // Tests whether a seed was given, not its value: --seed 0 seeds as well.
    if (seed)
        std::srand(*seed);
}

CommandLineResult parseCommandLine(int argc, const char* const argv[]) {
    CommandLineResult result;
    DriverOptions& o = result.options;
    // Also copes with argc 0, where there is no program name to skip. The views point into argv;
    // values that are kept are copied into the options.
    std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg, value;
        bool joined = false;
        // Only the first '=' splits, so "--input=a=b" names the file "a=b".
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            joined = true;
        }
        // Captures name by reference, so it reports the option without its joined value:
        // "--frames=x" gives an error starting with "--frames: ".
        auto fail = [&](const std::string& why) {
            result.error = std::string(name) + ": " + why;
            return result;
        };
        // Parsing goes on after --help, so a bad argument behind it still ends in an error.
        if (name == "--headless" || name == "--help" || name == "-h" || name == "--frame-stats") {
            if (joined)
                return fail("takes no value");
            (name == "--headless" ? o.headless : name == "--frame-stats" ? o.frameStats : o.help) = true;
            continue;
        }
        // Checked before a value is taken, so a misspelt option is reported as unknown and not as
        // lacking a value. A name added here needs its own branch below, or the last else stores
        // its value as the resources folder.
        static constexpr std::string_view kWithValue[] = {
            "--frames",    "--input",      "--screenshot", "--dump-tree", "--save-dir",
            "--resources", "--frame-size", "--seed",       "--host",      "--host-delay",
            "--autoplay",  "--start-time", "--record"};
        bool takesValue = false;
        for (std::string_view known : kWithValue)
            takesValue |= name == known;
        if (!takesValue)
            return fail("unknown option (see --help)");
        if (!joined) {
            if (i + 1 >= args.size())
                return fail("needs a value");
            // The next argument is taken whatever it looks like: "--input --headless" reads a file
            // named "--headless". Advancing i keeps it from being parsed as an option.
            value = args[++i];
        }
        if (name == "--frames") {
            int frames = 0;
            if (!parseNumber(value, frames) || frames < 0)
                return fail("expects a whole number of frames");
            // 0 is a valid budget and differs from an empty optional, which sets no limit.
            o.frames = frames;
        } else if (name == "--seed") {
            // The unsigned type makes parseNumber refuse "-1", and 4294967296 fails as out of
            // range.
            uint32_t seed = 0;
            if (!parseNumber(value, seed))
                return fail("expects a number from 0 to 4294967295");
            o.seed = seed;
        } else if (name == "--start-time") {
            if (!parseStartTime(value, o.startTime))
                return fail("expects seconds since 1970 (UTC) or YYYY-MM-DDTHH:MM:SSZ");
        } else if (name == "--host-delay") {
            int delay = 0;
            if (!parseNumber(value, delay) || delay < 0 || delay > kMaxHostDelayMs)
                return fail("expects milliseconds from 0 to 60000");
            o.hostDelayMs = delay;
        } else if (name == "--host") {
            // Used only to check the word; the options keep the text.
            SimulatedHost::Answer answer;
            if (!SimulatedHost::parseAnswer(std::string(value), answer))
                return fail("expects succeed, fail or never");
            o.hostAnswer = value;
        } else if (name == "--frame-size") {
            if (!parseFrameSize(value, o.frameSize))
                return fail("expects WIDTHxHEIGHT in pixels, e.g. 1920x1080");
            // The size alone cannot tell: --frame-size 1920x1080 equals the headless default.
            o.frameSizeGiven = true;
        } else if (name == "--autoplay") {
            if (value != "good" && value != "average" && value != "careless")
                return fail("expects good, average or careless");
            o.autoplay = value;
        } else if (value.empty()) {
            // Catches "--input=" and an empty argument for the file and folder options below,
            // where an empty string stands for not given. The options above refuse empty text in
            // their own checks.
            return fail("needs a value");
        } else if (name == "--input") {
            o.inputFile = value;
        } else if (name == "--screenshot") {
            o.screenshotFile = value;
        } else if (name == "--record") {
            o.recordFile = value;
        } else if (name == "--dump-tree") {
            o.dumpTreeFile = value;
        } else if (name == "--save-dir") {
            o.saveDir = value;
        } else {
            // Only --resources is left here, since kWithValue has let no other name through.
            o.resourcesDir = value;
        }
    }
    return result;
}
