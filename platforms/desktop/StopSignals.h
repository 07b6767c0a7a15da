// SIGINT and SIGTERM as a request to stop: while a StopSignals lives, either signal only sets
// a flag that the frame loop reads, so the run ends after its frame and still writes its
// outputs. The handlers that were there before come back when it goes.
#pragma once

#include <csignal>

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether a stop was asked for since this object was made.
    static bool requested();

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};
