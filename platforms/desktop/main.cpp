// The desktop executable: the playable game in a window, and the headless test driver.
#include "CommandLine.h"
#include "HeadlessRun.h"

#include "app/GameApplication.h"
#include "engine/platform/UserDefault.h"

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

std::unique_ptr<GameApplication> application;

// The view already exists (the driver's); launch reuses it.
void launchGame(const DriverOptions&) {
    application = std::make_unique<GameApplication>();
    application->initContextAttributes();
    application->applicationDidFinishLaunching();
}

} // namespace

int main(int argc, char** argv) {
    CommandLineResult parsed = parseCommandLine(argc, argv);
    if (!parsed.ok()) {
        std::fprintf(stderr, "selvarine: %s\n%s", parsed.error.c_str(), commandLineHelp().c_str());
        return 2;
    }
    DriverOptions& options = parsed.options;
    if (options.help) {
        std::fputs(commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (options.resourcesDir.empty())
        options.resourcesDir = SELVARINE_DEFAULT_RESOURCES;
    engine::UserDefault::getInstance().open(options.saveDir.empty() ? engine::UserDefault::defaultFolder()
                                                                    : options.saveDir);
    HeadlessHooks hooks;
    hooks.launch = launchGame;
    if (options.headless) {
        int status = runHeadless(options, hooks, std::cerr);
        application.reset();
        return status;
    }
    std::fputs("selvarine: this build has no window yet; run it with --headless\n", stderr);
    return 2;
}
