/*
 * Runs the results screen from set-up to the way back. _ready hides it, shows or hides elements by
 * race mode and connects the bus signals; during the race the counters and the _on_RaceUI handlers
 * collect counts and times and offer them as records. The finish signal then leads to one ending
 * per kind of mode, which stops players, reveals panels and blinks new records. The _newRecord
 * flags link the checks to the endings, so a check has to run before the ending reads its flag.
 * Leaving through restart or title resets the race state kept in Stats_Signals.
 */
#include "game/ui/race/finish.h"

#include <algorithm>
#include <initializer_list>
#include <iostream>

#include "engine/anim/animation_player.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_size.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/effects/confetti.h"
#include "game/sounds/sound_player.h"
#include "game/state/bus/pickups.h"
#include "game/state/bus/race.h"
#include "game/state/bus/selection.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

using eng::ui::Button;
using eng::ui::Control;
using eng::ui::Label;
using eng::ui::RichLabel;

// --- places ------------------------------------------------------------------------------------

struct PlaceLook {
  eng::Color color;
  const char* text;
  int confetti;  // amount set before switching the confetti on; 0 keeps it, -1 no confetti
};
// Indexed by place minus one. show_place uses the whole entry, while fill_row takes only the
// colour for its table rows.
constexpr PlaceLook kPlaces[6] = {
    {{1.0f, 0.9f, 0.0f, 1.0f}, "1st!", 0},
    {{0.75f, 0.75f, 0.75f, 1.0f}, "2nd!", 100},
    {{0.85f, 0.45f, 0.0f, 1.0f}, "3rd!", 50},
    {{1, 1, 1, 1}, "4th!", -1},
    {{1, 1, 1, 1}, "5th!", -1},
    {{1, 1, 1, 1}, "6th!", -1},
};

// --- what each race mode shows and hides at set-up ----------------------------------------------

enum class G {
  OnePlayer,
  TwoPlayers,
  Easter1,
  Halloween1,
  XMas1,
  Race1,
  OneTimeLabels,
  TwoTimeLabels,
  TwoRecordLabels,
  PlayerMenus,
  TwoCollect,
  FinishLabels,
  Race,
  Easter2P,
  Halloween2P,
  XMas2P,
};

// Paths are relative to the results node. One group may contain another's elements: PlayerMenus
// holds the whole Player1 and Player2 branches as well as their buttons.
std::vector<const char*> paths_of(G g) {
  switch (g) {
    case G::OnePlayer:
      return {"OnePlayer"};
    case G::TwoPlayers:
      return {"TwoPlayers"};
    case G::Easter1:
      return {"OnePlayer/Easter1"};
    case G::Halloween1:
      return {"OnePlayer/Halloween1"};
    case G::XMas1:
      return {"OnePlayer/XMas1"};
    case G::Race1:
      return {"OnePlayer/Race1"};
    case G::OneTimeLabels:
      return {"OnePlayer/Time_Total_Label", "OnePlayer/Time_Total",   "OnePlayer/Best_Round_Label",
              "OnePlayer/Best_Round",       "OnePlayer/Track_Record", "OnePlayer/Round_Record"};
    case G::TwoTimeLabels:
      return {"TwoPlayers/Player1/Time_Total1", "TwoPlayers/Player1/Time_Total_Label1",
              "TwoPlayers/Player1/Best_Round1", "TwoPlayers/Player1/Best_Round_Label1",
              "TwoPlayers/Player2/Time_Total2", "TwoPlayers/Player2/Time_Total_Label2",
              "TwoPlayers/Player2/Best_Round2", "TwoPlayers/Player2/Best_Round_Label2"};
    case G::TwoRecordLabels:
      return {"TwoPlayers/Player1/Track_Record1", "TwoPlayers/Player1/Round_Record1",
              "TwoPlayers/Player2/Track_Record2", "TwoPlayers/Player2/Round_Record2"};
    case G::PlayerMenus:
      return {"TwoPlayers/Player1", "TwoPlayers/Player1/Restart1", "TwoPlayers/Player1/Title1",
              "TwoPlayers/Player2", "TwoPlayers/Player2/Restart2", "TwoPlayers/Player2/Title2"};
    case G::TwoCollect:
      return {"TwoPlayers/Player1/Easter",    "TwoPlayers/Player2/Easter2",
              "TwoPlayers/Player1/Halloween", "TwoPlayers/Player2/Halloween2",
              "TwoPlayers/Player1/XMas",      "TwoPlayers/Player2/XMas2"};
    case G::FinishLabels:
      return {"TwoPlayers/Player1/FinishP1", "TwoPlayers/Player2/FinishP2"};
    case G::Race:
      return {"TwoPlayers/Race"};
    case G::Easter2P:
      return {"TwoPlayers/Player1/Easter", "TwoPlayers/Player2/Easter2"};
    case G::Halloween2P:
      return {"TwoPlayers/Player1/Halloween", "TwoPlayers/Player2/Halloween2"};
    case G::XMas2P:
      return {"TwoPlayers/Player1/XMas", "TwoPlayers/Player2/XMas2"};
  }
  return {};
}

// One row of the table below. The hidden list is applied after the shown list, so an element named
// in both ends up hidden. The two-player rows show TwoPlayers but hide each player's branch
// through PlayerMenus; the endings bring the panels and buttons back when they are due.
struct ModeSetup {
  RaceMode mode;
  std::initializer_list<G> shown;
  std::initializer_list<G> hidden;
};

