#pragma once

// A small walled room with two players and the six desk chairs, run headless on the virtual
// clock, for scene tests that drive the racers through input actions and bus messages.
//
//   (16,16) +------------------------------------------------+ (304,16)
//           |  chairs 0..5 along y = 40, x = 60, 100 ... 260  |
//           |  Player1 at (40, 100), Player2 at (40, 140)     |
//   (16,164)+------------------------------------------------+
//
// Walls are 16 px thick on every side; the floor inside is free of everything else.

#include <memory>
#include <string>
#include <vector>

#include "game/player/player.h"
#include "headless_run.h"

namespace arena {

inline constexpr const char* kSceneName = "Test/Arena";
// The same room with both players on the earlier revision of the racer.
inline constexpr const char* kEarlierSceneName = "Test/Arena/Player_pre0.2.2";
inline constexpr eng::Vec2 kPlayer1Start{40, 100};
inline constexpr eng::Vec2 kPlayer2Start{40, 140};
eng::Vec2 chair_start(int chair_id);

// Registers the arena scene (once per program).
void register_scene();

// The room itself. Its start-up, like every level's, puts all seven racers on foot.
std::unique_ptr<eng::Node> make_arena(bool earlier_players = false);

// A fresh run (its own user data folder, the physics world, the default controls) with the
// arena as the current scene.
class Arena : public headless::Run {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the scene; tests that change the run choices (chair types, settings) do so first.
  void start(bool earlier_players = false);
  void press(const std::string& action, double strength = 1.0);
  void release(const std::string& action);
  // One press of an action, seen by exactly one physics step.
  void tap(const std::string& action);

  game::Player* player(int id) const;

  // Takes chair `chair_id` for player `id` by the seat protocol: the chair reports it near,
  // the player uses. Returns whether the player rides it afterwards.
  bool mount(int id, int chair_id);
  // Puts a racer somewhere at once, as the couch and the pool do.
  void place(int id, eng::Vec2 where);
  // Player 1 riding chair 0 at `where`, at rest.
  game::Player* ride_at_rest(eng::Vec2 where);
  // The speed a player gains along x in one step, in px/s per second.
  double gain_in_one_step(game::Player* p);

  std::vector<std::string> messages;  // a log the tests may fill from bus subscriptions
};

// The arena already started, every racer free to move and one frame run: where most racer
// tests begin before they press anything.
class MovingArena : public Arena {
 protected:
  void SetUp() override;
};

}  // namespace arena
