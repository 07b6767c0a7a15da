/*
 * Turns the request lines of a recording host into late, random calls of the game's own purchase
 * and video handlers. collect() parses the lines into pending_, and answerOne() takes one entry
 * out at random and passes it to the purchase or the video path. Each purchase success is measured
 * by the change in saved money, against what the queue of owed packs promised just before the
 * handler ran. Random draws come from the caller's generator, so their order is part of what a
 * seed replays.
 */
#include "HostAnswers.h"

#include <algorithm>

#include "data/PublicDataBase.h"
#include "data/SaveKeys.h"
#include "engine/platform/UserDefault.h"
#include "host/AdAndAnalysis.h"
#include "host/PurchaseQueue.h"
#include "support/RecordingHost.h"

namespace {

constexpr const char* kPurchasePrefix = "purchase ";
constexpr const char* kVideoRequest = "video";
// Of a hundred answers: successes, failures, and the rest never come.
constexpr int kSuccessPercent = 55;
// Rolls 0 to 54 succeed, 55 to 84 fail, and 85 to 99 get no answer.
constexpr int kFailPercent = 30;
// Of a hundred purchase successes: the ones that name their pack (the others read the saved one),
// and those followed by a second report of the same purchase.
constexpr int kNamedPackPercent = 60;
constexpr int kDuplicatePercent = 20;
// Of a hundred video successes, those the host also counts as a video shown today.
constexpr int kCountedVideoPercent = 80;

int percent(std::mt19937& random) {
    return static_cast<int>(random() % 100);
}

// The index found here is the pack number used for the payout; -1 stands for a name that matches
// no product.
int packOfProduct(const std::string& product) {
    for (int pack = 0; pack < AdAndAnalysis::kProductCount; ++pack)
        if (product == AdAndAnalysis::PRODUCT_ITEM_NAMES[pack])
            return pack;
    return -1;
}

engine::UserDefault& store() {
    return engine::UserDefault::getInstance();
}

// What a purchase success for `pack` must add to the saved money.
int owedPayout(int pack) {
    // Also keeps an unknown pack, -1, from indexing the money table below.
    if (pack < 0 || pack >= AdAndAnalysis::kProductCount)
        return 0;
    // Only presence counts: a pack listed twice still owes one payout per report.
    const std::vector<int> owed = PurchaseQueue::OwedPacks();
    if (std::find(owed.begin(), owed.end(), pack) == owed.end())
        return 0;
    return PublicDataBase.ShopPackMoney[pack];
}

// Delivers one success report and checks what it paid.
void deliverSuccess(bool namedPack, int pack, std::string& problem) {
    // The pack and its payout are read before the handler runs, because afterwards the queue may
    // no longer list the pack.
    const int reportedPack = namedPack ? pack : PurchaseQueue::NewestOwed();
    const int owed = owedPayout(reportedPack);
    const int before = store().getIntegerForKey(SaveKeys::kGameMoneyValue, 0);
    if (namedPack)
        AdAndAnalysis::ChanneItemSuccessHandler(pack);
    else
        AdAndAnalysis::buyItemSuccessHandler();
    const int paid = store().getIntegerForKey(SaveKeys::kGameMoneyValue, 0) - before;
    // Only the first mismatch is kept, so a later one does not hide where things went wrong.
    if (paid != owed && problem.empty())
        problem = "a purchase success for pack " + std::to_string(reportedPack) + " paid " +
                  std::to_string(paid) + ", owed " + std::to_string(owed);
}

} // namespace

void HostAnswers::collect(RecordingHost& host) {
    for (const std::string& line : host.requests()) {
        if (line == kVideoRequest) {
            pending_.push_back({Kind::Video, -1});
        } else if (line.rfind(kPurchasePrefix, 0) == 0) {
            // The word after the prefix is skipped and the rest is the product: "purchase 7 abc"
            // has its next space at 10, which leaves "abc".
            const size_t product = line.find(' ', std::char_traits<char>::length(kPurchasePrefix));
            pending_.push_back({Kind::Purchase,
                                packOfProduct(product == std::string::npos ? "" : line.substr(product + 1))});
        }
    }
    // Without this the next call would queue the same requests again.
    host.clearRequests();
}

std::string HostAnswers::answerOne(std::mt19937& random, std::string& problem) {
    if (pending_.empty())
        return {};
    const size_t index = random() % pending_.size();
    // Copied, since the erase below would leave a reference pointing at another entry or past the
    // end.
    const Request request = pending_[index];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(index));
    return request.kind == Kind::Purchase ? answerPurchase(request, random, problem) : answerVideo(random);
}

std::string HostAnswers::answerPurchase(const Request& request, std::mt19937& random, std::string& problem) {
    const int roll = percent(random);
    if (roll >= kSuccessPercent + kFailPercent)
        return "purchase-never";
    if (roll >= kSuccessPercent) {
        AdAndAnalysis::buyItemFailHandler();
        return "purchase-fail";
    }
    const bool named = percent(random) < kNamedPackPercent;
    deliverSuccess(named, request.pack, problem);
    if (percent(random) < kDuplicatePercent) {
        // What is owed is worked out afresh here, so once the first report has settled the pack, a
        // repeat naming it is expected to pay 0.
        deliverSuccess(named, request.pack, problem);
        return "purchase-success-twice";
    }
    return "purchase-success";
}

std::string HostAnswers::answerVideo(std::mt19937& random) {
    const int roll = percent(random);
    if (roll >= kSuccessPercent + kFailPercent)
        return "video-never";
    if (roll >= kSuccessPercent) {
        AdAndAnalysis::FailAdsVideoAward();
        return "video-fail";
    }
    if (percent(random) < kCountedVideoPercent)
        AdAndAnalysis::VideoPlayNumStting();
    AdAndAnalysis::SucceedAdsVideoAward();
    return "video-success";
}
