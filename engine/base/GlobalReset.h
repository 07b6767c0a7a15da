// One reset for every global that outlives a scene: the engine's singletons and caches, and
// whatever a program built on the engine keeps in globals. Each global says, in the file that
// defines it, how it goes back to how the program started; no list of them is kept anywhere else.
// Adding a global adds its registration beside it:
//
//     namespace {
//     const engine::GlobalReset kResetNodeFiles{engine::ResetStage::Caches, "node files",
//                                               [] { NodeFile::clearCache(); }};
//     }
//
// Tests begin and end each case with resetGlobals(); a test that quits and launches the game
// again (the next start of the same install) calls resetRunGlobals(), which forgets what a
// process exit forgets and keeps the device around it.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Resets run stage by stage, and in the order they registered within a stage.
enum class ResetStage {
    // The running scenes with their actions, schedules and touch listeners. First: a node's
    // destructor may still reach the globals of the later stages.
    Scenes,
    // What is read from the resources and kept: textures, sprite frames, parsed files, fonts.
    Caches,
    // What one run of the program set up: records, installed services, handlers.
    Run,
    // What stands for the device and the host app around the program: the wall clock, the
    // device's language, where the package's files are found, the open saved store, the host's
    // services. A test sets them up as the device it plays on, and they outlive a relaunch.
    Device,
};

class GlobalReset {
public:
    using Function = void (*)();
    // Registers `reset` under a short name (the global, in plain words).
    GlobalReset(ResetStage stage, const char* name, Function reset);
    GlobalReset(const GlobalReset&) = delete;
    GlobalReset& operator=(const GlobalReset&) = delete;
};

// Runs every registered reset: the program as it started.
void resetGlobals();
// Runs the resets of every stage but Device: what a process exit forgets.
void resetRunGlobals();
// The registered names in the order resetGlobals() runs them.
std::vector<std::string> registeredGlobalResets();

} // namespace engine
