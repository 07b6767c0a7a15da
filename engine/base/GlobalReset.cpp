#include "engine/base/GlobalReset.h"

#include <algorithm>

namespace engine {

namespace {

struct Registration {
    ResetStage stage;
    const char* name;
    GlobalReset::Function reset;
};

// A function's static, so that registrations made while other files' statics are initialised
// find it constructed.
std::vector<Registration>& registrations() {
    static std::vector<Registration> all;
    return all;
}

// By stage; a stable sort keeps the order of registration within one.
std::vector<Registration> inOrder() {
    std::vector<Registration> sorted = registrations();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Registration& a, const Registration& b) { return a.stage < b.stage; });
    return sorted;
}

void runUpTo(ResetStage last) {
    for (const Registration& registration : inOrder())
        if (registration.stage <= last)
            registration.reset();
}

} // namespace

GlobalReset::GlobalReset(ResetStage stage, const char* name, Function reset) {
    registrations().push_back({stage, name, reset});
}

void resetGlobals() {
    runUpTo(ResetStage::Device);
}

void resetRunGlobals() {
    runUpTo(ResetStage::Run);
}

std::vector<std::string> registeredGlobalResets() {
    std::vector<std::string> names;
    for (const Registration& registration : inOrder())
        names.emplace_back(registration.name);
    return names;
}

} // namespace engine
