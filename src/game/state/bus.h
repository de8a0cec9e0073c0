#pragma once

#include <memory>

namespace game {

struct SeatingMessages;
struct SurfaceMessages;
struct PropMessages;
struct RacerMessages;
struct EnergyMessages;
struct RaceMessages;
struct DirectionMessages;
struct PickupMessages;
struct SelectionMessages;
struct PauseMessages;
struct HapticMessages;

// The named messages through which the game's objects talk. Each is broadcast to every
// subscriber; a handler acts only when the racer or chair id in it is its own.
// Ids: racer 1–2 players, 3–7 opponents; chair 0–5; seat code 0–5, 666 on foot.
//
// The messages come in groups, each declared in its own header under game/state/bus/, and a
// file includes only the groups it talks through: a new message rebuilds the files of its group
// and no others (`stats->bus.seating.sit.emit(...)` needs game/state/bus/seating.h).
class Bus {
 public:
  Bus();
  ~Bus();
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

 private:
  // Declared before the references below so that they are made first.
  std::unique_ptr<SeatingMessages> seating_;
  std::unique_ptr<SurfaceMessages> surfaces_;
  std::unique_ptr<PropMessages> props_;
  std::unique_ptr<RacerMessages> racers_;
  std::unique_ptr<EnergyMessages> energy_;
  std::unique_ptr<RaceMessages> race_;
  std::unique_ptr<DirectionMessages> direction_;
  std::unique_ptr<PickupMessages> pickups_;
  std::unique_ptr<SelectionMessages> selection_;
  std::unique_ptr<PauseMessages> pausing_;
  std::unique_ptr<HapticMessages> haptics_;

 public:
  SeatingMessages& seating;      // chairs announced, near, taken, left; who sits where
  SurfaceMessages& surfaces;     // carpet, water and oil under a chair
  PropMessages& props;           // couch, pool, smoker, food and computer
  RacerMessages& racers;         // slipstream and push strength
  EnergyMessages& energy;        // energy levels, empty and game over
  RaceMessages& race;            // music, laps, progress, finish
  DirectionMessages& direction;  // direction arrows, wrong way, checkpoints, letting roll
  PickupMessages& pickups;       // seasonal pickups and ghosts
  SelectionMessages& selection;  // characters chosen on the select screen
  PauseMessages& pausing;        // pause and unpause
  HapticMessages& haptics;       // vibration requests
};

}  // namespace game
