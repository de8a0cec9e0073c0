#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/value.h"
#include "game/state/locale.h"
#include "game/state/save_keys.h"

namespace game {

// Fixed when the game is built. The desktop build is html 0, mobile false.
struct BuildFlags {
  int html = 0;
  bool mobile = false;
};

// Data version markers kept in `old_records`.
inline constexpr double kMarkerFresh = 0.1;     // a file written by a first run
inline constexpr double kMarkerOldest = 0.3;    // the oldest earlier version's file
inline constexpr double kMarkerOld2 = 0.309;    // the intermediate earlier version's file
inline constexpr double kMarkerCurrent = 0.33;  // migrated, or confirmed that nothing to migrate
// Markers are reals that went through f32 or f64 on disk; never compare them exactly.
inline constexpr double kMarkerTolerance = 1e-6;
bool marker_equals(double marker, double expected);
bool marker_below(double marker, double limit);

inline constexpr const char* kSaveFileName = "KWB_data_0.330.sav";
inline constexpr const char* kSaveFileOldName = "KWB_data_0.3.sav";
inline constexpr const char* kSaveFileOld2Name = "KWB_data_0.309.sav";
// A damaged save is kept beside the original under its name plus this suffix; a later damage
// beside it as ".bad.2" and on to ".bad.9", the newest replacing that last one.
inline constexpr const char* kBadSuffix = ".bad";
inline constexpr int kBadCopies = 9;
// Where the next damaged copy of `save_file` goes.
std::filesystem::path bad_copy_name(const std::filesystem::path& save_file);

// The dictionary a first run writes. `Touch_active` is on only in a handheld build.
eng::Dictionary default_save_dict(BuildFlags flags = {});
// The layouts of the two earlier versions: records as plain values, fewer keys.
eng::Dictionary default_save_dict_old();
eng::Dictionary default_save_dict_old2();
// Keys that an earlier version's file gains when it is read, where it lacks them.
eng::Dictionary default_new_keys();
eng::Dictionary default_new_keys2();

// "Track1Records" for track 0 … "Track12Records" for track 11.
std::string track_records_key(int track_no);

// What a decoded save file becomes: the defaults with every well-formed stored value laid over
// them, settings clamped to their ranges, and one note per repaired key.
struct SaveRepair {
  eng::Dictionary dict;
  std::vector<std::string> notes;  // empty when the file needed no repair
};
SaveRepair repair_save_dict(const eng::Value& loaded, BuildFlags flags = {});

// Clamps the settings of `dict` to their ranges and re-derives `Music_Volume` from
// `Music_VolumeUI`, adding a note for each value it had to change.
void clamp_save_settings(eng::Dictionary& dict, std::vector<std::string>& notes);

// Carries records and settings of an earlier version's dictionary into `dict`: only values of
// the right kind, only at indices both tables have, and records only into entries that hold
// none yet (nobody's name and the default value), so a record of the current file is never
// replaced by an older one. Returns a note for each value skipped.
std::vector<std::string> carry_over_into(eng::Dictionary& dict, const eng::Dictionary& old,
                                         bool with_fullscreen_checked);

// One entry of a record table: who holds it ("" when nobody) and the seconds or count.
struct RecordPair {
  std::string holder;
  double value = 0.0;
};

// What the title screen's start-up did with the save files.
enum class TitleLoad {
  Confirmed,            // nothing to migrate; the marker is 0.33 in memory
  CarriedOverOld2,      // the intermediate version's file was carried over and written
  CarriedOverOldest,    // the oldest version's file was carried over and written
  OlderFileNotCarried,  // an earlier file was found but its marker did not match
};

// The settings and records of the game and their save files. The global state node inherits
// this, so the game reaches everything here through `stats`.
class SaveStore {
 public:
  explicit SaveStore(std::filesystem::path user_dir, BuildFlags flags = {});
  virtual ~SaveStore() = default;

  eng::Dictionary save_dict;
  eng::Dictionary save_dict_old;   // read from save_file_old
  eng::Dictionary save_dict_old2;  // read from save_file_old2
  eng::Dictionary new_keys;
  eng::Dictionary new_keys2;
  std::filesystem::path save_file;
  std::filesystem::path save_file_old;
  std::filesystem::path save_file_old2;

  // Writes the whole save_dict to save_file atomically. A damaged file read earlier is first
  // copied (atomically too) to the next free ".bad" name. The first failure of a run is
  // reported on stderr, later ones are not; returns whether it was written.
  bool save_data();
  // Removes the temporary files that a write killed half-way (kill -9, a power cut) left beside
  // save_file, once their process is gone. Returns how many.
  std::size_t remove_stale_temporaries();
  // Reads save_file, laid over the defaults (see repair_save_dict). An unreadable or damaged
  // file leaves the defaults (or the repaired dictionary) in memory and is kept as ".bad" at
  // the next save_data.
  void load_data();
  // Read the earlier versions' files into save_dict_old / save_dict_old2 and add the new keys
  // they lack. A file that cannot be decoded as a dictionary leaves the template (marker 0).
  void load_old_data();
  void load_old_data2();
  // Carry the earlier dictionary into save_dict, set the marker to 0.33 and save.
  void carry_over_old_data();
  void carry_over_old_data2();
  // Puts old_arr entry n into the value slot of record pair n of `arr`, holders unchanged, for
  // each n both have and where the old entry is a number. Returns how many entries were skipped.
  std::size_t add_old_records(eng::Array& arr, const eng::Array& old_arr);

  // The global node's first-run step: writes the defaults when save_file does not exist yet.
  // Returns true when it wrote the file.
  bool write_defaults_if_missing();
  // The title screen's start-up decision: load the current file, then migrate once from an
  // earlier version's file when the marker says so.
  TitleLoad title_load_save_file();

  // --- typed access ----------------------------------------------------------------------------
  // A setting as a whole number; the default when missing or not a number.
  std::int64_t setting_int(SaveKey key) const;
  double setting_real(SaveKey key) const;
  // The language setting, or nothing when the stored number names no language.
  std::optional<Locale> locale() const;
  // Memory only; call save_data() to make it last.
  void set_setting(SaveKey key, eng::Value value);
  // Entry `index` of a record table; the default pair when the table or entry is missing.
  RecordPair record(std::string_view table, std::size_t index) const;
  // Replaces both halves of entry `index`. False (and nothing changed) when the table has no
  // such entry, or when a table of best times would get a time of zero or less.
  bool set_record(std::string_view table, std::size_t index, std::string holder, eng::Value value);
  double old_records() const;

  const BuildFlags& build_flags() const { return flags_; }
  const std::filesystem::path& user_dir() const { return user_dir_; }
  const eng::Dictionary& defaults() const { return defaults_; }
  // A damaged save_file waits to be kept as ".bad" at the next write.
  bool bad_file_pending() const { return bad_pending_; }

 private:
  void load_older(const std::filesystem::path& file, eng::Dictionary& into,
                  const eng::Dictionary& tmpl, const eng::Dictionary& keys);
  void carry_over(const eng::Dictionary& old, const std::filesystem::path& from,
                  bool with_fullscreen_checked);
  void report_write_failure(std::string_view what);

  std::filesystem::path user_dir_;
  BuildFlags flags_;
  eng::Dictionary defaults_;
  bool bad_pending_ = false;
  bool write_failure_reported_ = false;
  std::optional<std::vector<std::uint8_t>> last_loaded_;  // the file as load_data last read it
};

}  // namespace game
