/*
 * Parses a script line by line into two lists, touches and app events, which a run walks side by
 * side, each with its own index. The first bad line ends the parse with its number in the error.
 * Lines may stand in any frame order, because both lists are sorted at the end. The phase words
 * live in one table used for reading and writing, so recorded words parse back.
 */
#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

using engine::TouchPhase;

namespace {

// Ten years: more is a typing mistake, and the clock's sums stay far from their limits.
constexpr long long kMaxAwaySeconds = 10LL * 366 * 24 * 3600;

constexpr std::pair<TouchPhase, const char*> kPhaseWords[] = {
    {TouchPhase::Began, "down"}, {TouchPhase::Moved, "move"}, {TouchPhase::Ended, "up"}, {TouchPhase::Cancelled, "cancel"}};

bool phaseNamed(const std::string& word, TouchPhase& phase) {
    for (const auto& [named, text] : kPhaseWords) {
        if (word == text) {
            phase = named;
            return true;
        }
    }
    return false;
}

} // namespace

const char* inputScriptPhaseWord(TouchPhase phase) {
    for (const auto& [named, text] : kPhaseWords) {
        if (named == phase)
            return text;
    }
    return "cancel";
}

InputScript parseInputScript(std::string_view text) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // A blank line from a CRLF file would otherwise hold a lone carriage return, pass the
        // blank test below and be refused.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream fields(line);
        long long frame = 0;
        std::string phaseWord, rest;
        // Returns a copy of the script as far as it got, with earlier events still in it and
        // unsorted, so callers check ok() first.
        auto fail = [&](const std::string& why) {
            script.error = "line " + std::to_string(number) + ": " + why;
            return script;
        };
        if (!(fields >> frame >> phaseWord))
            return fail("expected 'FRAME down|move|up ID X Y'");
        // Checked while still a long long; the upper bound makes the later casts to int lossless.
        if (frame < 1 || frame > 100'000'000)
            return fail("the frame must be 1 or more");
        if (phaseWord == "background" || phaseWord == "back") {
            if (fields >> rest)
                return fail("expected 'FRAME " + phaseWord + "'");
            using Kind = ScriptedAppEvent::Kind;
            script.appEvents.push_back({static_cast<int>(frame), phaseWord == "back" ? Kind::Back : Kind::Background});
            continue;
        }
        if (phaseWord == "foreground") {
            long long away = 0;
            if (!(fields >> away) || (fields >> rest))
                return fail("expected 'FRAME foreground SECONDS'");
            if (away < 0 || away > kMaxAwaySeconds)
                return fail("the time away must be from 0 to " + std::to_string(kMaxAwaySeconds) + " seconds");
            script.appEvents.push_back({static_cast<int>(frame), ScriptedAppEvent::Kind::Foreground, away});
            continue;
        }
        int id = 0;
        float x = 0, y = 0;
        TouchPhase phase{};
        if (!(fields >> id >> x >> y) || (fields >> rest))
            return fail("expected 'FRAME down|move|up ID X Y'");
        if (!phaseNamed(phaseWord, phase))
            return fail("unknown phase '" + phaseWord + "'");
        if (!std::isfinite(x) || !std::isfinite(y))
            return fail("the position must be a number");
        auto& events = script.events;
        // Only the latest event can take another finger. Two "5 down" lines in a row give one
        // event with two points; a "5 move" between them gives three events, keeping the file's
        // order.
        bool sameEvent = !events.empty() && events.back().frame == frame && events.back().phase == phase;
        if (!sameEvent)
            events.push_back({static_cast<int>(frame), phase, {}});
        events.back().points.push_back({id, {x, y}});
    }
    auto byFrame = [](const auto& a, const auto& b) { return a.frame < b.frame; };
    // runHeadless waits at the next event until its frame comes, so a frame 3 event listed after a
    // frame 9 one would never be delivered. Stability keeps a down before its up within one frame.
    std::stable_sort(script.events.begin(), script.events.end(), byFrame);
    std::stable_sort(script.appEvents.begin(), script.appEvents.end(), byFrame);
    return script;
}