// clang-format off
const ModeSetup kModeSetups[] = {
    {RaceMode::TimeAttack, {G::OnePlayer},
        {G::TwoPlayers, G::Easter1, G::Halloween1, G::XMas1, G::Race1}},
    {RaceMode::Race, {G::OnePlayer, G::Race1},
        {G::TwoPlayers, G::OneTimeLabels, G::Easter1, G::Halloween1, G::XMas1}},
    {RaceMode::EggHunt, {G::OnePlayer, G::Easter1},
        {G::TwoPlayers, G::OneTimeLabels, G::Halloween1, G::XMas1, G::Race1}},
    {RaceMode::TrickOrTreat, {G::Halloween1},
        {G::TwoPlayers, G::OneTimeLabels, G::Easter1, G::XMas1, G::Race1}},
    {RaceMode::PresentHunt, {G::OnePlayer, G::XMas1},
        {G::TwoPlayers, G::OneTimeLabels, G::Halloween1, G::Easter1, G::Race1}},
    {RaceMode::TimeAttack2P, {G::TwoPlayers},
        {G::OnePlayer, G::PlayerMenus, G::TwoCollect, G::Race}},
    {RaceMode::Race2P, {G::TwoPlayers},
        {G::OnePlayer, G::PlayerMenus, G::FinishLabels, G::TwoCollect, G::TwoTimeLabels,
         G::TwoRecordLabels, G::Race}},
    {RaceMode::EggHunt2P, {G::TwoPlayers, G::Easter2P},
        {G::OnePlayer, G::PlayerMenus, G::TwoTimeLabels, G::TwoRecordLabels, G::Halloween2P,
         G::XMas2P, G::Race}},
    {RaceMode::TrickOrTreat2P, {G::TwoPlayers, G::Halloween2P},
        {G::OnePlayer, G::PlayerMenus, G::TwoTimeLabels, G::TwoRecordLabels, G::Easter2P,
         G::XMas2P, G::Race}},
    {RaceMode::PresentHunt2P, {G::TwoPlayers, G::XMas2P},
        {G::OnePlayer, G::PlayerMenus, G::TwoTimeLabels, G::TwoRecordLabels, G::Halloween2P,
         G::Easter2P, G::Race}},
};
// clang-format on

// --- collect label texts -------------------------------------------------------------------------

enum class Count { Eggs, Sweets, Ghosts, Score, Presents };

// One set of translation keys for the count labels. The sets differ by moment (set-up or counting)
// and by number of players, so the caller chooses the set and of() chooses the entry.
struct CollectKeys {
  const char* eggs;
  const char* sweets;
  const char* ghosts;
  const char* score;
  const char* presents;
  const char* of(Count c) const {
    switch (c) {
      case Count::Eggs:
        return eggs;
      case Count::Sweets:
        return sweets;
      case Count::Ghosts:
        return ghosts;
      case Count::Score:
        return score;
      case Count::Presents:
        return presents;
    }
    return "";
  }
};
// The set-up texts and the counters' texts use different keys in places.
constexpr CollectKeys kSetupKeysOne{"EGGS_COLLECTED", "SWEETS_COLLECTED", "GHOSTS_ENCOUNTER",
                                    "SCORE_FINAL", "PRESENTS_COLLECTED"};
constexpr CollectKeys kSetupKeysTwo{"EGGS_COLLECTED", "SWEETS_COLLECTED", "GHOSTS_ENCOUNTER2",
                                    "SCORE", "PRESENTS_COLLECTED_"};
constexpr CollectKeys kCountKeysOne{"EGGS_COLLECTED", "SWEETS_COLLECTED", "GHOSTS_ENCOUNTER2",
                                    "SCORE_FINAL", "PRESENTS_COLLECTED"};
constexpr CollectKeys kCountKeysTwo{"EGGS_COLLECTED", "SWEETS_COLLECTED", "GHOSTS_ENCOUNTER2",
                                    "SCORE_FINAL", "PRESENTS_COLLECTED_"};

// Writes one count as the translated key followed by the number. Ghosts are stored as penalty
// points, 5 per encounter, so a stored 15 shows as 3. A panel without the label is skipped.
void write_count(const ResultPanel& p, const CollectCounts& c, const CollectKeys& keys,
                 Count which) {
  Label* label = nullptr;
  int value = 0;
  switch (which) {
    case Count::Eggs:
      label = p.eggsCollected, value = c.eggs;
      break;
    case Count::Sweets:
      label = p.sweetsCollected, value = c.sweets;
      break;
    case Count::Ghosts:
      label = p.ghostEncountered, value = c.ghosts / 5;
      break;
    case Count::Score:
      label = p.finalScore, value = c.score();
      break;
    case Count::Presents:
      label = p.presentsCollected, value = c.presents;
      break;
  }
  if (label) label->text = eng::tr(keys.of(which)) + std::to_string(value);
}

// The collect modes: which record and which counts belong to them.
struct CollectMode {
  RaceMode one_mode;
  RecordKind kind;
  // The counts written once at set-up. During the hunt each counter names the labels it changes
  // itself.
  std::initializer_list<Count> setup_counts;
};
const CollectMode kCollectModes[] = {
    {RaceMode::EggHunt, RecordKind::Eggs, {Count::Eggs}},
    {RaceMode::TrickOrTreat, RecordKind::Sweets, {Count::Sweets, Count::Ghosts, Count::Score}},
    {RaceMode::PresentHunt, RecordKind::Presents, {Count::Presents}},
};

