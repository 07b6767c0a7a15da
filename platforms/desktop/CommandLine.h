// The desktop executable's options. They double as the test driver's interface, so they stay
// stable: --headless, --frames N, --input FILE, --screenshot FILE, --dump-tree FILE,
// --save-dir DIR, --resources DIR, --frame-size WxH, --seed N, --start-time T, --help; and --frame-stats
// for the window;
// --host ANSWER and --host-delay MS for the simulated store and videos; --autoplay POLICY for a
// headless run played by the scripted player.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>

struct DriverOptions {
    static constexpr engine::Size kDefaultFrameSize{1920, 1080}; // headless
    static constexpr engine::Size kDefaultWindowSize{1280, 720}; // a window's first size
    // A headless run's clock starts here unless --start-time says otherwise: 2026-01-01 12:00 UTC.
    static constexpr int64_t kDefaultStartTime = 1767268800;

    bool headless = false;
    bool help = false;
    bool frameStats = false;    // in a window: log the frame times every 10 s
    std::optional<int> frames;  // run this many frames of 1/60 s, then exit
    std::string inputFile;      // scripted touches, see InputScript.h
    std::string screenshotFile; // PNG of the last frame
    std::string dumpTreeFile;   // the scene graph as JSON at exit
    std::string recordFile;     // window: the player's input as a replayable script
    std::string saveDir;        // where the saved store lives
    std::string resourcesDir;   // the built Resources folder
    engine::Size frameSize = kDefaultFrameSize;
    bool frameSizeGiven = false;  // a window opens at --frame-size only when it was given
    std::optional<unsigned> seed; // the C library's random generator, after start-up
    int64_t startTime =
        kDefaultStartTime; // headless and recorded: the clock's first moment, seconds since 1970 UTC
    std::string hostAnswer = "succeed"; // the simulated host: succeed, fail or never
    int hostDelayMs = 1500;             // how long the simulated host takes to answer
    std::string autoplay;               // "good", "average" or "careless": a scripted player plays (headless)
};

struct CommandLineResult {
    DriverOptions options;
    std::string error; // empty when the command line was fine

    bool ok() const { return error.empty(); }
};

// argv[0] is the program name and is skipped. Values follow their option ("--frames 10") or
// are joined to it ("--frames=10").
CommandLineResult parseCommandLine(int argc, const char* const argv[]);

// Empty when `dir` is a folder the resources can be read from, else what is wrong with it.
// Checked before start-up: without it every picture, text and sound would be missing and the
// run would still look like a success.
std::string resourcesFolderProblem(const std::string& dir);

// Empty when the save folder `dir` is a folder (or could be made one) that a file can be
// written in, else what is wrong. A
// game that cannot keep its save must not start as if it could: the progress would be lost.
std::string saveFolderProblem(const std::string& dir);

// The text --help prints.
std::string commandLineHelp();

// --seed N: seeds the C library's generator with N. Called right after start-up, which seeds it
// from the clock, in a window as headless, so a seeded run repeats in either.
void seedRandomAfterStartUp(std::optional<unsigned> seed);
