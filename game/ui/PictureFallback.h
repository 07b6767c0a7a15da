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

// A picture known by its header is decoded later (a window's loader, a headless run's first
// draw); when its data turns out damaged then, it is drawn as "bai.png" over the size its header
// gave, since the screen is laid out by then. Called at the launch.
void UseFallbackForDamagedPictures();