// A two-player mode is folded to its one-player form first, so one row serves both: EggHunt2P
// finds the EggHunt row. Null means the mode is not a hunt, and callers rely on that. The pointer
// leads into a static table and stays valid.
const CollectMode* collect_mode_of(RaceMode race_mode) {
  for (const CollectMode& m : kCollectModes)
    if (one_player_form(race_mode) == m.one_mode) return &m;
  return nullptr;
}

// For sweets the record goes by the score, not by the number of sweets. The lap kinds have no
// count and give 0.
int64_t record_value(RecordKind kind, const CollectCounts& c) {
  switch (kind) {
    case RecordKind::Eggs:
      return c.eggs;
    case RecordKind::Sweets:
      return c.score();
    case RecordKind::Presents:
      return c.presents;
    default:
      return 0;
  }
}

Label* record_label(const ResultPanel& p, RecordKind kind) {
  switch (kind) {
    case RecordKind::Eggs:
      return p.eggsRecord;
    case RecordKind::Sweets:
      return p.sweetsRecord;
    case RecordKind::Presents:
      return p.presentsRecord;
    case RecordKind::BestLap:
      return p.roundRecord;
    case RecordKind::BestTotal:
      return p.trackRecord;
  }
  return nullptr;
}

// Accepts null so that callers can pass looked-up elements without checking each one.
void set_visible(eng::CanvasItem* item, bool on) {
  if (item) item->visible = on;
}

// Clears both flags even when one player races alone. stats() is used unchecked, so callers must
// already know it exists; the endings are reached through finish(), which returns early without
// it.
void stop_players() {
  Stats_Signals* s = stats();
  s->allow_movement[0] = false;
  s->allow_movement[1] = false;
}

}  // namespace

// --- set-up ------------------------------------------------------------------------------------

Finish::Finish(std::string name) : Control(std::move(name)) {
  size = eng::kCanvasSize;
  mouse_filter = eng::ui::MouseFilter::Ignore;
}

Finish::~Finish() = default;

// find_elements has to come before anything that touches a panel pointer. The texts, signs and
// confetti are put in their resting state even when there are no stats, but without stats nothing
// is connected and the screen stays hidden and idle.
void Finish::_ready() {
  hide();
  find_elements();
  Stats_Signals* s = stats();
  for (ResultPanel* p : {&one, &p1, &p2}) {
    if (p->newRecord) {
      p->newRecord->text = eng::tr("NEW_RECORD");
      p->newRecord->hide();
    }
    if (p->confetti) p->confetti->set_emitting(false);
  }
  _newRecordOne = _newTrackRecordOne = _newRecordP1 = _newRecordP2 = false;
  if (!s) return;
  set_up_mode(s->race_mode);
  fit_panels();
  Bus& bus = s->bus;
  bus.selection.character.connect(this, [this](int id, int c) { updateCharNames(id, c); });
  bus.race.finish.connect(this, [this](int id) { finish(id); });
  // All four pickup signals are connected in every mode; count() drops the ones that do not belong
  // to the current hunt.
  bus.pickups.egg_collected.connect(this, [this](int id) { countEggs(id); });
  bus.pickups.sweet_collected.connect(this, [this](int id) { countSweets(id); });
  bus.pickups.ghost_encounter.connect(this, [this](int id) { countGhosts(id); });
  bus.pickups.present_collected.connect(this, [this](int id) { countPresents(id); });
  show_records(s->trackNo);
  for (Button* b : {one.restart, p1.restart, p2.restart})
    if (b) b->pressed.connect(this, [this] { restart(); });
  for (Button* b : {one.title, p1.title, p2.title})
    if (b) b->pressed.connect(this, [this] { title(); });
}

// An unknown mode leaves every element as it is. Otherwise the row's shown list is applied first,
// then its hidden list.
void Finish::set_up_mode(RaceMode race_mode) {
  const auto row = std::find_if(std::begin(kModeSetups), std::end(kModeSetups),
                                [&](const ModeSetup& m) { return m.mode == race_mode; });
  if (row == std::end(kModeSetups)) return;
  for (G g : row->shown)
    for (const char* path : paths_of(g))
      set_visible(get<eng::CanvasItem>(path), true);
  for (G g : row->hidden)
    for (const char* path : paths_of(g))
      set_visible(get<eng::CanvasItem>(path), false);
  // placementCounter is the next free row of the results table, counted from 1. Rows keep the
  // dashes until fill_row names a racer in them.
  if (is_against_opponents(race_mode)) {
    placementCounter = 1;
    for (RichLabel* n : (is_two_players(race_mode) ? race2P : raceOne).names)
      if (n) n->text = "---";
  }
  const CollectMode* cm = collect_mode_of(race_mode);
  if (!cm) return;
  const bool two = is_two_players(race_mode);
  // Writes the labels before anything is gathered, so that they hold a text even if a player ends
  // the hunt without a pickup.
  for (Count c : cm->setup_counts) {
    if (two) {
      write_count(p1, countsP1, kSetupKeysTwo, c);
      write_count(p2, countsP2, kSetupKeysTwo, c);
    } else {
      write_count(one, countsOne, kSetupKeysOne, c);
    }
  }
  const int track = stats()->trackNo;
  switch (cm->kind) {
    case RecordKind::Eggs:
      show_egg_records(track);
      break;
    case RecordKind::Sweets:
      show_sweets_records(track);
      break;
    default:
      show_presents_records(track);
      break;
  }
}

