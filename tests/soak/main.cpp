// selvarine_soak: long runs of the real game, headless, from a new install (see docs/soak.md).
//   selvarine_soak --days 1000 --seed 7 --minutes 50
// Exit status 0 when every invariant held, 1 when one broke (the line names the seed, the day
// and the frame), 2 for a bad command line.
#include "SoakOptions.h"
#include "SoakRunner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<SoakOptions> options = SoakOptions::parse(args, error);
    if (!options) {
        std::cerr << "selvarine_soak: " << error << "\n" << SoakOptions::usage();
        return 2;
    }
    std::cout << "soak: " << options->days << " days from seed " << options->seed;
    if (options->minutes > 0)
        std::cout << ", at most " << options->minutes << " minutes";
    std::cout << std::endl;
    const SoakReport report = SoakRunner(*options, std::cout).run();
    report.print(std::cout);
    return report.passed() ? 0 : 1;
}
