// AveragePolicy: a player who knows the game but is slower than the good one and makes a
// person's mistakes. It plays the good policy's moves on what it has noticed, which is not
// always what the floor shows:
// - it looks at the floor only every 8 to 12 frames, and a new customer only after a moment;
// - now and then it misreads a dish of an order and builds one nobody asked for, which it throws
//   away (or parks) once it sees its mistake;
// - now and then it works for the wrong customer first, not the most hurried one;
// - now and then it forgets a pot on the stove until it burns;
// - now and then its quick taps on the trash come too slowly, so the food stays for a moment.
// It paces its own taps, the taps of a throw too. Every chance is drawn from the player's own
// generator, never the game's.
#pragma once

#include "player/GoodPolicy.h"

#include <optional>
#include <random>
#include <vector>

class AveragePolicy {
public:
    static constexpr int kMinFramesPerLook = 8;
    static constexpr int kMaxFramesPerLook = 12;
    // The taps of a throw, and of a throw that comes too slowly for the quick-tap window.
    static constexpr int kFramesPerTrashTap = 3;
    static constexpr int kFramesPerFumbledTrashTap = 30;

    // Where to tap now, if anywhere, and how many frames pass before the next look.
    struct Look {
        std::optional<engine::Vec2> tap;
        int framesToNextLook = kMinFramesPerLook;
    };

    Look next(const FloorView& view, std::mt19937& random);

private:
    // The floor as this player has taken it in: only noticed customers, its misreading and its
    // focus applied, a forgotten pot seen as still cooking.
    FloorView perceived(const FloorView& view, std::mt19937& random);
    void noticeCustomers(const FloorView& view, std::mt19937& random);
    void misreadNewOrder(const OrderView& order, std::mt19937& random);
    void forgetPots(const FloorView& view, std::mt19937& random);
    void driftFocus(const std::vector<OrderView>& orders, std::mt19937& random);
    Look startMove(const std::optional<PlayerMove>& move, std::mt19937& random);
    Look continueThrow(std::mt19937& random);
    void endMisreadOnceMade(const FloorView& view);

    struct Misread {
        int slot = -1; // -1: no misreading
        int realDish = -1;
        int wrongDish = -1;
        int until = 0;
    };
    struct Focus {
        int slot = -1; // -1: the most hurried customer first, as it should be
        int until = 0;
    };

    GoodPolicy good_;
    int frame_ = 0;           // frames since the day's first look
    bool present_[3] = {};    // a customer's order was there at the last look
    int noticedFrom_[3] = {}; // the frame from which that customer is seen
    CookState lastStoveState_[3] = {CookState::Idle, CookState::Idle, CookState::Idle}; // at the last look
    int forgottenUntil_[3] = {}; // a finished pot is out of mind until this frame
    Misread misread_;
    Focus focus_;
    std::vector<int> seenDishes_; // dishes ordered so far today, the ones a misreading can take
    engine::Vec2 throwAt_;
    int throwTapsLeft_ = 0;
    int throwGap_ = kFramesPerTrashTap;
};
