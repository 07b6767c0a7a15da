/*
 * Reports each request as a line to onRequest and answers purchases and videos through the
 * director's scheduler. answerLater picks the success or failure callback when the request is
 * made, so a script set later does not change answers already waiting. The answers call the
 * AdAndAnalysis handlers directly.
 */
#include "host/SimulatedHost.h"

#include "engine/runtime/Director.h"
#include "host/AdAndAnalysis.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char* kAnswerKeyPrefix = "simulated-host-answer-";
}

SimulatedHost::~SimulatedHost() {
    // Waiting answers hold a pointer to this object, so they must be cancelled before it goes.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void SimulatedHost::purchase(PayWay way, const std::string& productId) {
    onRequest("purchase " + std::to_string(way) + " " + productId);
    answerLater(purchaseScript_, AdAndAnalysis::buyItemSuccessHandler, AdAndAnalysis::buyItemFailHandler);
}

void SimulatedHost::playVideo() {
    onRequest("video");
    // A network counts the video it showed before it reports the reward.
    answerLater(
        videoScript_,
        [] {
            // Only a successful answer counts towards the day's videos; a failed one leaves the
            // counter alone.
            AdAndAnalysis::VideoPlayNumStting();
            AdAndAnalysis::SucceedAdsVideoAward();
        },
        AdAndAnalysis::FailAdsVideoAward);
}

void SimulatedHost::sendAnalytics(int code) {
    onRequest("analytics " + std::to_string(code));
}

void SimulatedHost::requestReview() {
    onRequest("review");
}

void SimulatedHost::answerLater(const Script& script, std::function<void()> succeed,
                                std::function<void()> fail) {
    // A request that is never answered does not count as pending; the game's wait shield then
    // leaves on its own timer.
    if (script.answer == Answer::Never)
        return;
    std::function<void()> answer = script.answer == Answer::Succeed ? std::move(succeed) : std::move(fail);
    ++pending_;
    // The director's scheduler, not a node's: the answer outlives scene changes and a paused day,
    // as the real host's would.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this, answer](float) {
            // The count drops before the handler runs, so a handler that makes a new request does
            // not find its own answer still pending.
            --pending_;
            answer();
        },
        this, kAnswerKeyPrefix + std::to_string(nextAnswerKey_++), std::max(script.delaySeconds, 0.0f), 0, 0,
        false);
}

// The word must match in full, and the answer is left untouched when it does not.
bool SimulatedHost::parseAnswer(const std::string& word, Answer& answer) {
    std::string lower = word;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "succeed")
        answer = Answer::Succeed;
    else if (lower == "fail")
        answer = Answer::Fail;
    else if (lower == "never")
        answer = Answer::Never;
    else
        return false;
    return true;
}
