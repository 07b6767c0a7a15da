// The host of the tests: records every request the game makes of the host and answers as the
// test scripts it (by default it never answers, so the test delivers the answers itself by
// calling AdAndAnalysis, in any order and at any time).
//
//   RecordingHost& host = RecordingHost::install();
//   host.setVideoScript({SimulatedHost::Answer::Succeed, 0.5f});
//   ... tap the double button ...
//   EXPECT_EQ(host.requests(), std::vector<std::string>{"video"});
//   RecordingHost::uninstall();
#pragma once

#include "host/SimulatedHost.h"

#include <string>
#include <vector>

class RecordingHost : public SimulatedHost {
public:
    RecordingHost();

    // Installs a new recording host as the game's host and returns it.
    static RecordingHost& install();
    // Puts the do-nothing host back.
    static void uninstall();

    const std::vector<std::string>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

protected:
    void onRequest(const std::string& line) override { requests_.push_back(line); }

private:
    std::vector<std::string> requests_;
};
