/*
 * Loads, repairs, migrates and writes the save file, which lives in memory as the dictionary
 * save_dict. A load decodes the bytes, lays them over the defaults so that known keys get the
 * right kind and table length, and then clamps the settings; whatever had to change becomes a
 * note. title_load_save_file adds the step for older files, whose records and settings are carried
 * over when the version marker is below the current one. save_data first copies a damaged file
 * aside, as bad_pending_ demands, and then replaces it. Setters change memory only, so a save must
 * follow them.
 */
#include "game/state/save_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "game/state/save_keys.h"

namespace game {

namespace fs = std::filesystem;
using eng::Array;
using eng::Dictionary;
using eng::Value;

namespace {

// These sizes are part of the file's layout. Raising one makes merge_table find entries missing in
// existing files, fill them with defaults and note the table as damaged.
constexpr int kTrackTables = 12;
constexpr int kLapsPerTrackTable = 10;
constexpr int kPerTrackEntries = 12;

// Settings that hold whole numbers within a range.
struct IntSetting {
  SaveKey key;
  int lo;
  int hi;
};
// Both bounds are inclusive. The upper bound of Locale must follow the Locale enum: a sixth
// language stored as 5 would be clamped to 4, Russian.
constexpr IntSetting kIntSettings[] = {
    {save_keys::kTouchActive, 0, 1},  {save_keys::kGlow, 0, 1},
    {save_keys::kDifficulty, 0, 3},   {save_keys::kVibrations, 0, 1},
    {save_keys::kSecretChar1, 0, 1},  {save_keys::kSecretChar2, 0, 1},
    {save_keys::kSecretChar3, 0, 1},  {save_keys::kSecretChar4, 0, 1},
    {save_keys::kSecretChar5, 0, 1},  {save_keys::kSecretChair, 0, 1},
    {save_keys::kSecretSeason, 0, 1}, {save_keys::kBigChairMode, 0, 1},
    {save_keys::kLocale, 0, 4},       {save_keys::kLocaleChecked, 0, 1},
    {save_keys::kFullscreen, 0, 1},   {save_keys::kFullscreenChecked, 0, 1},
};

// Settings carried over from an earlier version's file; FullscreenChecked only from the
// intermediate one, which is the first to have it.
constexpr SaveKey kCarriedSettings[] = {
    save_keys::kMusicVolumeUI, save_keys::kMusicVolume,   save_keys::kTouchActive,
    save_keys::kGlow,          save_keys::kVibrations,    save_keys::kSecretChair,
    save_keys::kSecretSeason,  save_keys::kSecretChar1,   save_keys::kSecretChar2,
    save_keys::kSecretChar3,   save_keys::kSecretChar4,   save_keys::kBigChairMode,
    save_keys::kLocale,        save_keys::kLocaleChecked, save_keys::kFullscreen,
};

// The presents table is left out because the older layouts, as old_layout builds them, have none.
std::vector<std::string> carried_record_tables() {
  std::vector<std::string> keys = {save_keys::kRoundRecords.name(), save_keys::kEggRecords.name(),
                                   save_keys::kSweetsRecords.name()};
  for (int t = 0; t < kTrackTables; ++t)
    keys.push_back(track_records_key(t));
  return keys;
}

// [holder, value] with nobody holding it.
template <class T>
Value record_pair(T value) {
  return Value(Array{Value(""), Value(value)});
}

// The current layout's form, a pair per entry: two entries of 999.0 give [["", 999.0], ["",
// 999.0]].
template <class T>
Value table_of(int n, T value) {
  Array a;
  a.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    a.push_back(record_pair(value));
  return Value(std::move(a));
}

// The older layouts' form, bare numbers without holders: two entries of 9999.0 give [9999.0,
// 9999.0].
template <class T>
Value plain_table(int n, T value) {
  return Value(Array(static_cast<std::size_t>(n), Value(value)));
}

Value int_array(std::initializer_list<int> values) {
  Array a;
  for (int v : values)
    a.emplace_back(v);
  return Value(std::move(a));
}

// The settings tail shared by the three layouts, from `Music_VolumeUI` on.
void add_settings(Dictionary& d, int touch_active, bool with_char5, bool with_fullscreen_checked) {
  d.set(save_keys::kMusicVolumeUI, 0.5);
  // Matches the shown volume of 0.5 by the rule in clamp_save_settings: 20 * 0.5 - 20 = -10.
  // Change the two together, or the defaults themselves would be corrected with a note.
  d.set(save_keys::kMusicVolume, -10);
  d.set(save_keys::kTouchActive, touch_active);
  d.set(save_keys::kGlow, 0);
  d.set(save_keys::kTracksUnlocked, int_array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  d.set(save_keys::kCharsUnlocked, int_array({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  d.set(save_keys::kChairsUnlocked, int_array({1, 0, 0, 0, 0}));
  d.set(save_keys::kDifficulty, 1);
  d.set(save_keys::kVibrations, 1);
  d.set(save_keys::kSecretChar1, 0);
  d.set(save_keys::kSecretChar2, 0);
  d.set(save_keys::kSecretChar3, 0);
  d.set(save_keys::kSecretChar4, 0);
  // Left out, not set to 0, for the older layouts; load_older adds the key afterwards from its
  // list of new keys.
  if (with_char5) d.set(save_keys::kSecretChar5, 0);
  d.set(save_keys::kSecretChair, 0);
  d.set(save_keys::kSecretSeason, 0);
  d.set(save_keys::kBigChairMode, 0);
  d.set(save_keys::kLocale, 0);
  d.set(save_keys::kLocaleChecked, 0);
  d.set(save_keys::kFullscreen, 1);
  if (with_fullscreen_checked) d.set(save_keys::kFullscreenChecked, 0);
}

Dictionary old_layout(bool with_fullscreen_checked) {
  Dictionary d;
  d.set(save_keys::kOldRecords, 0.0);
  Array round;
  for (int i = 0; i < kPerTrackEntries; ++i)
    round.emplace_back(i < 7 ? 999.0 - i : 999.0);
  d.set(save_keys::kRoundRecords, Value(std::move(round)));
  for (int t = 0; t < kTrackTables; ++t) {
    d.set(track_records_key(t), plain_table(kLapsPerTrackTable, 9999.0));
  }
  d.set(save_keys::kEggRecords, plain_table(kPerTrackEntries, 0));
  d.set(save_keys::kSweetsRecords, plain_table(kPerTrackEntries, 0));
  add_settings(d, 0, false, with_fullscreen_checked);
  return d;
}

// NaN and infinity are numbers by kind, but they have no place in a range and cannot be turned
// into a whole number, so they are treated as damage.
bool is_finite_number(const Value& v) {
  return v.is_number() && std::isfinite(v.as_real());
}

// A number laid over a number default, in the default's kind when that loses nothing.
Value number_like(const Value& def, const Value& v) {
  if (def.is_real() && v.is_int()) return Value(v.as_real());
  if (def.is_int() && v.is_real()) {
    const double d = v.as_real();
    // Below 2 to the 53rd a double holds whole numbers exactly. Over a whole-number default 3.0
    // becomes 3, while 3.5 stays real and is left for clamp_save_settings to round.
    if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0) return Value(v.as_int());
  }
  return v;
}

// A stored scalar laid over its default; false when it is of the wrong kind.
bool merge_scalar(const Value& def, const Value& v, Value& out) {
  if (def.is_number()) {
    if (!is_finite_number(v)) return false;
    out = number_like(def, v);
    return true;
  }
  if (def.is_string()) {
    if (!v.is_string()) return false;
    out = v;
    return true;
  }
  // Other kinds must match exactly; there is no conversion between them.
  if (def.type() == v.type()) {
    out = v;
    return true;
  }
  return false;
}

// One table entry: a scalar, or a whole pair that is kept only when both halves are right.
bool merge_entry(const Value& def, const Value& v, Value& out) {
  if (!def.is_array()) return merge_scalar(def, v, out);
  const Array* got = v.array_ptr();
  const Array& want = def.as_array();
  if (!got || got->size() != want.size()) return false;
  // Built aside, so that `out` stays untouched when the second half fails after the first was
  // accepted.
  Array merged(want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (!merge_scalar(want[i], (*got)[i], merged[i])) return false;
  }
  out = Value(std::move(merged));
  return true;
}

// The tables of best times, where less is better: no time is zero or less, and one that is
// would stand for ever as the record.
bool is_time_table(std::string_view key) {
  if (key == std::string_view(save_keys::kRoundRecords)) return true;
  for (int t = 0; t < kTrackTables; ++t)
    if (key == track_records_key(t)) return true;
  // The tables of eggs, sweets and presents start at 0, so a zero there is an ordinary value.
  return false;
}

// Takes a [holder, time] pair and judges its second half, or takes a bare number, as the older
// tables and set_record hand it in.
bool is_possible_time(const Value& entry) {
  const Value* time =
      entry.is_array() && entry.as_array().size() == 2 ? &entry.as_array()[1] : &entry;
  return is_finite_number(*time) && time->as_real() > 0.0;
}

// The result has exactly the default table's length. Entries are judged one by one, so a bad one
// costs only itself. A note is more than a message: load_data takes it as the sign that the
// original file must be kept.
Value merge_table(const std::string& key, const Array& def, const Value& loaded,
                  std::vector<std::string>& notes) {
  const Array* got = loaded.array_ptr();
  if (!got) {
    notes.push_back(fmt::format("{} is a {}, not a table; all {} entries set to their defaults",
                                key, eng::type_name(loaded.type()), def.size()));
    return Value(def);
  }
  Array merged(def.size());
  std::size_t damaged = 0;
  const bool times = is_time_table(key);
  for (std::size_t i = 0; i < def.size(); ++i) {
    // The order counts: the bounds check guards the read, and merge_entry fills merged[i] before
    // the time check looks at it. If a track table of 10 has 8 stored entries, one with a time of
    // -3, then 3 are set to defaults and 7 kept.
    if (i >= got->size() || !merge_entry(def[i], (*got)[i], merged[i]) ||
        (times && !is_possible_time(merged[i]))) {
      merged[i] = def[i];
      ++damaged;
    }
  }
  if (damaged > 0) {
    notes.push_back(
        fmt::format("{} had {} of {} entries missing or malformed; those set to their "
                    "defaults, the rest kept",
                    key, damaged, def.size()));
  }
  if (got->size() > def.size()) {
    notes.push_back(fmt::format("{} had {} entries, more than the {} it holds; the extra dropped",
                                key, got->size(), def.size()));
  }
  return Value(std::move(merged));
}

// Old values into the value slots of the current pairs; holders stay. Where the old table is
// shorter the remaining pairs stay as they are.
std::size_t put_old_records(Array& arr, const Array& old_arr, bool times = false) {
  std::size_t skipped = 0;
  for (std::size_t n = 0; n < arr.size() && n < old_arr.size(); ++n) {
    Array* pair = arr[n].array_ptr();
    // A refused old value leaves the pair as it was and is counted for the caller's note.
    if (!pair || pair->size() != 2 || !is_finite_number(old_arr[n]) ||
        (times && !is_possible_time(old_arr[n]))) {
      ++skipped;
      continue;
    }
    (*pair)[1] = old_arr[n];
  }
  return skipped;
}

// Whether entry `n` of a record table holds a record: someone's name, or a value other than the
// table's default there.
bool holds_record(const Value& entry, const Array* defaults, std::size_t n) {
  const Array* pair = entry.array_ptr();
  // A malformed entry holds nothing worth keeping.
  if (!pair || pair->size() != 2) return false;
  // A holder that is not a string counts as a name, so the entry is left alone.
  if (!(*pair)[0].is_string() || !(*pair)[0].as_string().empty()) return true;
  const Array* default_pair =
      defaults && n < defaults->size() ? (*defaults)[n].array_ptr() : nullptr;
  // In doubt the entry counts as held: with no default to compare against, nothing may overwrite
  // it. With a default of 999.0, ["", 999.0] is free and ["", 54.2] is held.
  return !default_pair || default_pair->size() != 2 || !(*pair)[1].is_number() ||
         (*pair)[1].as_real() != (*default_pair)[1].as_real();
}

// Carries an earlier table's values into the entries of `arr` that hold no record yet; a record
// the current file holds always stays. Returns how many old entries were skipped as not
// numbers.
std::size_t fill_free_records(Array& arr, const Array& old_arr, const Array* defaults, bool times) {
  // The old values go into a copy first, and then only the free entries are taken from it. The
  // skipped count therefore also includes bad old values that faced a held record.
  Array free_only = arr;
  const std::size_t skipped = put_old_records(free_only, old_arr, times);
  for (std::size_t n = 0; n < arr.size(); ++n)
    if (!holds_record(arr[n], defaults, n)) arr[n] = std::move(free_only[n]);
  return skipped;
}

std::string show(const Value& v) {
  std::string s = eng::to_display_string(v);
  // Keeps a long damaged value from flooding the note: 37 characters and three dots make 40.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

void report(const fs::path& file, std::string_view what) {
  try {
    fmt::print(stderr, "save file {}: {}\n", file.string(), what);
  } catch (...) {
    // A closed or full stderr must not take the game down with it.
  }
}

}  // namespace

// Markers are stored as reals, so they are compared with a tolerance and not with ==.
bool marker_equals(double marker, double expected) {
  return std::fabs(marker - expected) <= kMarkerTolerance;
}

// A marker within the tolerance under the limit counts as equal to it, in step with marker_equals,
// and so is not below.
bool marker_below(double marker, double limit) {
  return marker < limit - kMarkerTolerance;
}

// Track numbers count from 0 and the names in the file from 1: track 0 gives Track1Records.
std::string track_records_key(int track_no) {
  return fmt::format("Track{}Records", track_no + 1);
}

// repair_save_dict walks these keys, so a key added here is filled in for files that lack it. The
// kind of each default also decides the kind a stored number is turned into: times are real,
// counts are whole.
Dictionary default_save_dict(BuildFlags flags) {
  Dictionary d;
  d.set(save_keys::kOldRecords, kMarkerFresh);
  d.set(save_keys::kRoundRecords, table_of(kPerTrackEntries, 999.0));
  for (int t = 0; t < kTrackTables; ++t) {
    d.set(track_records_key(t), table_of(kLapsPerTrackTable, 9999.0));
  }
  d.set(save_keys::kEggRecords, table_of(kPerTrackEntries, 0));
  d.set(save_keys::kSweetsRecords, table_of(kPerTrackEntries, 0));
  d.set(save_keys::kPresentsRecords, table_of(kPerTrackEntries, 0));
  add_settings(d, flags.mobile ? 1 : 0, true, true);
  return d;
}

Dictionary default_save_dict_old() {
  return old_layout(false);
}
Dictionary default_save_dict_old2() {
  return old_layout(true);
}

// The keys that the oldest layout lacks. The intermediate one already has FullscreenChecked, so
// its list below names SecretChar5 alone.
Dictionary default_new_keys() {
  return Dictionary{{save_keys::kFullscreenChecked.name(), 0}, {save_keys::kSecretChar5.name(), 0}};
}
Dictionary default_new_keys2() {
  return Dictionary{{save_keys::kSecretChar5.name(), 0}};
}

void clamp_save_settings(Dictionary& dict, std::vector<std::string>& notes) {
  for (const IntSetting& s : kIntSettings) {
    Value* v = dict.get(s.key);
    if (!v || !is_finite_number(*v)) continue;  // missing keys are the merge's business
    const double x = v->as_real();
    // Difficulty runs from 0 to 3: 2.6 rounds to 3 and 7 is clamped to 3, both with a note, while
    // 2.0 is stored as the whole number 2 without one.
    const double clamped = std::clamp(std::round(x), double(s.lo), double(s.hi));
    if (clamped != x) {
      notes.push_back(fmt::format("{} {} is not a whole number in {}..{}; set to {}", s.key,
                                  show(*v), s.lo, s.hi, clamped));
    }
    *v = Value(static_cast<std::int64_t>(clamped));
  }

  // The volume option moves in tenths between silent and full.
  double ui = 0.5;
  if (Value* v = dict.get(save_keys::kMusicVolumeUI); v && is_finite_number(*v)) {
    const double x = v->as_real();
    // 0.34 becomes 0.3 and 1.7 becomes 1. The comparison below allows a tiny difference, since
    // tenths have no exact double and a correct value must not be noted as damaged.
    ui = std::round(std::clamp(x, 0.0, 1.0) * 10.0) / 10.0;
    if (std::fabs(ui - x) > 1e-6) {
      notes.push_back(
          fmt::format("Music_VolumeUI {} is not a tenth in 0..1; set to {}", show(*v), ui));
    }
    *v = Value(ui);
  } else {
    // Without a usable shown volume there is nothing to derive the level from, so Music_Volume
    // stays as it is.
    return;
  }
  // The bus level always follows the shown volume, so no file can drive the music loud.
  const auto db = static_cast<std::int64_t>(std::llround(20.0 * ui - 20.0));
  // A shown volume of 0 gives -20 dB, 0.3 gives -14 dB and 1 gives 0 dB.
  Value* mv = dict.get(save_keys::kMusicVolume);
  if (!mv) return;
  if (!is_finite_number(*mv) || std::fabs(mv->as_real() - static_cast<double>(db)) > 1e-6) {
    notes.push_back(fmt::format("Music_Volume {} does not follow Music_VolumeUI {}; set to {}",
                                show(*mv), ui, db));
  }
  *mv = Value(db);
}

SaveRepair repair_save_dict(const Value& loaded, BuildFlags flags) {
  SaveRepair r;
  const Dictionary defaults = default_save_dict(flags);
  const Dictionary* got = loaded.dictionary_ptr();
  if (!got) {
    r.dict = defaults;
    r.notes.push_back(
        fmt::format("holds a {}, not a dictionary; all settings and records set to their defaults",
                    eng::type_name(loaded.type())));
    return r;
  }
  // Going by the defaults and not by the loaded keys guarantees that every known key exists
  // afterwards.
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    const std::string& key = defaults.key_at(i);
    const Value& def = defaults.value_at(i);
    const Value* v = got->get(key);
    if (!v) {
      r.notes.push_back(fmt::format("{} is missing; set to its default", key));
      r.dict.set(key, def);
    } else if (def.is_array()) {
      r.dict.set(key, merge_table(key, def.as_array(), *v, r.notes));
    } else {
      Value merged;
      if (merge_scalar(def, *v, merged)) {
        r.dict.set(key, std::move(merged));
      } else {
        r.notes.push_back(fmt::format("{} {} is a {} where a {} belongs; set to its default", key,
                                      show(*v), eng::type_name(v->type()),
                                      eng::type_name(def.type())));
        r.dict.set(key, def);
      }
    }
  }
  // Keys this version does not know (a later version's, or the title's `Season`) stay.
  for (std::size_t i = 0; i < got->size(); ++i) {
    if (!defaults.has(got->key_at(i))) r.dict.set(got->key_at(i), got->value_at(i));
  }
  // Runs last, because the merge checks only kinds and not ranges; its notes join the others.
  clamp_save_settings(r.dict, r.notes);
  return r;
}

// Records only fill places that are still free, whereas a carried setting replaces the current
// one. Whatever is refused leaves the current value in place and adds a note.
std::vector<std::string> carry_over_into(Dictionary& dict, const Dictionary& old,
                                         bool with_fullscreen_checked) {
  std::vector<std::string> notes;
  // The build flags alter just one setting and no table, so the defaults without flags serve for
  // comparing records.
  const Dictionary defaults = default_save_dict();
  for (const std::string& key : carried_record_tables()) {
    Value* cur = dict.get(key);
    Array* arr = cur ? cur->array_ptr() : nullptr;
    const Value* from = old.get(key);
    if (!arr) continue;
    if (!from || !from->is_array()) {
      if (from) notes.push_back(fmt::format("{} is not a table; its records not carried", key));
      continue;
    }
    const Value* default_table = defaults.get(key);
    const Array* default_entries = default_table ? default_table->array_ptr() : nullptr;
    if (const std::size_t skipped =
            fill_free_records(*arr, from->as_array(), default_entries, is_time_table(key));
        skipped > 0) {
      notes.push_back(
          fmt::format("{}: {} entries were not numbers (or not times); those kept as "
                      "they were",
                      key, skipped));
    }
  }

  // Settings outside the list, such as Difficulty and the tables of unlocked things, keep the
  // values `dict` already has.
  std::vector<SaveKey> settings(std::begin(kCarriedSettings), std::end(kCarriedSettings));
  if (with_fullscreen_checked) settings.push_back(save_keys::kFullscreenChecked);
  for (SaveKey key : settings) {
    const Value* from = old.get(key);
    if (!from) continue;
    if (!is_finite_number(*from)) {
      notes.push_back(fmt::format("{} {} is not a number; not carried", key.name(), show(*from)));
      continue;
    }
    const Value* cur = dict.get(key);
    // Takes the kind of the current value, so an old -10.0 lands on a whole-number setting as -10.
    dict.set(key, cur ? number_like(*cur, *from) : *from);
  }
  // Needed here again, since an older file is only decoded by load_older and its values have not
  // been checked against the ranges.
  clamp_save_settings(dict, notes);
  return notes;
}

// ---- SaveStore ----------------------------------------------------------------------------------

SaveStore::SaveStore(fs::path user_dir, BuildFlags flags)
    : save_dict(default_save_dict(flags)),
      save_dict_old(default_save_dict_old()),
      save_dict_old2(default_save_dict_old2()),
      new_keys(default_new_keys()),
      new_keys2(default_new_keys2()),
      save_file(user_dir / kSaveFileName),
      save_file_old(user_dir / kSaveFileOldName),
      save_file_old2(user_dir / kSaveFileOld2Name),
      user_dir_(std::move(user_dir)),
      flags_(flags),
      defaults_(save_dict) {}

// Only picks the name; save_data does the copying. The first copy gets the bare suffix and later
// ones .2, .3 and so on up to kBadCopies.
fs::path bad_copy_name(const fs::path& save_file) {
  fs::path first = save_file;
  first += kBadSuffix;
  if (!eng::file_exists(first)) return first;
  // Each damage keeps its own copy; past the last number the newest replaces the last one.
  fs::path numbered;
  for (int n = 2; n <= kBadCopies; ++n) {
    numbered = first;
    numbered += fmt::format(".{}", n);
    if (!eng::file_exists(numbered)) break;
  }
  return numbered;
}

bool SaveStore::save_data() {
  // A bare file name has an empty parent path, which here means the working folder.
  if (auto dir = eng::ensure_directory(save_file.parent_path().empty() ? fs::path(".")
                                                                       : save_file.parent_path());
      !dir) {
    report_write_failure(fmt::format("{}; settings not saved", dir.error));
    return false;
  }
  // The flag says that the file on disk holds something memory has lost. If the file has gone in
  // the meantime, there is nothing to copy.
  if (bad_pending_ && eng::file_exists(save_file)) {
    const fs::path bad = bad_copy_name(save_file);
    if (auto kept = eng::copy_file_atomic(save_file, bad); !kept) {
      // Writing now would destroy the only copy of what the player had.
      report_write_failure(
          fmt::format("cannot keep the damaged file as {}: {}; not written, so it is not lost",
                      bad.string(), kept.error));
      return false;
    }
    report(save_file, fmt::format("the damaged file is kept as {}", bad.string()));
  }
  const auto bytes = eng::encode_value_file(save_dict);
  if (auto w = eng::atomic_write_file(save_file, bytes); !w) {
    report_write_failure(w.error);
    return false;
  }
  // Cleared only after the write has succeeded; until then the damaged file may still be the one
  // on disk.
  bad_pending_ = false;
  return true;
}

void SaveStore::report_write_failure(std::string_view what) {
  // A full disk or a read-only folder fails every write of the run alike: one line says it.
  if (write_failure_reported_) return;
  write_failure_reported_ = true;
  report(save_file, fmt::format("{} (further failures to save are not reported this run)", what));
}

std::size_t SaveStore::remove_stale_temporaries() {
  return eng::remove_stale_temporaries(save_file);
}

void SaveStore::load_data() {
  auto read = eng::read_file(save_file);
  if (!read) {
    report(save_file, fmt::format("{}; using the default settings and records", read.error));
    save_dict = defaults_;
    // A file that exists but cannot be read may still hold the player's data, so the next save
    // must copy it aside first. A missing file needs no copy.
    bad_pending_ = eng::file_exists(save_file);
    // Forgetting the last bytes lets the next successful read report its repairs again.
    last_loaded_.reset();
    return;
  }
  // The same file read again (every run loads it, and so does each title start): its repairs
  // were told already.
  const bool told = last_loaded_ && *last_loaded_ == *read.bytes;
  // Must come after the comparison above, or each load would look like a repeat and say nothing.
  last_loaded_ = *read.bytes;
  auto say = [&](std::string_view what) {
    if (!told) report(save_file, what);
  };
  const auto decoded = eng::decode_value_file(*read.bytes);
  if (!decoded) {
    say(
        fmt::format("cannot be decoded ({}); using the default settings and records, the file "
                    "is kept as {} at the next save",
                    decoded.error, kBadSuffix));
    save_dict = defaults_;
    bad_pending_ = true;
    return;
  }
  SaveRepair repaired = repair_save_dict(*decoded.value, flags_);
  save_dict = std::move(repaired.dict);
  // Any note means that memory differs from the file, so the original is copied aside before it is
  // overwritten.
  bad_pending_ = !repaired.notes.empty();
  for (const std::string& note : repaired.notes)
    say(note);
  if (bad_pending_)
    say(fmt::format("repaired on load; the original is kept as {} at the next save", kBadSuffix));
}

// Leaves the older file untouched and sets no bad_pending_. `into` is always filled, from the file
// or else from the template, so the callers can read its marker either way.
void SaveStore::load_older(const fs::path& file, Dictionary& into, const Dictionary& tmpl,
                           const Dictionary& keys) {
  auto read = eng::read_file(file);
  std::optional<Dictionary> got;
  if (!read) {
    report(file, fmt::format("{}; nothing carried over from it", read.error));
  } else if (auto decoded = eng::decode_value_file(*read.bytes); !decoded) {
    report(file, fmt::format("cannot be decoded ({}); nothing carried over from it, the file is "
                             "left as it is",
                             decoded.error));
  } else if (!decoded.value->is_dictionary()) {
    report(file, fmt::format("holds a {}, not a dictionary; nothing carried over from it",
                             eng::type_name(decoded.value->type())));
  } else {
    got = std::move(*decoded.value->dictionary_ptr());
  }
  // The template's marker 0 never matches, so an unreadable file is never carried over.
  into = got ? std::move(*got) : tmpl;
  // Adds the keys the older layout did not have; a value the file does hold stays.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (!into.has(keys.key_at(i))) into.set(keys.key_at(i), keys.value_at(i));
  }
}

void SaveStore::load_old_data() {
  load_older(save_file_old, save_dict_old, default_save_dict_old(), new_keys);
}

void SaveStore::load_old_data2() {
  load_older(save_file_old2, save_dict_old2, default_save_dict_old2(), new_keys2);
}

void SaveStore::carry_over(const Dictionary& old, const fs::path& from,
                           bool with_fullscreen_checked) {
  for (const std::string& note : carry_over_into(save_dict, old, with_fullscreen_checked)) {
    report(from, note);
  }
  // Raised before saving, so that the written file no longer counts as older and the next start
  // skips the carry-over. If the save fails, the file on disk keeps its former marker.
  save_dict.set(save_keys::kOldRecords, kMarkerCurrent);
  save_data();
}

void SaveStore::carry_over_old_data() {
  carry_over(save_dict_old, save_file_old, false);
}
void SaveStore::carry_over_old_data2() {
  carry_over(save_dict_old2, save_file_old2, true);
}

// Unlike fill_free_records, this writes over the value of a held record too, keeps its holder, and
// does not check for possible times.
std::size_t SaveStore::add_old_records(Array& arr, const Array& old_arr) {
  return put_old_records(arr, old_arr);
}

// True only when a file was written; false means either that one was there already or that the
// write failed.
bool SaveStore::write_defaults_if_missing() {
  if (eng::file_exists(save_file)) return false;
  return save_data();
}

TitleLoad SaveStore::title_load_save_file() {
  // Without a file save_dict stays as it is, which is the defaults on a new store.
  if (eng::file_exists(save_file)) load_data();
  const bool below = marker_below(old_records(), kMarkerCurrent);
  // The intermediate file goes before the oldest one. Where it exists, the oldest is not looked
  // at, even if the intermediate one's marker does not match.
  if (below && eng::file_exists(save_file_old2)) {
    load_old_data2();
    const Value& m = save_dict_old2.get_or(save_keys::kOldRecords, Value());
    if (is_finite_number(m) && marker_equals(m.as_real(), kMarkerOld2)) {
      carry_over_old_data2();
      return TitleLoad::CarriedOverOld2;
    }
    // The marker is not raised here, so a later start tries the older file again.
    return TitleLoad::OlderFileNotCarried;
  }
  if (below && eng::file_exists(save_file_old)) {
    load_old_data();
    const Value& m = save_dict_old.get_or(save_keys::kOldRecords, Value());
    if (is_finite_number(m) && marker_equals(m.as_real(), kMarkerOldest)) {
      carry_over_old_data();
      return TitleLoad::CarriedOverOldest;
    }
    return TitleLoad::OlderFileNotCarried;
  }
  // Changes memory only; the marker reaches the file with the next save.
  save_dict.set(save_keys::kOldRecords, kMarkerCurrent);
  return TitleLoad::Confirmed;
}

// A missing value or one that is not a number gives this build's default, so on mobile
// Touch_active falls back to 1.
std::int64_t SaveStore::setting_int(SaveKey key) const {
  const Value* v = save_dict.get(key);
  if (v && v->is_number()) return v->as_int();
  return defaults_.get_or(key, Value()).as_int();
}

double SaveStore::setting_real(SaveKey key) const {
  const Value* v = save_dict.get(key);
  if (v && v->is_number()) return v->as_real();
  return defaults_.get_or(key, Value()).as_real();
}

// Compares in 64 bits instead of narrowing to int first, where a stored 4294967296 could wrap to 0
// and pass for English.
std::optional<Locale> SaveStore::locale() const {
  const std::int64_t stored = setting_int(save_keys::kLocale);
  for (Locale l : kLocales)
    if (to_int(l) == stored) return l;
  return std::nullopt;
}

// Takes the value unchecked; ranges are applied when the file is next loaded.
void SaveStore::set_setting(SaveKey key, Value value) {
  save_dict.set(key, std::move(value));
}

// Falls back in two steps: a missing table, an index past its end or a malformed pair gives the
// default pair, and where there is none either, an empty RecordPair.
RecordPair SaveStore::record(std::string_view table, std::size_t index) const {
  auto pair_of = [&](const Dictionary& d) -> const Array* {
    const Value* t = d.get(table);
    if (!t || !t->is_array() || index >= t->as_array().size()) return nullptr;
    const Array* p = t->as_array()[index].array_ptr();
    return p && p->size() == 2 ? p : nullptr;
  };
  const Array* p = pair_of(save_dict);
  if (!p) p = pair_of(defaults_);
  if (!p) return {};
  return RecordPair{(*p)[0].as_string(), (*p)[1].as_real()};
}

// Replaces the entry without comparing, so the caller decides whether the new value is better.
// False means that nothing was changed.
bool SaveStore::set_record(std::string_view table, std::size_t index, std::string holder,
                           Value value) {
  Value* t = save_dict.get(table);
  Array* arr = t ? t->array_ptr() : nullptr;
  if (!arr || index >= arr->size()) return false;
  // Applies the same rule as the load, which would otherwise reset such an entry to its default.
  if (is_time_table(table) && !is_possible_time(value)) return false;
  (*arr)[index] = Value(Array{Value(std::move(holder)), std::move(value)});
  return true;
}

// A dictionary without a marker counts as fresh.
double SaveStore::old_records() const {
  return save_dict.get_or(save_keys::kOldRecords, Value(kMarkerFresh)).as_real(kMarkerFresh);
}

}  // namespace game