// --- records -------------------------------------------------------------------------------------

void Finish::show_records(int track) {
  const Stats_Signals* s = stats();
  // A track without a lap record table ends the method here, so the total labels are left alone
  // too.
  if (!s || record_table(RecordKind::BestLap, track).empty()) return;
  const RecordPair lap = s->record(record_table(RecordKind::BestLap, track), std::size_t(track));
  for (auto [label, key] :
       {std::pair{one.roundRecord, "RECORD_ROUND"}, std::pair{p1.roundRecord, "RECORD_LAP"},
        std::pair{p2.roundRecord, "RECORD_LAP"}})
    if (label) label->text = time_record_text(key, lap);
  // The best total is looked up by track and number of rounds together. Without a slot for that
  // pair the total labels keep their text.
  const auto slot = record_slot(RecordKind::BestTotal, track, s->max_rounds);
  if (!slot) return;
  const RecordPair total = s->record(record_table(RecordKind::BestTotal, track), *slot);
  for (auto [label, key] :
       {std::pair{one.trackRecord, "RECORD_TRACK2"}, std::pair{p1.trackRecord, "RECORD"},
        std::pair{p2.trackRecord, "RECORD"}})
    if (label) label->text = time_record_text(key, total);
}

namespace {

// Shared by the three hunts. It writes the same record text to each label it is given, skips null
// ones, and changes nothing if the kind has no table for this track.
void show_count_record(RecordKind kind, int track, std::initializer_list<Label*> labels) {
  const Stats_Signals* s = stats();
  const std::string table = record_table(kind, track);
  if (!s || table.empty()) return;
  const std::string text = count_record_text(s->record(table, std::size_t(track)));
  for (Label* l : labels)
    if (l) l->text = text;
}

}  // namespace

void Finish::show_egg_records(int track) {
  show_count_record(RecordKind::Eggs, track, {one.eggsRecord, p1.eggsRecord, p2.eggsRecord});
}
void Finish::show_sweets_records(int track) {
  show_count_record(RecordKind::Sweets, track,
                    {one.sweetsRecord, p1.sweetsRecord, p2.sweetsRecord});
}
void Finish::show_presents_records(int track) {
  show_count_record(RecordKind::Presents, track,
                    {one.presentsRecord, p1.presentsRecord, p2.presentsRecord});
}

void Finish::offer_time(RecordKind kind, int track, const std::optional<Hundredths>& v1,
                        const std::optional<Hundredths>& v2, bool lap) {
  // Offers player 1's time, then player 2's; an empty optional means no time yet and is skipped.
  // For a lap in a two-player race the sign sits on one panel at most: if both offers succeed,
  // player 1's sign and flag are withdrawn again and player 2 keeps them. A total raises the
  // player's own flag and leaves the signs alone. stats() must exist, which both callers check.
  Stats_Signals* s = stats();
  const RaceMode mode = s->race_mode;
  // Only the lap races show a time record; the hunts count instead.
  const bool one_player_times = is_lap_race(mode) && !is_two_players(mode);
  const bool two_player_times = is_lap_race(mode) && is_two_players(mode);
  const int laps = s->max_rounds;
  const bool p1_won = v1 && offer_record(*s, kind, track, laps, s->playerName1, *v1);
  // Lap and total have separate flags when playing alone, because check_round_record and
  // check_track_record each pass their own one to blink_step.
  if (p1_won && one_player_times) {
    set_visible(one.newRecord, true);
    (lap ? _newRecordOne : _newTrackRecordOne) = true;
  }
  if (p1_won && two_player_times) {
    if (lap) {
      set_visible(p2.newRecord, false);
      _newRecordP2 = false;
      set_visible(p1.newRecord, true);
    }
    _newRecordP1 = true;
  }
  const bool p2_won = v2 && offer_record(*s, kind, track, laps, s->playerName2, *v2);
  if (p2_won && two_player_times) {
    if (lap) {
      set_visible(p1.newRecord, false);
      _newRecordP1 = false;
      set_visible(p2.newRecord, true);
    }
    _newRecordP2 = true;
  }
  // A new best lap is written at once: a race left through the pause menu must not lose it.
  if (lap && (p1_won || p2_won)) s->save_data();
}

// Runs after each new best lap and again at the finish. show_records follows the offer so that a
// record just set appears in the labels. Tracks without a lap table skip both steps.
void Finish::check_round_record(int track) {
  if (!stats()) return;
  if (!record_table(RecordKind::BestLap, track).empty()) {
    offer_time(RecordKind::BestLap, track, time_best1, time_best2, true);
    show_records(track);
  }
  blink_step(false, _newRecordOne);
}

// offer_time saves for laps only, so the save for totals is made here, whether or not a record
// fell.
void Finish::check_track_record(int track) {
  Stats_Signals* s = stats();
  if (!s) return;
  if (!record_table(RecordKind::BestTotal, track).empty()) {
    offer_time(RecordKind::BestTotal, track, time_total1, time_total2, false);
    show_records(track);
  }
  s->save_data();
  blink_step(true, _newTrackRecordOne);
}

