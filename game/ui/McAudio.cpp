/*
 * Ids become file paths through three string builders, and the play methods pass those paths to
 * the engine's single audio instance. The class keeps no state of its own: each switch is read
 * from the shared settings at the moment of the call. A changed setting therefore takes effect
 * with the next start or resume, while nothing here stops a sound that is already playing.
 */
#include "ui/McAudio.h"

#include "data/PublicDataBase.h"
#include "engine/platform/AudioEngine.h"

namespace {

constexpr int kMusicSwitch = 0;
constexpr int kSoundSwitch = 1;
constexpr std::string_view kSoundFolder = "SoundOgg";
constexpr std::string_view kSoundExtension = "ogg";

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

} // namespace

// The position in the list is the sound id, so the order must match McAudio::SoundId: entry 24 is
// "ButtonSound", as kButtonSound expects. A list shorter than kSoundEffectCount still compiles and
// leaves empty names at the end, so change the count and the list together.
const std::array<std::string_view, kSoundEffectCount> SUOND_PATH = {
    "LayerShow",     "KaoRouStart", "KaoRouOk",       "KaoRouBad",    "ClickFood",   "ClickFoodError",
    "Trash",         "MoveFood",    "DrinksMake",     "DrinksOk",     "MoneyGet",    "MoneyMove",
    "Combo_0",       "Combo_1",     "Combo_2",        "PeopleNeedOk", "OvenMake",    "OvenOk",
    "MachineStart",  "MachineOk",   "PeopleNeedDish", "TeachCircle",  "OverLost",    "OverWin",
    "ButtonSound",   "BtnLevel",    "UpGoods",        "NeedShow",     "GetKey",      "UpLevel",
    "BoxOpen",       "CandiesOne",  "BoxOpenAward",   "CandiesAll",   "Cg_Question", "Cg_Aerolite",
    "Cg_Wa",         "Cg_Scare",    "Cg_Booming",     "Cg_Boom",      "Cg_BoxShow",  "Cg_BoxJump",
    "Cg_Pleasantly", "Cg_BoxOpen",  "Kitchen_Coffee", "Kitchen_Ice",  "FoodIce_Bad", "Kitchen_Open",
    "Map_Train",     "QieCai",      "Lingdang",       "QiePai",       "PetEat",      "MagicFoods",
    "QieCaiDuan",    "QieCaiXiu",   "PetAngry",       "ZhuFan",       "GameEnd",
};

const std::array<std::string_view, kMusicCount> BGM_PATH = {"Bgm_Map", "Bgm_Game", "Bgm_Cg", "Bgm_Game2"};

bool McAudio::musicOn() {
    return PublicDataBase.SettingSwitch[kMusicSwitch];
}

bool McAudio::soundOn() {
    return PublicDataBase.SettingSwitch[kSoundSwitch];
}

std::string McAudio::EffectPath(int id) {
    // Array indexing does no range check, so the id is tested first. Id 24 gives
    // "sfx/GameSound/SoundOgg/ButtonSound.ogg".
    if (id < 0 || id >= kSoundEffectCount)
        return {};
    std::string path = "sfx/GameSound/";
    path.append(kSoundFolder).append("/").append(SUOND_PATH[id]).append(".").append(kSoundExtension);
    return path;
}

// The voice id goes into the name unchecked, because no table lists the voices. Id 7 when happy
// gives "sfx/PeopleSond/SoundOgg/kx_id_7.ogg".
std::string McAudio::PeopleVoicePath(int voiceId, bool happy) {
    std::string path = "sfx/PeopleSond/";
    path.append(kSoundFolder).append(happy ? "/kx_id_" : "/sq_id_").append(std::to_string(voiceId));
    path.append(".").append(kSoundExtension);
    return path;
}

std::string McAudio::MusicPath(int id) {
    if (id < 0 || id >= kMusicCount)
        return {};
    std::string path = "sfx/BGM/";
    path.append(BGM_PATH[id]).append(".mp3");
    return path;
}

unsigned McAudio::playEffect(int id) {
    return playEffect(id, false);
}

unsigned McAudio::playEffect(int id, bool loop) {
    std::string path = EffectPath(id);
    if (!soundOn() || path.empty())
        return 0;
    int handle = audio().playEffect(path, loop, 1.0f);
    // The engine's handle is signed. Without this test a result of -1 would turn into a huge
    // unsigned number and look like a valid handle to the caller.
    return handle > 0 ? static_cast<unsigned>(handle) : 0;
}

void McAudio::playPeopleEffect(int voiceId, bool happy) {
    if (soundOn())
        audio().playEffect(PeopleVoicePath(voiceId, happy), false, 1.0f);
}

void McAudio::stopEffect(unsigned handle) {
    audio().stopEffect(static_cast<int>(handle));
}

void McAudio::stopEffectTag(unsigned handle) {
    stopEffect(handle);
}

void McAudio::pauseEffect(unsigned handle) {
    audio().pauseEffect(static_cast<int>(handle));
}

void McAudio::pauseEffect() {
    audio().pauseAllEffects();
}

void McAudio::resumeEffect(unsigned handle) {
    // With the switch off the call is dropped and not remembered, so the caller has to resume
    // again once sound is on.
    if (soundOn())
        audio().resumeEffect(static_cast<int>(handle));
}

void McAudio::resumeEffect() {
    if (soundOn())
        audio().resumeAllEffects();
}

void McAudio::stopAllEffect() {
    audio().stopAllEffects();
}

// The sound switch is not consulted, so the effects are requested even if the player has sound off
// at this point.
void McAudio::preloadAllEffects() {
    for (int id = 0; id < kSoundEffectCount; ++id)
        audio().preloadEffect(EffectPath(id));
}

void McAudio::playBGM(int id) {
    std::string path = MusicPath(id);
    // A refused call returns before touching the engine, so music that is already playing carries
    // on.
    if (!musicOn() || path.empty())
        return;
    audio().playMusic(path, true);
}

void McAudio::stopBGM() {
    audio().stopMusic();
}

bool McAudio::isBGMPlaying() {
    return audio().isMusicPlaying();
}

void McAudio::pauseBGM() {
    audio().pauseMusic();
}

// No id is kept from playBGM, so music it refused while the switch was off cannot be brought back
// here; that takes a new playBGM call.
void McAudio::resumeBGM() {
    if (musicOn())
        audio().resumeMusic();
}
