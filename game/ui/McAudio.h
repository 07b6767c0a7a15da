// McAudio: the one door through which the game plays sound. Effects are named by a sound id
// (an index into SUOND_PATH), music by a music id (BGM_PATH), voices by a customer look id.
// Every start and resume looks at the settings' music and sound switches first, so a switched-off
// channel never starts; pausing and stopping never look at them.
#pragma once

#include <array>
#include <string>
#include <string_view>

inline constexpr int kSoundEffectCount = 59;
inline constexpr int kMusicCount = 4;

// The effect file names, in sound-id order.
extern const std::array<std::string_view, kSoundEffectCount> SUOND_PATH;
// The music names, in music-id order.
extern const std::array<std::string_view, kMusicCount> BGM_PATH;

class McAudio {
public:
    // Sound ids the game plays by name.
    enum SoundId {
        kClickFood = 4,
        kClickFoodError = 5,
        kTrash = 6,
        kMoveFood = 7,
        kDrinksMake = 8,
        kMoneyGet = 10,
        kMoneyMove = 11,
        kCombo0 = 12,
        kPeopleNeedOk = 15,
        kMachineOk = 19,
        kTeachCircle = 21,
        kButtonSound = 24,
        kBtnLevel = 25,
        kUpGoods = 26,
        kNeedShow = 27,
        kGetKey = 28,
        kUpLevel = 29,
        kBoxOpen = 30,
        kCgPleasantly = 42,
        kKitchenCoffee = 44,
        kFoodIceBad = 46,
        kQieCai = 49,
        kZhuFan = 57,
        kGameEnd = 58,
    };
    enum MusicId { kBgmMap = 0, kBgmGame = 1, kBgmCg = 2, kBgmGame2 = 3 };

    // "sfx/GameSound/SoundOgg/<name>.ogg"; empty for an id outside the table.
    static std::string EffectPath(int id);
    // "sfx/PeopleSond/SoundOgg/kx_id_<look>.ogg" (happy) or ".../sq_id_<look>.ogg" (angry).
    static std::string PeopleVoicePath(int voiceId, bool happy);
    // "sfx/BGM/<name>.mp3"; empty for an id outside the table.
    static std::string MusicPath(int id);

    // The audio engine's handle, or 0 when the sound switch is off or the id is unknown.
    static unsigned playEffect(int id);
    static unsigned playEffect(int id, bool loop);
    static void playPeopleEffect(int voiceId, bool happy);
    static void stopEffect(unsigned handle);
    static void stopEffectTag(unsigned handle);
    static void pauseEffect(unsigned handle);
    static void pauseEffect();
    static void resumeEffect(unsigned handle);
    static void resumeEffect();
    static void stopAllEffect();
    // Every effect of the table, in id order (the loading scene does this once per run).
    static void preloadAllEffects();

    static void playBGM(int id);
    static void stopBGM();
    static bool isBGMPlaying();
    static void pauseBGM();
    static void resumeBGM();

private:
    static bool musicOn();
    static bool soundOn();
};
