#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/state/race_mode.h"
#include "game/ui/race/race_clock.h"
#include "game/ui/race/records.h"

namespace eng {
class AnimationPlayer;
namespace ui {
class Button;
class Label;
class RichLabel;
}  // namespace ui
}  // namespace eng

namespace game {

class FakeConfettiParticles;
class SoundPlayer;

// The elements of one results panel: the one-player panel OnePlayer, or Player1 / Player2 of
// TwoPlayers. A panel lacks what its scene does not hold (the one-player panel has no finish
// label); missing elements are nullptr.
struct ResultPanel {
  eng::ui::Control* panel = nullptr;
  eng::ui::Button* restart = nullptr;
  eng::ui::Button* title = nullptr;
  eng::ui::Label* timeTotalLabel = nullptr;
  eng::ui::Label* timeTotal = nullptr;
  eng::ui::Label* bestRoundLabel = nullptr;
  eng::ui::Label* bestRound = nullptr;
  eng::ui::Label* trackRecord = nullptr;
  eng::ui::Label* roundRecord = nullptr;
  eng::ui::RichLabel* place = nullptr;
  eng::ui::Label* finishLabel = nullptr;
  eng::ui::Control* easter = nullptr;
  eng::ui::Label* eggsCollected = nullptr;
  eng::ui::Label* eggsRecord = nullptr;
  eng::ui::Control* halloween = nullptr;
  eng::ui::Label* sweetsCollected = nullptr;
  eng::ui::Label* ghostEncountered = nullptr;
  eng::ui::Label* finalScore = nullptr;
  eng::ui::Label* sweetsRecord = nullptr;
  eng::ui::Control* xmas = nullptr;
  eng::ui::Label* presentsCollected = nullptr;
  eng::ui::Label* presentsRecord = nullptr;
  FakeConfettiParticles* confetti = nullptr;
  eng::ui::Label* newRecord = nullptr;
  eng::AnimationPlayer* blink = nullptr;
};

// The results table against the opponents: six rows of name and time, one per place.
struct ResultsTable {
  eng::ui::Control* race = nullptr;
  std::array<eng::ui::RichLabel*, 6> names{};
  std::array<eng::ui::RichLabel*, 6> times{};
};

// Counts of one collecting player. `ghosts` is the penalty, 5 points per encounter.
struct CollectCounts {
  int eggs = 0;
  int sweets = 0;
  int ghosts = 0;
  int presents = 0;
  int score() const { return sweets - ghosts; }
};

// The results screen at the end of every race: places, times and gaps or collected counts, the
// stored records with the NEW RECORD notice and confetti, and the way back into the game.
// Hidden while the race runs; the bus `finish` shows it. Build it with make_Finish().
class Finish : public eng::ui::Control {
 public:
  explicit Finish(std::string name = "Finish");
  ~Finish() override;

  // --- elements (found by their scene names when the screen starts) --------------------------
  SoundPlayer* newRecordSound = nullptr;
  eng::ui::Control* onePlayer = nullptr;
  eng::ui::Control* twoPlayers = nullptr;
  ResultPanel one;       // OnePlayer
  ResultPanel p1;        // TwoPlayers/Player1
  ResultPanel p2;        // TwoPlayers/Player2
  ResultsTable raceOne;  // OnePlayer/Race1
  ResultsTable race2P;   // TwoPlayers/Race

  // --- state of this race ----------------------------------------------------------------------
  bool _newRecordOne = false;
  bool _newTrackRecordOne = false;
  bool _newRecordP1 = false;
  bool _newRecordP2 = false;
  std::optional<Hundredths> time_best1, time_best2;
  std::optional<Hundredths> time_total1, time_total2;
  CollectCounts countsOne;  // collectedEggsOne, collectedSweetsOne, ghostEncounteredOne, ...
  CollectCounts countsP1;   // collectedEggs, collectedSweets, ghostEncountered, ...
  CollectCounts countsP2;   // collectedEggs2, collectedSweets2, ghostEncountered2, ...
  int placementCounter = 1;
  std::array<bool, 7> raceOver{};
  // CharAI1 to CharAI5: display names of the opponents with racer ids 3 to 7.
  std::array<std::optional<std::string>, 5> CharAI;