// Offers the counts of one kind of hunt. The kind must match the current mode: the egg and present
// endings share one method that calls both checks, and the one that does not match offers nothing,
// raises no flag and only saves.
void Finish::check_collect(RecordKind kind, int track) {
  Stats_Signals* s = stats();
  if (!s) return;
  const bool two = is_two_players(s->race_mode);
  const CollectMode* cm = collect_mode_of(s->race_mode);
  const bool own = cm && cm->kind == kind;
  const std::string table = record_table(kind, track);
  // Puts the record as it now stands into the panel's label for this kind, so it has to run after
  // a successful offer.
  auto rewrite = [&](const ResultPanel& p) {
    if (Label* l = record_label(p, kind); l && !table.empty())
      l->text = count_record_text(s->record(table, std::size_t(track)));
  };
  // offer_record can change the stored record, so the tests for mode and player count stand before
  // it and short-circuit the call.
  if (own && !two &&
      offer_record(*s, kind, track, s->max_rounds, s->playerName1, record_value(kind, countsOne))) {
    rewrite(one);
    set_visible(one.newRecord, true);
    _newRecordOne = true;
  }
  // Player 1 is offered first and player 2 second. If both succeed, the sign and the flag end up
  // with player 2 alone.
  if (own && two) {
    if (offer_record(*s, kind, track, s->max_rounds, s->playerName1,
                     record_value(kind, countsP1))) {
      rewrite(p1);
      set_visible(p2.newRecord, false);
      _newRecordP2 = false;
      set_visible(p1.newRecord, true);
      _newRecordP1 = true;
    }
    if (offer_record(*s, kind, track, s->max_rounds, s->playerName2,
                     record_value(kind, countsP2))) {
      set_visible(p1.newRecord, false);
      _newRecordP1 = false;
      set_visible(p2.newRecord, true);
      _newRecordP2 = true;
      rewrite(p2);
    }
  }
  s->save_data();
  if (own) blink_step(false, _newRecordOne);
}

void Finish::check_egg_record(int track) {
  check_collect(RecordKind::Eggs, track);
}
void Finish::check_sweets_record(int track) {
  check_collect(RecordKind::Sweets, track);
}
void Finish::check_presents_record(int track) {
  check_collect(RecordKind::Presents, track);
}

// Alone, only player 1's flag counts; with two players both must have been stopped.
bool Finish::players_still(bool two) const {
  const Stats_Signals* s = stats();
  return !s->allow_movement[0] && (!two || !s->allow_movement[1]);
}

// The blink step ends every check; the callers only ever run it in their own modes.
void Finish::blink_step(bool with_confetti, bool one_flag) {
  // Blinking waits until the players stand still. A best lap set in mid-race therefore raises its
  // flag and shows its sign without blinking or sound; the blink follows when a check runs after
  // the stop.
  const bool two = is_two_players(stats()->race_mode);
  if (!two && players_still(false) && one_flag) {
    blink(one, with_confetti);
    if (newRecordSound) newRecordSound->play();
  }
  // With two players one being stopped is not enough. When both are, each raised flag blinks its
  // own panel.
  if (!two || !players_still(true)) return;
  for (auto [flag, panel] : {std::pair{_newRecordP1, &p1}, std::pair{_newRecordP2, &p2}}) {
    if (!flag) continue;
    blink(*panel, with_confetti);
    if (newRecordSound) newRecordSound->play();
  }
}

void Finish::blink(ResultPanel& panel, bool with_confetti) {
  if (panel.blink) panel.blink->play("Blink");
  if (with_confetti && panel.confetti) panel.confetti->set_emitting(true);
}

// Only opponents, ids 3 to 7, are stored, at index id minus 3, so racer 5 goes to index 2. A
// character without a name keeps the earlier entry. Players 1 and 2 take their names from the
// stats instead.
void Finish::updateCharNames(int player_id, int char_id) {
  if (player_id < 3 || player_id > 7 || character_name(char_id).empty()) return;
  CharAI[std::size_t(player_id - 3)] = std::string(character_name(char_id));
}

// --- end of a race -----------------------------------------------------------------------------

ResultPanel* Finish::panel_of_player(int player_id) {
  // Gives the split-screen panels only, never the one-player panel. Null marks an opponent, and
  // callers use it as that test.
  return player_id == 1 ? &p1 : player_id == 2 ? &p2 : nullptr;
}

// Places outside 1 to 6 are ignored, which also keeps the table index in range. Place 2 shows
// "2nd!" and 100 pieces of confetti; place 4 shows its label in white and no confetti.
void Finish::show_place(ResultPanel& panel, int place) {
  if (place < 1 || place > 6) return;
  const PlaceLook& look = kPlaces[place - 1];
  if (panel.place) {
    panel.place->text = look.text;
    panel.place->set_default_color(look.color);
    panel.place->show();
  }
  if (look.confetti < 0 || !panel.confetti) return;
  if (look.confetti > 0) panel.confetti->amount = look.confetti;
  panel.confetti->set_emitting(true);
}

void Finish::show_buttons(ResultPanel& panel) {
  set_visible(panel.restart, true);
  set_visible(panel.title, true);
}

bool Finish::new_record_of(int player_id) const {
  // Reads as player 1's flag for id 1, player 2's for id 2 and false for any opponent.
  return player_id == 1 ? _newRecordP1 : player_id == 2 && _newRecordP2;
}

