// Where a builder takes a picture from: the file or sprite frame asked for when it exists,
// otherwise the file "bai.png". A missing frame is logged here ("No sprite frame <name>"); a
// missing file is logged by the texture cache ("Texture not loaded: <name>"), so every missing
// picture leaves one line in the log for the scenario checks.
#pragma once

#include <string>

struct PictureSource {
    std::string name;
    bool fromFile = true;
};

PictureSource FindPictureOrFallback(const std::string& picture, bool fromFile);
