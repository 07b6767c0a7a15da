/*
 * Holds one replaceable callback for the back action and tells the caller whether there was one to
 * run.
 */
#include "engine/runtime/BackKey.h"

#include "engine/base/GlobalReset.h"

namespace engine {

namespace {
std::function<void()>& handler() {
    static std::function<void()> current;
    return current;
}
} // namespace

void setBackKeyHandler(std::function<void()> newHandler) {
    handler() = std::move(newHandler);
}

bool dispatchBackKey() {
    // A copy: the handler may replace itself.
    std::function<void()> current = handler();
    // Calling an empty std::function would throw std::bad_function_call.
    if (!current)
        return false;
    current();
    return true;
}

namespace {
const GlobalReset kReset{ResetStage::Run, "back key handler", [] { setBackKeyHandler(nullptr); }};
} // namespace

} // namespace engine
