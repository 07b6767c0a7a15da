// The game's sounds, one recipe each: the effects under their file names, the customer voices
// and the music pieces.
#pragma once

#include "Sequencer.h"
#include "Signal.h"

#include <string_view>
#include <vector>

namespace soundgen {

struct EffectRecipe {
    std::string_view name; // the file's base name
    float level;           // peak level of the finished effect, 0..1: how loud it sits in the game
    Signal (*make)();
};
const std::vector<EffectRecipe>& effectRecipes();

// Every customer look has a happy and an angry voice.
constexpr int kCustomerLooks = 6;
Signal customerVoice(int look, bool happy);

struct MusicRecipe {
    std::string_view name;
    Song (*make)();
};
const std::vector<MusicRecipe>& musicRecipes();

} // namespace soundgen
