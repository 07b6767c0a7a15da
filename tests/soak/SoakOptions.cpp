/*
 * Turns the command line into SoakOptions, starting from the defaults and overwriting what is
 * named. Parsing stops at the first bad argument; a repeated option takes its last value.
 */
#include "SoakOptions.h"

#include <cstdlib>

namespace {

// The whole text must be used up, so "12x" and an empty text are refused.
bool readNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Reads through a double and compares it with its whole part: "2.5" is refused, while "1e3" gives
// 1000.
bool readWhole(const std::string& text, long long min, long long& value) {
    double number = 0;
    if (!readNumber(text, number) || number != static_cast<double>(static_cast<long long>(number)))
        return false;
    value = static_cast<long long>(number);
    return value >= min;
}

} // namespace

const char* SoakOptions::usage() {
    return "usage: selvarine_soak [--days N] [--seed N] [--minutes M] [--progress SECONDS]\n"
           "                      [--resources DIR] [--returning-day N] [--abort-on-misuse]\n";
}

std::optional<SoakOptions> SoakOptions::parse(const std::vector<std::string>& args, std::string& error) {
    SoakOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--abort-on-misuse") {
            options.abortOnMisuse = true;
            continue;
        }
        // Every option but the flag above takes a value, so a name in last place is an error.
        if (i + 1 >= args.size()) {
            error = name + ": a value is missing";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        long long whole = 0;
        double number = 0;
        if (name == "--days" && readWhole(value, 1, whole)) {
            options.days = static_cast<int>(whole);
        } else if (name == "--seed" && readWhole(value, 0, whole) && whole <= 0xffffffffLL) {
            options.seed = static_cast<unsigned>(whole);
        } else if (name == "--minutes" && readNumber(value, number) && number >= 0) {
            options.minutes = number;
        } else if (name == "--progress" && readNumber(value, number) && number >= 0) {
            options.progressSeconds = number;
        } else if (name == "--resources" && !value.empty()) {
            options.resources = value;
        } else if (name == "--returning-day" && readWhole(value, 1, whole)) {
            options.returningDay = static_cast<int>(whole);
        } else {
            // Each test joins the name with its value's check, so an unknown name and a bad value,
            // such as "--days 0", both end here.
            error = name + " " + value + ": not an option or not a fitting value";
            return std::nullopt;
        }
    }
    return options;
}
