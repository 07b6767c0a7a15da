// SimulatedHost: a stand-in for the store and the video network. It answers purchases and
// videos on the main thread after a delay of simulated or real frame time, as it is told:
// succeed, fail, or never answer. Nothing is bought and no advert is shown; the desktop build
// lets a player try every flow with it, and tests script it (tests/support/RecordingHost).
#pragma once

#include "host/GameHost.h"

#include <functional>
#include <string>

class SimulatedHost : public GameHost {
public:
    enum class Answer { Succeed, Fail, Never };
    struct Script {
        Answer answer = Answer::Succeed;
        float delaySeconds = 1.0f;
    };

    SimulatedHost() = default;
    ~SimulatedHost() override;
    SimulatedHost(const SimulatedHost&) = delete;
    SimulatedHost& operator=(const SimulatedHost&) = delete;

    void setPurchaseScript(Script script) { purchaseScript_ = script; }
    void setVideoScript(Script script) { videoScript_ = script; }

    void purchase(PayWay way, const std::string& productId) override;
    void playVideo() override;
    void sendAnalytics(int code) override;
    void requestReview() override;

    // Answers scheduled and not yet delivered.
    int pendingAnswers() const { return pending_; }

    // "Succeed", "fail" or "never" (any case); false when the word is none of them.
    static bool parseAnswer(const std::string& word, Answer& answer);

protected:
    // Each request as one line ("purchase 3 <product>", "video", "analytics 3", "review").
    virtual void onRequest(const std::string& line) { (void)line; }

private:
    void answerLater(const Script& script, std::function<void()> succeed, std::function<void()> fail);

    Script purchaseScript_;
    Script videoScript_;
    int nextAnswerKey_ = 0;
    int pending_ = 0;
};
