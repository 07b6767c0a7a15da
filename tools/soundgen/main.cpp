// soundgen: synthesizes the game's sounds into the resources folder.
//   soundgen <resources> effects [<part> <parts>]   the effects (or every parts-th one from part)
//   soundgen <resources> voices                     the customers' happy and angry voices
//   soundgen <resources> music <name>               one music piece
#include "Encoders.h"
#include "Recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

using namespace soundgen;

namespace {

const std::string kEffectFolder = "sfx/GameSound/SoundOgg/";
const std::string kVoiceFolder = "sfx/PeopleSond/SoundOgg/";
const std::string kMusicFolder = "sfx/BGM/";
constexpr float kVoiceLevel = 0.6f;
constexpr float kLoudestEffect = 0.2f; // RMS over the loudest 100 ms
// About -66 dB: a ring below this is inaudible in the game, so the file may end there.
constexpr float kSilence = 0.0005f;
// Music peaks a little lower than effects so that both together stay clear of clipping.
constexpr float kMusicLevel = 0.75f;

void makeEffects(const std::string& resources, int part, int parts) {
    const auto& recipes = effectRecipes();
    for (size_t i = static_cast<size_t>(part); i < recipes.size(); i += static_cast<size_t>(parts)) {
        Signal sound = recipes[i].make();
        normalize(sound, recipes[i].level);
        // A sustained buzz or whistle at the same peak sounds far louder than a click.
        if (float loudness = loudestRms(sound); loudness > kLoudestEffect)
            gain(sound, kLoudestEffect / loudness);
        trimTail(sound, kSilence);
        fadeEdges(sound, 0.001, 0.02);
        writeOggVorbis(resources + "/" + kEffectFolder + std::string(recipes[i].name) + ".ogg", sound);
    }
}

void makeVoices(const std::string& resources) {
    for (int look = 0; look < kCustomerLooks; ++look) {
        for (bool happy : {true, false}) {
            Signal sound = customerVoice(look, happy);
            normalize(sound, kVoiceLevel);
            trimTail(sound, kSilence);
            fadeEdges(sound, 0.002, 0.02);
            std::string name = (happy ? "kx_id_" : "sq_id_") + std::to_string(look) + ".ogg";
            writeOggVorbis(resources + "/" + kVoiceFolder + name, sound);
        }
    }
}

void makeMusic(const std::string& resources, const std::string& name) {
    const auto& recipes = musicRecipes();
    auto recipe =
        std::find_if(recipes.begin(), recipes.end(), [&](const MusicRecipe& r) { return r.name == name; });
    if (recipe == recipes.end())
        throw std::runtime_error("no music recipe named " + name);
    Stereo loop = renderLoop(recipe->make());
    // One factor for both sides keeps the balance; scaling keeps the loop seamless.
    float peak = std::max(peakOf(loop.left), peakOf(loop.right));
    if (peak > 0) {
        gain(loop.left, kMusicLevel / peak);
        gain(loop.right, kMusicLevel / peak);
    }
    writeMp3(resources + "/" + kMusicFolder + name + ".mp3", loop);
}

int usage() {
    std::fprintf(stderr, "usage: soundgen <resources> effects [<part> <parts>] | voices | music <name>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return usage();
    std::string resources = argv[1], what = argv[2];
    try {
        if (what == "effects" && (argc == 3 || argc == 5)) {
            int part = argc == 5 ? std::stoi(argv[3]) : 0, parts = argc == 5 ? std::stoi(argv[4]) : 1;
            if (parts < 1 || part < 0 || part >= parts)
                return usage();
            makeEffects(resources, part, parts);
        } else if (what == "voices" && argc == 3) {
            makeVoices(resources);
        } else if (what == "music" && argc == 4) {
            makeMusic(resources, argv[3]);
        } else {
            return usage();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
