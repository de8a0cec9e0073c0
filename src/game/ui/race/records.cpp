/*
 * Maps a record kind, track and lap count to a table and slot of the save store, and decides
 * whether a new value takes that slot. rule_of holds what differs between the kinds, and the
 * lookup functions and offer_record draw on it. Times are compared in hundredths but stored in
 * seconds, so values read from the store go through stored_record_value before a comparison.
 */
#include "game/ui/race/records.h"

#include <array>
#include <cmath>

#include "engine/text/translation_table.h"
#include "game/state/save_keys.h"

namespace game {

namespace {

struct TableRule {
  const char* key;  // nullptr: one table per track
  bool lower_wins;
  std::size_t slots;
};

constexpr TableRule rule_of(RecordKind kind) {
  switch (kind) {
    case RecordKind::BestLap:
      return {save_keys::kRoundRecords.name(), true, kRecordTracks};
    case RecordKind::BestTotal:
      return {nullptr, true, 10};
    case RecordKind::Eggs:
      return {save_keys::kEggRecords.name(), false, kRecordTracks};
    case RecordKind::Sweets:
      return {save_keys::kSweetsRecords.name(), false, kRecordTracks};
    case RecordKind::Presents:
      return {save_keys::kPresentsRecords.name(), false, kRecordTracks};
  }
  return {"", false, 0};
}

constexpr std::array<std::string_view, 18> kCharacterNames = {
    "Marvin", "Eddy",  "Lizzy", "Betty",  "Rozezer", "Andi",    "Jerry",    "Sarah", "Nathan",
    "Doreen", "Craig", "Angie", "Dorian", "Vorlunk", "Marisol", "Tortoise", "Alex",  "Flux"};

}  // namespace

std::string record_table(RecordKind kind, int track) {
  if (track < 0 || track >= kRecordTracks) return {};
  const TableRule r = rule_of(kind);
  return r.key ? std::string(r.key) : track_records_key(track);
}

std::optional<std::size_t> record_slot(RecordKind kind, int track, int max_rounds) {
  if (track < 0 || track >= kRecordTracks) return std::nullopt;
  // Every other kind has one slot per track and ignores max_rounds, so a caller may pass any lap
  // count for it.
  if (kind != RecordKind::BestTotal) return std::size_t(track);
  // The test for less than 1 comes before the cast, which would turn a negative count into a huge
  // one. For BestTotal, 3 laps give slot 2, and 11 laps give no slot.
  if (max_rounds < 1 || std::size_t(max_rounds) > rule_of(kind).slots) return std::nullopt;
  return std::size_t(max_rounds - 1);
}

int64_t stored_record_value(const RecordPair& pair, RecordKind kind) {
  if (is_time_record(kind)) return to_hundredths(pair.value);
  // NaN is caught first because llround has no defined result for it; such a slot counts as 0.
  return std::isnan(pair.value) ? 0 : int64_t(std::llround(pair.value));
}

bool offer_record(SaveStore& store, RecordKind kind, int track, int max_rounds,
                  const std::string& holder, int64_t value) {
  const std::string table = record_table(kind, track);
  const auto slot = record_slot(kind, track, max_rounds);
  // Checked before the store is read, since the slot is dereferenced below.
  if (table.empty() || !slot) return false;
  const int64_t stored = stored_record_value(store.record(table, *slot), kind);
  // Equal values fail both comparisons, so the earlier holder keeps a tied record.
  const bool better = rule_of(kind).lower_wins ? value < stored : value > stored;
  if (!better) return false;
  const eng::Value v = is_time_record(kind) ? eng::Value(to_seconds(value)) : eng::Value(value);
  return store.set_record(table, *slot, holder, v);
}

std::string time_record_text(std::string_view caption_key, const RecordPair& pair) {
  return eng::tr(caption_key) + format_seconds(pair.value) + " s\n(" + pair.holder + ")";
}

std::string count_record_text(const RecordPair& pair) {
  // Eggs only selects the whole-count conversion here; the other count kinds would give the same
  // number.
  return eng::tr("RECORD_TRACK2") + std::to_string(stored_record_value(pair, RecordKind::Eggs)) +
         "\n(" + pair.holder + ")";
}

std::string_view character_name(int char_id) {
  if (char_id < 1 || char_id > int(kCharacterNames.size())) return {};
  return kCharacterNames[std::size_t(char_id - 1)];
}

}  // namespace game
