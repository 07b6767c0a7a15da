/*
 * Turns a save text into entries with one cursor, at_, that the methods share and only move
 * forward. scanAll finds an opening bracket, scanElement recognises the kind of element, and
 * scanEntry reads its key and value. Each step starts where the one before left the cursor, so
 * their order cannot change. An entry is stored once its value's closing quote is found, which
 * keeps the entries read before a text breaks off.
 */
#include "host/SaveTextScanner.h"

#include <climits>
#include <cstdlib>

namespace {
constexpr std::string_view kIntStart = "int name=\"";
constexpr std::string_view kBoolStart = "boolean name=\"";
constexpr std::string_view kValueStart = "value=\"";
constexpr std::string_view kTrue = "true";
constexpr char kOpen = '<';
constexpr char kClose = '>';
constexpr char kQuote = '"';
} // namespace

std::vector<SaveTextScanner::Entry> SaveTextScanner::scan(std::string_view text) {
    SaveTextScanner scanner(text);
    scanner.scanAll();
    // The list is a member, so a plain return would copy it; the scanner is about to go, so it can
    // be moved out.
    return std::move(scanner.entries_);
}

int SaveTextScanner::parseInt(std::string_view value) {
    // strtoll needs a terminated string; the value is short, so copy it.
    const std::string digits(value);
    // strtoll stops at its own limits on overflow, so even a very long number reaches the checks
    // below: 99999999999 becomes INT_MAX. A value of "12ab" reads as 12.
    const long long read = std::strtoll(digits.c_str(), nullptr, 10);
    if (read > INT_MAX)
        return INT_MAX;
    if (read < INT_MIN)
        return INT_MIN;
    return static_cast<int>(read);
}

void SaveTextScanner::scanAll() {
    while (at_ < text_.size()) {
        if (text_[at_++] == kOpen)
            scanElement();
    }
}

void SaveTextScanner::scanElement() {
    std::string_view element;
    const size_t start = at_;
    while (at_ < text_.size()) {
        const char c = text_[at_++];
        if (c == kClose)
            return;
        element = text_.substr(start, at_ - start);
        // Once longer than the longest form, the element is of another kind.
        if (element.size() > kBoolStart.size())
            continue;
        // The match comes on the very character that completes the form, the 10th for an integer
        // and the 14th for a boolean, which leaves at_ on the first character of the key.
        if (element == kIntStart || element == kBoolStart) {
            scanEntry(element == kBoolStart);
            return;
        }
    }
}

void SaveTextScanner::scanEntry(bool isBool) {
    std::string_view key;
    if (!readQuoted(key) || at_ >= text_.size())
        return;
    // A key closed right before the bracket carries no value.
    if (text_[at_] == kClose) {
        ++at_;
        return;
    }
    ++at_; // the one separator the preference store writes
    const size_t start = at_;
    while (at_ < text_.size()) {
        const char c = text_[at_++];
        if (c == kClose)
            return;
        // The form is seven characters long and is tested once, when exactly seven have been read.
        // With a second space before it those seven are " value=", so nothing matches and the loop
        // runs on to the closing bracket.
        if (at_ - start != kValueStart.size() || text_.substr(start, kValueStart.size()) != kValueStart)
            continue;
        std::string_view value;
        if (!readQuoted(value))
            return;
        // The key is still a view into the caller's text; the entry needs its own copy to outlive
        // that text.
        Entry entry{std::string(key), isBool, 0, false};
        if (isBool)
            entry.boolValue = value == kTrue;
        else
            entry.intValue = parseInt(value);
        entries_.push_back(std::move(entry));
        skipPastElementEnd();
        return;
    }
}

bool SaveTextScanner::readQuoted(std::string_view& out) {
    const size_t quote = text_.find(kQuote, at_);
    if (quote == std::string_view::npos) {
        // Putting the cursor at the end makes the callers' loops stop too.
        at_ = text_.size();
        return false;
    }
    out = text_.substr(at_, quote - at_);
    at_ = quote + 1;
    return true;
}

void SaveTextScanner::skipPastElementEnd() {
    const size_t close = text_.find(kClose, at_);
    at_ = close == std::string_view::npos ? text_.size() : close + 1;
}