  // --- records -------------------------------------------------------------------------------
  void show_records(int track);
  void show_egg_records(int track);
  void show_sweets_records(int track);
  void show_presents_records(int track);
  void check_round_record(int track);
  void check_track_record(int track);
  void check_egg_record(int track);
  void check_sweets_record(int track);
  void check_presents_record(int track);
  void updateCharNames(int player_id, int char_id);

  // --- end of a race and collect counters (bus) ----------------------------------------------
  void finish(int player_id);
  void countEggs(int player_id);
  void countSweets(int player_id);
  void countGhosts(int player_id);
  void countPresents(int player_id);

  // --- hand-over from the race screens ---------------------------------------------------------
  void _on_RaceUI_best_time(Hundredths time);
  void _on_RaceUI_total_time(Hundredths time);
  void _on_RaceUI2Players_best_time(Hundredths time, int player_id);
  void _on_RaceUI2Players_total_time(Hundredths time, int player_id);
  void _on_RaceUI_AI_position(int player_id, int endposition);
  void _on_RaceUI_AI_best_time(Hundredths time);
  void _on_RaceUI_AI_total_time_race(int player_id, Hundredths time, Hundredths timePlus,
                                     const std::vector<std::string>& currentPositions);
  void _on_RaceUI2Players_AI_position(int player_id, int endposition);
  void _on_RaceUI2Players_AI_best_time(int player_id, Hundredths time);
  void _on_RaceUI2Players_AI_total_time_race(int player_id, Hundredths time, Hundredths timePlus,
                                             const std::vector<std::string>& currentPositions);

  // --- the way back ----------------------------------------------------------------------------
  void restart();
  void title();
  void _on_Restart_pressed() { restart(); }
  void _on_Restart1_pressed() { restart(); }
  void _on_Restart2_pressed() { restart(); }
  void _on_Title_pressed() { title(); }
  void _on_Title1_pressed() { title(); }
  void _on_Title2_pressed() { title(); }

  void _ready() override;
  // Shown with a Restart or Title screen button to leave by: the race is over for everyone.
  bool offers_way_back() const;
  // Closing the window over the results leaves for the title, as their Title screen button.
  void _os_request(eng::OsRequest request) override;

 private:
  void find_elements();
  // Sizes each shown panel to what it shows after the set-up of the race mode: the buttons just
  // under its last line, the panel just round them, the whole in the middle of its part of the
  // screen.
  void fit_panels();
  void set_up_mode(RaceMode race_mode);
  void offer_time(RecordKind kind, int track, const std::optional<Hundredths>& p1_value,
                  const std::optional<Hundredths>& p2_value, bool lap);
  void check_collect(RecordKind kind, int track);
  void blink_step(bool with_confetti, bool one_flag);
  void blink(ResultPanel& panel, bool with_confetti);
  void show_place(ResultPanel& panel, int place);
  void fill_row(ResultsTable& table, int player_id, Hundredths time, Hundredths timePlus);
  // How a finish ends the race, one kind of result each; `finished` counts the players in.
  void finish_two_player_time_attack(int player_id, int finished);
  void finish_two_player_race(int player_id, int finished);
  void finish_two_player_hunt(RaceMode mode, int track);
  void finish_one_player_laps(int player_id);
  void finish_one_player_trick_or_treat(int player_id);
  void finish_one_player_egg_or_present_hunt(int player_id);
  void show_one_player_result(int player_id, bool new_record);
  bool new_record_of(int player_id) const;
  void count(RecordKind kind, int player_id, void (*tally)(CollectCounts&),
             std::initializer_list<int> labels);
  CollectCounts* counts_of(RaceMode race_mode, int player_id);
  ResultPanel* panel_of_player(int player_id);
  void show_buttons(ResultPanel& panel);
  bool players_still(bool two) const;
  void leave_common();
};

// The results screen with all its panels, labels, buttons and three confetti effects.
std::unique_ptr<Finish> make_Finish();

}  // namespace game
