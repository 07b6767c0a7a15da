/*
 * Reads script text line by line into touch events and stops at the first bad line, naming its
 * number in the error. Events read before that line stay in the result, not yet sorted, so check
 * ok() before using them.
 */
#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

using engine::TouchPhase;

namespace {

bool phaseNamed(const std::string& word, TouchPhase& phase) {
    if (word == "down")
        phase = TouchPhase::Began;
    else if (word == "move")
        phase = TouchPhase::Moved;
    else if (word == "up")
        phase = TouchPhase::Ended;
    else if (word == "cancel")
        phase = TouchPhase::Cancelled;
    else
        return false;
    return true;
}

} // namespace

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF file; without this a blank line would count
        // as a bad one.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream fields(line);
        long long frame = 0;
        std::string phaseWord, rest;
        int id = 0;
        float x = 0, y = 0;
        TouchPhase phase{};
        // The extra read catches a sixth word, which makes the line invalid.
        if (!(fields >> frame >> phaseWord >> id >> x >> y) || (fields >> rest)) {
            script.error = "line " + std::to_string(number) + ": expected 'FRAME down|move|up ID X Y'";
            return script;
        }
        // The upper limit also keeps the later cast to int in range.
        if (frame < 1 || frame > 100'000'000) {
            script.error = "line " + std::to_string(number) + ": the frame must be 1 or more";
            return script;
        }
        if (!phaseNamed(phaseWord, phase)) {
            script.error = "line " + std::to_string(number) + ": unknown phase '" + phaseWord + "'";
            return script;
        }
        if (!std::isfinite(x) || !std::isfinite(y)) {
            script.error = "line " + std::to_string(number) + ": the position must be a number";
            return script;
        }
        auto& events = script.events;
        // Only the last event is compared: "5 down 1", "5 down 2" give one event with two points,
        // but a "5 move 1" between them makes three events.
        bool sameEvent = !events.empty() && events.back().frame == frame && events.back().phase == phase;
        if (!sameEvent)
            events.push_back({static_cast<int>(frame), phase, {}});
        events.back().points.push_back({id, {x, y}});
    }
    // The sort must be stable, so that a down and an up in the same frame keep their file order.
    std::stable_sort(
        script.events.begin(), script.events.end(),
        [](const ScriptedTouchEvent& a, const ScriptedTouchEvent& b) { return a.frame < b.frame; });
    return script;
}
