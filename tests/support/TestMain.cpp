// The main of every test program.
//
// GoogleTest's threadsafe death tests start the test program again, from the command line it
// was given, and run the one statement in that fresh process. Under a user-mode emulator (the
// suite of a cross build) the program sees only its own part of the command line, and the host
// cannot start the program by itself: it does not run that machine code. CTest then names the
// emulator in SELVARINE_TEST_EMULATOR (its absolute path, then its options, separated by
// spaces), and the command line GoogleTest keeps is the host's one: emulator first, program next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> emulatorCommand() {
    std::vector<std::string> words;
    if (const char* emulator = std::getenv("SELVARINE_TEST_EMULATOR")) {
        std::istringstream in(emulator);
        for (std::string word; in >> word;)
            words.push_back(word);
    }
    return words;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> emulator = emulatorCommand();
    std::vector<char*> commandLine;
    for (std::string& word : emulator)
        commandLine.push_back(word.data());
    commandLine.insert(commandLine.end(), argv, argv + argc);
    commandLine.push_back(nullptr);
    int count = static_cast<int>(commandLine.size()) - 1;
    testing::InitGoogleTest(&count, commandLine.data());
    return RUN_ALL_TESTS();
}
