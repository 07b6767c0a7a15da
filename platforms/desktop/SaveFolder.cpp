/*
 * Takes the first --save-dir with a non-empty value; a flag in last place is passed over.
 */
#include "SaveFolder.h"

#include "engine/platform/UserDefault.h"

#include <cstring>

std::string saveFolderFromArguments(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--save-dir") == 0 && argv[i + 1][0] != '\0')
            return argv[i + 1];
    return engine::UserDefault::defaultFolder();
}
