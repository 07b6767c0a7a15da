// The desktop executable: the playable game in a window, and the headless test driver.
#include "CommandLine.h"
#include "HeadlessRun.h"
#include "SaveFolder.h"

#include "engine/platform/UserDefault.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <iostream>

namespace {

// Until the game's application object is part of the build, the driver shows an empty scene.
void launchEmptyScene(const DriverOptions&) {
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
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
    engine::UserDefault::getInstance().open(saveFolderFromArguments(argc, argv));
    HeadlessHooks hooks;
    hooks.launch = launchEmptyScene;
    if (options.headless)
        return runHeadless(options, hooks, std::cerr);
    std::fputs("selvarine: this build has no window yet; run it with --headless\n", stderr);
    return 2;
}
