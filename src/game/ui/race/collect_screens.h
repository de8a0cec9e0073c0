#pragma once

#include <memory>

#include "game/ui/race/collect_screen.h"

namespace game {

// The egg hunt, alone (race mode 14) and two (114).
class RaceUI_egghunt : public CollectScreen {
 public:
  RaceUI_egghunt();
  int eggsCounter() const { return counts[0]; }
  void addEggs(int player_id) { add_pickup(player_id); }
};

class RaceUI2Players_egghunt : public CollectScreen {
 public:
  RaceUI2Players_egghunt();
  int eggsCounter() const { return counts[0]; }
  int eggsCounter2() const { return counts[1]; }
  void addEggs(int player_id) { add_pickup(player_id); }
};

// Trick or treat, alone (15) and two (115): sweets and ghost encounters, and the warning to
// escape the ghosts after the start text.
class RaceUI_trick_or_treat : public CollectScreen {
 public:
  RaceUI_trick_or_treat();
  int sweetsCounter() const { return counts[0]; }
  int ghostEncounters() const { return ghostPenalty[0]; }
  void addSweets(int player_id) { add_pickup(player_id); }
};

class RaceUI2Players_trick_or_treat : public CollectScreen {
 public:
  RaceUI2Players_trick_or_treat();
  int sweetsCounter() const { return counts[0]; }
  int sweetsCounter2() const { return counts[1]; }
  int ghostEncounters() const { return ghostPenalty[0]; }
  int ghostEncounters2() const { return ghostPenalty[1]; }
  void addSweets(int player_id) { add_pickup(player_id); }
};

// The present hunt, alone (16) and two (116).
class RaceUI_Xmas_present_madness : public CollectScreen {
 public:
  RaceUI_Xmas_present_madness();
  int presentsCounter() const { return counts[0]; }
  void addPresents(int player_id) { add_pickup(player_id); }
};

class RaceUI2Players_Xmas_present_madness : public CollectScreen {
 public:
  RaceUI2Players_Xmas_present_madness();
  int presentsCounter() const { return counts[0]; }
  int presentsCounter2() const { return counts[1]; }
  void addPresents(int player_id) { add_pickup(player_id); }
};

// The six screens built whole, each hunt lasting `hunt_length` seconds (the home's).
std::unique_ptr<RaceUI_egghunt> make_RaceUI_egghunt(double hunt_length);
std::unique_ptr<RaceUI2Players_egghunt> make_RaceUI2Players_egghunt(double hunt_length);
std::unique_ptr<RaceUI_trick_or_treat> make_RaceUI_trick_or_treat(double hunt_length);
std::unique_ptr<RaceUI2Players_trick_or_treat> make_RaceUI2Players_trick_or_treat(
    double hunt_length);
std::unique_ptr<RaceUI_Xmas_present_madness> make_RaceUI_Xmas_present_madness(double hunt_length);
std::unique_ptr<RaceUI2Players_Xmas_present_madness> make_RaceUI2Players_Xmas_present_madness(
    double hunt_length);

}  // namespace game