// Entry point for every racer that comes in. The mark is set rather than added up, so a repeated
// signal for the same racer does not raise the number. finished counts players 1 and 2 only and
// lies between 0 and 2; an opponent's arrival leaves it unchanged. The mode then picks the ending.
void Finish::finish(int player_id) {
  Stats_Signals* s = stats();
  if (!s || !valid_racer(player_id)) return;
  s->playersFinished[std::size_t(player_id - 1)] = 1;
  const int finished = int(s->playersFinished[0] == 1) + int(s->playersFinished[1] == 1);
  const RaceMode mode = s->race_mode;
  if (mode == RaceMode::TimeAttack2P) {
    finish_two_player_time_attack(player_id, finished);
  } else if (mode == RaceMode::Race2P) {
    finish_two_player_race(player_id, finished);
  } else if (is_collect(mode) && is_two_players(mode)) {
    // A hunt for two ends once both players are marked. At the time-out finish comes for player 1
    // and then player 2, so the first call does nothing here and the second runs the ending.
    if (finished == 2) finish_two_player_hunt(mode, s->trackNo);
  } else if (race_mode_from_int(to_int(mode)) && s->playersFinished[0] == 1) {
    // Alone, the race ends when player 1 is in, whoever crosses the line after that.
    if (is_lap_race(mode))
      finish_one_player_laps(player_id);
    else if (mode == RaceMode::TrickOrTreat)
      finish_one_player_trick_or_treat(player_id);
    else
      finish_one_player_egg_or_present_hunt(player_id);
  }
}

// Each player stops at the line and takes the place they came in; the second one in also gets
// the buttons. Opponents that ride along end nothing.
void Finish::finish_two_player_time_attack(int player_id, int finished) {
  // finished doubles as the place. If player 2 comes in first, it is 1: only that player stops and
  // gets "1st!" without buttons. Player 1 then arrives with 2, both are stopped, and that panel
  // gets "2nd!", the buttons and the focus.
  ResultPanel* mine = panel_of_player(player_id);
  if (!mine || (finished != 1 && finished != 2)) return;
  const bool new_record = new_record_of(player_id);
  if (finished == 1)
    stats()->allow_movement[std::size_t(player_id - 1)] = false;
  else
    stop_players();
  set_visible(mine->panel, true);
  show_place(*mine, finished);
  if (finished == 2) show_buttons(*mine);
  if (new_record) {
    blink(*mine, false);
    if (newRecordSound) newRecordSound->play();
  }
  show();
  if (finished == 2 && mine->restart) mine->restart->grab_focus();
}

// Every racer stops at the line; a player's panel shows when it comes in, and the results table
// once both players are in.
void Finish::finish_two_player_race(int player_id, int finished) {
  // Runs for opponents too, for whom mine is null, so each later use of it is guarded.
  ResultPanel* mine = panel_of_player(player_id);
  const bool new_record = new_record_of(player_id);
  const bool both_in = finished == 2;
  if (both_in)
    stop_players();
  else
    stats()->allow_movement[std::size_t(player_id - 1)] = false;
  if (both_in) set_visible(race2P.race, true);
  // An opponent that arrives before both players are in has been stopped above and must not bring
  // up the screen.
  if (!both_in && !mine) return;
  if (mine) {
    set_visible(mine->panel, true);
    // Only the second player in gets the buttons, the same panel whose restart button takes the
    // focus below.
    if (both_in) show_buttons(*mine);
    if (new_record) {
      blink(*mine, true);
      if (newRecordSound) newRecordSound->play();
    }
  }
  show();
  if (both_in && mine && mine->restart) mine->restart->grab_focus();
}

// Time attack or the race alone: player 1's laps and total go against the records.
void Finish::finish_one_player_laps(int player_id) {
  const int track = stats()->trackNo;
  // Stopping comes before the checks because blink_step does nothing while player 1 may still
  // move.
  stop_players();
  // Player 1's times are checked on player 1's own arrival only; a later opponent just shows the
  // screen again.
  if (player_id == 1) {
    check_round_record(track);
    check_track_record(track);
  }
  show_one_player_result(player_id, _newRecordOne || _newTrackRecordOne);
  if (one.restart) one.restart->grab_focus();
}

void Finish::finish_one_player_trick_or_treat(int player_id) {
  Stats_Signals* s = stats();
  // The stop must precede the record check for the same reason as after the laps: the blink needs
  // player 1 standing still.
  stop_players();
  check_sweets_record(s->trackNo);
  show_one_player_result(player_id, _newRecordOne);
  // The pitch lives in the shared stats, so it is set back to 1 here rather than carried into the
  // next hunt.
  s->sweetsSoundPitch1 = 1;
  if (one.restart) one.restart->grab_focus();
}

// The egg hunt and the present hunt share their ending; each record check acts in its own mode.
void Finish::finish_one_player_egg_or_present_hunt(int player_id) {
  Stats_Signals* s = stats();
  stop_players();
  check_egg_record(s->trackNo);
  check_presents_record(s->trackNo);
  show_one_player_result(player_id, _newRecordOne);
  s->eggSoundPitch1 = s->sweetsSoundPitch1 = s->presentSoundPitch1 = 1;
  if (one.restart) one.restart->grab_focus();
}

// The celebration belongs to player 1's arrival. Later arrivals reach this too but only show the
// screen.
void Finish::show_one_player_result(int player_id, bool new_record) {
  show();
  if (player_id == 1 && new_record) {
    blink(one, true);
    if (newRecordSound) newRecordSound->play();
  }
}

