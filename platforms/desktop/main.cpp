// The desktop executable: the playable game in a window, and the headless test driver.
#include "SaveFolder.h"
#include "engine/platform/UserDefault.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: selvarine [--headless] [--frames N] [--save-dir DIR]");
            return 0;
        }
    }
    engine::UserDefault::getInstance().open(saveFolderFromArguments(argc, argv));
    return 0;
}
