/*
 * Holds the run's shared state behind one global pointer, which the constructor sets and the
 * destructor clears. _ready prepares the save file and the seats, then subscribes this object's
 * handlers to the bus, so that messages end up in the per-racer arrays. The energy setters go the
 * other way: they store a value and then announce it. The music level leaves through a hook
 * installed from outside.
 */
#include "game/state/stats_signals.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/seating.h"
#include "game/state/bus/selection.h"
#include "game/state/save_keys.h"

#include <cassert>

#include "engine/audio/audio_source.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"

namespace game {
namespace {
Stats_Signals* g_stats = nullptr;
// A static inside the function is built on first use, so the hook can be installed before a state
// node exists.
std::function<void(double)>& music_bus_hook() {
  static std::function<void(double)> hook;
  return hook;
}
}  // namespace

Stats_Signals* stats() {
  return g_stats;
}

Stats_Signals::Stats_Signals(std::filesystem::path user_data_dir, BuildFlags flags)
    : eng::Node("Stats_Signals"),
      SaveStore(std::move(user_data_dir), flags),
      html(flags.html),
      mobile(flags.mobile) {
  assert(g_stats == nullptr);
  g_stats = this;
}

Stats_Signals::~Stats_Signals() {
  // Leaves the pointer alone if it refers to another instance.
  if (g_stats == this) g_stats = nullptr;
}

void Stats_Signals::_ready() {
  remove_stale_temporaries();
  write_defaults_if_missing();
  playersFinished.fill(0);
  sit.fill(kOnFoot);
  bus.seating.sit.connect_method(this, &Stats_Signals::set_sit);
  bus.selection.character.connect_method(this, &Stats_Signals::updateChars);
  bus.selection.sameChars.connect_method(this, &Stats_Signals::set_sameChars);
  bus.direction.wrong_direction.connect_method(this, &Stats_Signals::wrongDirection);
  apply_music_volume();
}

void Stats_Signals::set_music_bus_hook(std::function<void(double)> hook) {
  music_bus_hook() = std::move(hook);
}

void Stats_Signals::apply_music_volume() const {
  // Calling an empty std::function throws, so nothing is applied until a hook is installed.
  if (!music_bus_hook()) return;
  // The stored level of volume 0 is -20 dB, but the bus is silent there.
  const bool silent = setting_real(save_keys::kMusicVolumeUI) <= 0.0;
  music_bus_hook()(silent ? eng::kSilenceDb : setting_real(save_keys::kMusicVolume));
}

void Stats_Signals::apply_language() const {
  const std::optional<Locale> language = locale();
  if (!language) return;  // an unlisted number keeps the language as it is
  eng::translations().set_locale(std::string_view(locale_code(*language)));
  eng::fonts().set_face(*language == Locale::Japanese ? eng::FontFace::Japanese
                                                      : eng::FontFace::Latin);
}

void Stats_Signals::apply_stored_settings() const {
  apply_language();
  apply_music_volume();
}

void Stats_Signals::set_energy1(double value) {
  // Stored before the messages go out, so a handler that reads the energy back finds the new
  // value. The value is not clamped, and each call at or below 0 sends no_energy again.
  energy1_ = value;
  bus.energy.energy_changed.emit(value, 1);
  if (value <= 0) bus.energy.no_energy.emit(1);
}

void Stats_Signals::set_energy2(double value) {
  energy2_ = value;
  bus.energy.energy_changed.emit(value, 2);
  if (value <= 0) bus.energy.no_energy.emit(2);
}

void Stats_Signals::set_max_energy1(int value) {
  max_energy1_ = value;
  // With 100 energy, a new maximum of 60 leaves 60; raising the maximum to 100 again keeps the 60.
  if (energy1_ > value) energy1_ = value;  // quietly: no energy_changed for this
  bus.energy.max_energy_changed.emit(value, 1);
}

void Stats_Signals::set_max_energy2(int value) {
  max_energy2_ = value;
  if (energy2_ > value) energy2_ = value;
  bus.energy.max_energy_changed.emit(value, 2);
}

void Stats_Signals::set_energy(int player_id, double value) {
  if (player_id == 1) set_energy1(value);
  if (player_id == 2) set_energy2(value);
}

double Stats_Signals::energy(int player_id) const {
  return player_id == 1 ? energy1_ : player_id == 2 ? energy2_ : 0.0;
}

int Stats_Signals::max_energy(int player_id) const {
  return player_id == 1 ? max_energy1_ : player_id == 2 ? max_energy2_ : 0;
}

const std::string& Stats_Signals::player_name(int player_id) const {
  // Ids other than 2 get player 1's name.
  return player_id == 2 ? playerName2 : playerName1;
}

void Stats_Signals::set_sit(int where, int player) {
  // The seat comes first and the racer second, the reverse of updateChars; racer 3 is stored at
  // index 2.
  if (valid_racer(player)) sit[size_t(player - 1)] = where;
}

void Stats_Signals::updateChars(int player_id, int char_id) {
  if (valid_racer(player_id)) character[size_t(player_id - 1)] = char_id;
}

void Stats_Signals::set_sameChars(bool value) {
  chooseSameChars = value;
}

void Stats_Signals::wrongDirection(int player_id, bool state) {
  // wrongDir has two entries, so messages about racers 3 to 7 are dropped.
  if (player_id == 1) wrongDir[0] = state;
  if (player_id == 2) wrongDir[1] = state;
}

}  // namespace game
