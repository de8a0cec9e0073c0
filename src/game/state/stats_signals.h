#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "game/state/bus.h"
#include "game/state/race_mode.h"
#include "game/state/save_store.h"
#include "game/state/season.h"

namespace game {

inline constexpr int kRacerCount = 7;
inline constexpr int kOnFoot = 666;

// True for the racer ids 1 to 7 that index the per-racer arrays.
constexpr bool valid_racer(int id) {
  return id >= 1 && id <= kRacerCount;
}

// The one object that lives for the whole run: the run state that screens hand to each other,
// the players' energy, the bus and the save file. Every object reaches it as `stats`; messages go
// through `stats->bus` (the run state has fields called `sit` and `character` too).
class Stats_Signals : public eng::Node, public SaveStore {
 public:
  Stats_Signals(std::filesystem::path user_data_dir, BuildFlags flags);
  ~Stats_Signals() override;

  Bus bus;

  // --- per-racer arrays, index = racer id − 1 ------------------------------------------------
  std::array<int, kRacerCount> character{1, 2, 3, 4, 5, 6, 7};
  std::array<int, kRacerCount> chairType{};
  std::array<int, kRacerCount> sit{kOnFoot, kOnFoot, kOnFoot, kOnFoot, kOnFoot, kOnFoot, kOnFoot};
  std::array<bool, kRacerCount> allow_movement{};
  std::array<int, kRacerCount> playersFinished{};
  std::array<bool, 2> wrongDir{};

  // --- energy (players only); every write goes through the setters ---------------------------
  double energy1() const { return energy1_; }
  double energy2() const { return energy2_; }
  int max_energy1() const { return max_energy1_; }
  int max_energy2() const { return max_energy2_; }
  void set_energy1(double value);
  void set_energy2(double value);
  void set_max_energy1(int value);
  void set_max_energy2(int value);
  // Player 1 or 2 by id; other ids do nothing / read 0.
  void set_energy(int player_id, double value);
  double energy(int player_id) const;
  int max_energy(int player_id) const;

  // --- run choices, kept across scene changes -------------------------------------------------
  RaceMode race_mode = RaceMode::TimeAttack;
  int trackNo = 0;
  int max_rounds = 3;
  Season seasonEvent = Season::None;
  // The season the command line chose for this run, which the title's date check takes instead
  // of the calendar's. Never saved.
  std::optional<Season> seasonOption;
  bool addAI = true;
  bool bigChairModeActive = false;
  std::string playerName1;
  std::string playerName2;
  bool chooseSameChars = false;
  bool mouse_input = false;
  int difficultyAI = 1;

  double eggSoundPitch1 = 1, eggSoundPitch2 = 1;
  double sweetsSoundPitch1 = 1, sweetsSoundPitch2 = 1;
  double presentSoundPitch1 = 1, presentSoundPitch2 = 1;

  // --- menu state -----------------------------------------------------------------------------
  bool dateChecked = false;
  int currentBackground = 25;
  std::optional<double> playbackPosition;

  // --- build flags ----------------------------------------------------------------------------
  const int html;
  const bool mobile;

  bool two_players() const { return is_two_players(race_mode); }
  const std::string& player_name(int player_id) const;

  // --- own bus handlers -----------------------------------------------------------------------
  void set_sit(int where, int player);
  void updateChars(int player_id, int char_id);
  void set_sameChars(bool value);
  void wrongDirection(int player_id, bool state);

  // Start-up once per run: the first-run save file, fresh seats, own subscriptions (first of all
  // subscribers), and the music bus at the level the dictionary holds.
  void _ready() override;

  // Applies the stored music level to the music bus (silence at volume 0); the audio layer
  // installs how.
  static void set_music_bus_hook(std::function<void(double db)> hook);
  void apply_music_volume() const;
  // Makes the stored language that of every text, in its own face of the fonts.
  void apply_language() const;
  // The settings that act where they are applied rather than where they are read: the language
  // and the music level. Every run applies them once the save file is loaded.
  void apply_stored_settings() const;

 private:
  double energy1_ = 100;
  double energy2_ = 100;
  int max_energy1_ = 100;
  int max_energy2_ = 100;
};

// The global state node, or nullptr before it exists.
Stats_Signals* stats();

}  // namespace game
