// The soak's side of the host: the requests the game made of the recording host (purchases,
// videos) wait here and are answered later, one at a time, in random order: a success, a
// failure, a second success for the same purchase, or never (the request is dropped). Answers
// may come after the screen that asked is gone and after a restart of the app. Each purchase
// success is checked: it pays the owed pack once, and nothing when nothing is owed.
#pragma once

#include <random>
#include <string>
#include <vector>

class RecordingHost;

class HostAnswers {
public:
    enum class Kind { Purchase, Video };
    struct Request {
        Kind kind = Kind::Video;
        int pack = -1; // purchases: the product index asked for
    };

    // Takes the requests the host recorded since the last call.
    void collect(RecordingHost& host);
    bool hasPending() const { return !pending_.empty(); }
    size_t pending() const { return pending_.size(); }

    // Answers one waiting request. Returns the name of the answer given ("purchase-success",
    // "video-fail", "never", ...); a payout that was wrong is described in `problem`.
    std::string answerOne(std::mt19937& random, std::string& problem);

private:
    std::string answerPurchase(const Request& request, std::mt19937& random, std::string& problem);
    std::string answerVideo(std::mt19937& random);

    std::vector<Request> pending_;
};
