#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/save_store.h"
#include "game/ui/race/race_clock.h"

namespace game {

// The record tables of save_dict and how a new value competes for a slot.
enum class RecordKind {
  BestLap,    // Round_Records, slot = track, seconds, lower wins
  BestTotal,  // Track<n>Records, slot = laps - 1, seconds, lower wins
  Eggs,       // Egg_Records, slot = track, count, higher wins
  Sweets,     // Sweets_Records, slot = track, score, higher wins
  Presents,   // Presents_Records, slot = track, count, higher wins
};

inline constexpr int kRecordTracks = 12;

// The save_dict key of the table (BestTotal depends on the track); empty for a track outside
// 0 to 11.
std::string record_table(RecordKind kind, int track);
// The slot of the table for this track and lap count; nothing when either is out of range.
std::optional<std::size_t> record_slot(RecordKind kind, int track, int max_rounds);
constexpr bool is_time_record(RecordKind kind) {
  return kind == RecordKind::BestLap || kind == RecordKind::BestTotal;
}

// The stored value of a slot in the units the race uses: hundredths for times, a whole count
// for the collect tables.
int64_t stored_record_value(const RecordPair& pair, RecordKind kind);

// Offers this race's value to a slot: a time replaces it only when strictly lower, a count or
// score only when strictly higher; then holder and value are both written (times as seconds).
// Returns whether the slot changed. Nothing changes for a slot the dictionary lacks.
bool offer_record(SaveStore& store, RecordKind kind, int track, int max_rounds,
                  const std::string& holder, int64_t value);

// Label texts. A time record: caption, the time, " s", a line break, "(holder)". A count
// record: the "RECORD_TRACK2" caption, the count, a line break, "(holder)".
std::string time_record_text(std::string_view caption_key, const RecordPair& pair);
std::string count_record_text(const RecordPair& pair);

// The display name of a character id 1 to 18; empty for any other id.
std::string_view character_name(int char_id);

}  // namespace game
