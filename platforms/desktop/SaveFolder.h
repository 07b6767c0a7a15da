// Where the desktop game keeps its saved store: the folder given by "--save-dir DIR", else the
// user's data folder ($XDG_DATA_HOME/selvarine, else ~/.local/share/selvarine).
#pragma once

#include <string>

std::string saveFolderFromArguments(int argc, char** argv);
