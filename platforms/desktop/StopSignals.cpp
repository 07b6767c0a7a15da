/*
 * Turns two signals into a flag that the frame loop polls; the handler only writes a volatile
 * sig_atomic_t, which is allowed inside a signal handler.
 */
#include "StopSignals.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void requestStop(int) {
    stopRequested = 1;
}

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so an early signal is not lost.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool StopSignals::requested() {
    return stopRequested != 0;
}