// Both hunters are in: places by what each gathered, the record by the season's count.
void Finish::finish_two_player_hunt(RaceMode mode, int track) {
  // Needs a hunt mode, since cm is used unchecked; finish() calls it for those modes only.
  Stats_Signals* s = stats();
  const CollectMode* cm = collect_mode_of(mode);
  auto compared = [&](const CollectCounts& c) {
    return cm->kind == RecordKind::Eggs     ? c.eggs
           : cm->kind == RecordKind::Sweets ? c.sweets
                                            : c.presents;
  };
  const int a = compared(countsP1), b = compared(countsP2);
  set_visible(p1.panel, true);
  set_visible(p2.panel, true);
  // A tie gives both players first place: 7 and 7 show "1st!" twice, while 7 and 5 show "1st!" and
  // "2nd!".
  show_place(p1, a >= b ? 1 : 2);
  show_place(p2, b >= a ? 1 : 2);
  show_buttons(p1);
  // Both players have to be stopped before check_collect, whose blink step waits for that. The
  // flags read further down are set by that check as well, so these lines cannot change places.
  stop_players();
  check_collect(cm->kind, track);
  show();
  // The player ahead blinks only with a record of their own. On a tie one flag is enough for both:
  // at 9 each, a record credited to either player makes both panels blink, with a single sound.
  const bool blink1 = (a > b && _newRecordP1) || (a == b && (_newRecordP1 || _newRecordP2));
  const bool blink2 = (b > a && _newRecordP2) || (a == b && (_newRecordP1 || _newRecordP2));
  if (blink1) blink(p1, false);
  if (blink2) blink(p2, false);
  if ((blink1 || blink2) && newRecordSound) newRecordSound->play();
  // Pairs of pointers to the pitches, one row per hunt, so that one index resets both players'
  // pitch for the hunt just played and leaves the other hunts alone.
  double* pitches[3][2] = {{&s->eggSoundPitch1, &s->eggSoundPitch2},
                           {&s->sweetsSoundPitch1, &s->sweetsSoundPitch2},
                           {&s->presentSoundPitch1, &s->presentSoundPitch2}};
  const int which = cm->kind == RecordKind::Eggs ? 0 : cm->kind == RecordKind::Sweets ? 1 : 2;
  *pitches[which][0] = *pitches[which][1] = 1;
  if (p1.restart) p1.restart->grab_focus();
}

// --- collect counters ----------------------------------------------------------------------------

CollectCounts* Finish::counts_of(RaceMode race_mode, int player_id) {
  // Alone, only player 1 has counts. Null for everyone else tells count() to ignore the pickup.
  if (!is_two_players(race_mode)) return player_id == 1 ? &countsOne : nullptr;
  return player_id == 1 ? &countsP1 : player_id == 2 ? &countsP2 : nullptr;
}

// Common path of the four counters. It returns without a change if the mode is no hunt, the pickup
// belongs to another hunt or the racer has no counts. tally changes the counts before the labels
// are written, so the labels show the new value; which lists the labels that depend on it, as
// Count values passed as int.
void Finish::count(RecordKind kind, int player_id, void (*tally)(CollectCounts&),
                   std::initializer_list<int> which) {
  Stats_Signals* s = stats();
  if (!s) return;
  const CollectMode* cm = collect_mode_of(s->race_mode);
  if (!cm || cm->kind != kind) return;
  CollectCounts* c = counts_of(s->race_mode, player_id);
  if (!c) return;
  tally(*c);
  const bool two = is_two_players(s->race_mode);
  const ResultPanel& panel = !two ? one : player_id == 1 ? p1 : p2;
  for (int w : which)
    write_count(panel, *c, two ? kCountKeysTwo : kCountKeysOne, Count(w));
}

void Finish::countEggs(int player_id) {
  count(RecordKind::Eggs, player_id, [](CollectCounts& c) { ++c.eggs; }, {int(Count::Eggs)});
}
// The score is rewritten along with the sweets, because it is worked out from the counts and would
// otherwise show an old value.
void Finish::countSweets(int player_id) {
  count(RecordKind::Sweets, player_id, [](CollectCounts& c) { ++c.sweets; },
        {int(Count::Sweets), int(Count::Score)});
}
// Ghosts belong to the sweets hunt, hence that kind. Each encounter adds 5 points: after two the
// count is 10 and the label shows 2.
void Finish::countGhosts(int player_id) {
  count(RecordKind::Sweets, player_id, [](CollectCounts& c) { c.ghosts += 5; },
        {int(Count::Ghosts), int(Count::Score)});
}
void Finish::countPresents(int player_id) {
  count(RecordKind::Presents, player_id, [](CollectCounts& c) { ++c.presents; },
        {int(Count::Presents)});
}

// --- hand-over from the race screens -------------------------------------------------------------

namespace {

void show_time(Label* label, Hundredths time) {
  if (label) label->text = format_time(time) + " s";
}

}  // namespace

// The time is stored before the check, which reads time_best1 rather than taking the value as an
// argument.
void Finish::_on_RaceUI_best_time(Hundredths time) {
  time_best1 = time;
  show_time(one.bestRound, time);
  if (stats()) check_round_record(stats()->trackNo);
}

void Finish::_on_RaceUI_total_time(Hundredths time) {
  time_total1 = time;
  show_time(one.timeTotal, time);
  if (stats()) check_track_record(stats()->trackNo);
}

// An opponent's id has no panel and ends the method before the choice below, which would otherwise
// take any id but 1 for player 2.
void Finish::_on_RaceUI2Players_best_time(Hundredths time, int player_id) {
  ResultPanel* p = panel_of_player(player_id);
  if (!p || !stats()) return;
  (player_id == 1 ? time_best1 : time_best2) = time;
  show_time(p->bestRound, time);
  check_round_record(stats()->trackNo);
}

