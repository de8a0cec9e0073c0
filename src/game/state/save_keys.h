#pragma once

#include <string_view>

namespace game {

// A key of the save file. The settings are read and written by SaveKey alone and the game makes
// one only from the constants of save_keys, so a mistyped key fails to compile instead of
// quietly reading the default. It reads as the plain name wherever a string is taken.
class SaveKey {
 public:
  explicit constexpr SaveKey(const char* name) : name_(name) {}
  constexpr const char* name() const { return name_; }
  constexpr operator std::string_view() const { return name_; }
  friend constexpr bool operator==(SaveKey a, SaveKey b) {
    return std::string_view(a) == std::string_view(b);
  }

 private:
  const char* name_;
};

}  // namespace game

// The names are the file's own and never change: an earlier version's file must still be read.
// The track tables are named by track_records_key (save_store.h).
namespace game::save_keys {

// Data version marker (save_store.h: kMarkerFresh, kMarkerCurrent, ...).
inline constexpr SaveKey kOldRecords{"old_records"};

// Record tables, one entry per track.
inline constexpr SaveKey kRoundRecords{"Round_Records"};
inline constexpr SaveKey kEggRecords{"Egg_Records"};
inline constexpr SaveKey kSweetsRecords{"Sweets_Records"};
inline constexpr SaveKey kPresentsRecords{"Presents_Records"};

// Settings.
inline constexpr SaveKey kMusicVolumeUI{"Music_VolumeUI"};  // tenths 0 to 1 as shown
inline constexpr SaveKey kMusicVolume{"Music_Volume"};      // the level in dB
inline constexpr SaveKey kTouchActive{"Touch_active"};
inline constexpr SaveKey kGlow{"Glow"};
inline constexpr SaveKey kDifficulty{"Difficulty"};
inline constexpr SaveKey kVibrations{"Vibrations"};
inline constexpr SaveKey kBigChairMode{"BigChairMode"};
inline constexpr SaveKey kLocale{"Locale"};  // a Locale (locale.h)
inline constexpr SaveKey kLocaleChecked{"LocaleChecked"};
inline constexpr SaveKey kFullscreen{"Fullscreen"};
inline constexpr SaveKey kFullscreenChecked{"FullscreenChecked"};

// What has been unlocked.
inline constexpr SaveKey kTracksUnlocked{"Tracks_unlocked"};
inline constexpr SaveKey kCharsUnlocked{"Chars_unlocked"};
inline constexpr SaveKey kChairsUnlocked{"Chairs_unlocked"};
inline constexpr SaveKey kSecretChar1{"SecretChar1"};
inline constexpr SaveKey kSecretChar2{"SecretChar2"};
inline constexpr SaveKey kSecretChar3{"SecretChar3"};
inline constexpr SaveKey kSecretChar4{"SecretChar4"};
inline constexpr SaveKey kSecretChar5{"SecretChar5"};
inline constexpr SaveKey kSecretChair{"SecretChair"};
inline constexpr SaveKey kSecretSeason{"SecretSeason"};
// Written with the secret season's number when its code is typed; nothing reads it.
inline constexpr SaveKey kSeason{"Season"};

}  // namespace game::save_keys
