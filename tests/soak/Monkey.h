// The monkey: at the frames the soak runner gives it, one action on the screen as it stands,
// chosen at random among those that fit the screen (with a lean towards the ones not tried yet,
// so a short run tries each of them). Its own seeded generator; the game's draws (the C
// library's generator) are left alone.
//
// Actions: taps anywhere; two to five fingers put down, moved, lifted or cancelled; opening and
// closing every window (settings on the home screen, pause in the day, the day's menu card, the
// upgrade screen from home and the results' panel, the money shop from the upgrade screen and
// the story) and taps inside them (the switches, the languages, the shop's packs, the upgrade
// tabs and buttons, the results' double button, the story's choices); the pause window's
// continue, replay and home; the settings' exit button. Going to the background and restarting
// the app are carried out by the runner, which owns the app: the monkey asks for them.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class Monkey {
public:
    enum class Request { None, Background };
    struct Turn {
        std::string action; // "" when nothing was done
        Request request = Request::None;
    };

    explicit Monkey(unsigned seed);

    // One action on the running scene (through the director's input queue).
    Turn act();
    // Lifts every finger still down, by an end or a cancel (the end of a burst, a restart).
    void liftFingers(bool touchesReachTheGame = true);
    bool fingersDown() const { return !fingers_.empty(); }

    std::mt19937& random() { return random_; }
    const std::map<std::string, uint64_t>& counts() const { return counts_; }
    // The names of every action the monkey has.
    std::vector<std::string> actionNames() const;

private:
    struct Action {
        const char* name;
        int weight;
        std::function<bool()> fits;
        std::function<void()> run;
    };
    void buildActions();
    const Action* choose();
    engine::Vec2 anywhere();
    void tap(const engine::Vec2& at);
    void tapNode(const engine::Node* node);
    void fingersDownAnywhere();
    void moveFingers();

    std::mt19937 random_;
    std::vector<Action> actions_;
    std::map<std::string, uint64_t> counts_;
    std::vector<engine::TouchPoint> fingers_;
    bool backgroundAsked_ = false;
};