void Finish::_on_RaceUI2Players_total_time(Hundredths time, int player_id) {
  ResultPanel* p = panel_of_player(player_id);
  if (!p || !stats()) return;
  (player_id == 1 ? time_total1 : time_total2) = time;
  show_time(p->timeTotal, time);
  check_track_record(stats()->trackNo);
}

// The one-player panel shows only player 1's place; places of the opponents are dropped.
void Finish::_on_RaceUI_AI_position(int player_id, int endposition) {
  if (player_id == 1) show_place(one, endposition);
}

// Stores and checks without writing the time to the panel: the one-player race hides its time
// labels at set-up.
void Finish::_on_RaceUI_AI_best_time(Hundredths time) {
  time_best1 = time;
  if (stats()) check_round_record(stats()->trackNo);
}

void Finish::_on_RaceUI_AI_total_time_race(int player_id, Hundredths time, Hundredths timePlus,
                                           const std::vector<std::string>&) {
  fill_row(raceOne, player_id, time, timePlus);
}

void Finish::_on_RaceUI2Players_AI_position(int player_id, int endposition) {
  if (ResultPanel* p = panel_of_player(player_id)) show_place(*p, endposition);
}

// The panel lookup serves only to let ids 1 and 2 through.
void Finish::_on_RaceUI2Players_AI_best_time(int player_id, Hundredths time) {
  if (!panel_of_player(player_id) || !stats()) return;
  (player_id == 1 ? time_best1 : time_best2) = time;
  check_round_record(stats()->trackNo);
}

void Finish::_on_RaceUI2Players_AI_total_time_race(int player_id, Hundredths time,
                                                   Hundredths timePlus,
                                                   const std::vector<std::string>&) {
  fill_row(race2P, player_id, time, timePlus);
}

void Finish::fill_row(ResultsTable& table, int player_id, Hundredths time, Hundredths timePlus) {
  Stats_Signals* s = stats();
  if (!s || !valid_racer(player_id)) return;
  // Rows fill in the order in which the reports arrive; the caller gives no place. The first
  // report must therefore be the winner's. With a time of 6000 and a gap of 250 hundredths, a
  // later row has a total of 6250.
  const int r = placementCounter;
  // The winner's row shows the winning time itself; everyone else adds their gap to it.
  const Hundredths total = r == 1 ? time : time + timePlus;
  // Only six rows exist. A report beyond them writes no row, but the steps below still run.
  if (r >= 1 && r <= 6) {
    const PlaceLook& look = kPlaces[r - 1];
    // An opponent whose announcement never came is still named after the character it rides as.
    const std::string name =
        player_id <= 2 ? s->player_name(player_id)
                       : CharAI[std::size_t(player_id - 3)].value_or(
                             std::string(character_name(s->character[std::size_t(player_id - 1)])));
    if (RichLabel* n = table.names[std::size_t(r - 1)]) {
      n->set_default_color(look.color);
      n->text = name + ": ";
    }
    if (RichLabel* t = table.times[std::size_t(r - 1)]) {
      t->set_default_color(look.color);
      t->text = format_time(total) + " s + " + format_time(timePlus) + " s";
    }
  }
  // Only players 1 and 2 compete for the total record. The total is stored first because
  // check_track_record reads it from the member.
  if (player_id <= 2) {
    (player_id == 1 ? time_total1 : time_total2) = total;
    check_track_record(s->trackNo);
  }
  // The counter moves on once per racer. A second report for the same racer does not use up
  // another place.
  bool& over = raceOver[std::size_t(player_id - 1)];
  if (!over) {
    ++placementCounter;
    over = true;
  }
}

// --- the way back ------------------------------------------------------------------------------

void Finish::leave_common() {
  // Undoes what the race left in the shared stats: movement, energy and the finish marks. If the
  // marks stayed, the next race would count a player as in before they arrived. The caller has
  // already checked that stats() exists.
  Stats_Signals* s = stats();
  s->allow_movement[0] = true;
  s->allow_movement[1] = true;
  s->set_energy1(s->max_energy1());
  s->set_energy2(s->max_energy2());
  s->playersFinished.fill(0);
}

void Finish::restart() {
  // Announces that the characters stay the same, resets the race state and reloads the scene. The
  // reset comes before the reload, so the new scene starts from clean values.
  Stats_Signals* s = stats();
  if (!s) return;
  s->bus.selection.sameChars.emit(true);
  leave_common();
  if (tree()) tree()->reload_current_scene();
}

// True only if the screen and at least one of its buttons can be seen. After the first arrival in
// a two-player time attack the screen is up without buttons, so this is still false.
bool Finish::offers_way_back() const {
  if (!is_visible_in_tree()) return false;
  for (const ResultPanel* panel : {&one, &p1, &p2})
    for (const eng::ui::Button* b : {panel->restart, panel->title})
      if (b && b->is_visible_in_tree()) return true;
  return false;
}

// Closing the window acts as the title button once the results offer one. At other times the
// request is left alone here.
void Finish::_os_request(eng::OsRequest request) {
  if (request == eng::OsRequest::CloseWindow && offers_way_back()) title();
}

void Finish::title() {
  Stats_Signals* s = stats();
  if (!s) return;
  // The race state is reset before the scene change is tried, so it stays reset even if the title
  // cannot be opened. In that case a message goes to the error stream and nothing more happens.
  leave_common();
  s->bus.selection.sameChars.emit(false);
  if (tree() && !tree()->change_scene("UI/Title"))
    std::cerr << "results: the title screen is not available\n";
}

}  // namespace game
