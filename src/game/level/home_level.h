#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "game/level/race_progress.h"

namespace eng {
class Camera2D;
class CanvasLayer;
class CanvasModulate;
class GlowEnvironment;
class Path2D;
class PathFollow2D;
}  // namespace eng

namespace game {

// The home's piece of music on the music bus; it waits for the countdown's end (playMusic).
class LevelMusic : public eng::Node {
 public:
  explicit LevelMusic(std::string name = "Music") : eng::Node(std::move(name)) {}
  std::string stream;  // resource name of the piece
  // Starts the piece from its beginning.
  void play();
  void stop() { voice_.stop(); }
  bool is_playing() const { return voice_.is_playing(); }
  int plays() const { return plays_; }

 private:
  eng::Voice voice_;
  int plays_ = 0;
};

// Keeps a camera on the node it hangs under (the level camera follows Player1 through it).
class CameraLink : public eng::Node2D {
 public:
  explicit CameraLink(std::string name = "CameraLink") : eng::Node2D(std::move(name)) {}
  void set_camera(eng::Camera2D* camera);
  eng::Camera2D* camera() const;
  void _ready() override { follow(); }
  void _physics_process(double) override { follow(); }

 private:
  void follow();
  eng::Camera2D* camera_ = nullptr;
  eng::LifeWatch watch_;
};

// The level driver, the behaviour of every level's root. At start-up it cuts the scene down to
// what the race mode, the season and the opponent switch use and shuffles the start grid; then
// it starts the music on playMusic, turns the system's back and close requests into a pause,
// toggles fullscreen on its key where no pause menu is there to do it, and measures race
// progress and laps.
class Home_Level : public eng::Node2D {
 public:
  explicit Home_Level(std::string name = "Home_Level");
  ~Home_Level() override;

  // Found by name at start-up (the scene gives them these names).
  eng::Camera2D* camera = nullptr;
  CameraLink* cameraLink = nullptr;
  LevelMusic* music = nullptr;
  eng::GlowEnvironment* environment = nullptr;
  eng::CanvasModulate* nightTint = nullptr;
  eng::CanvasModulate* secretSeasonTint = nullptr;
  eng::CanvasLayer* noise = nullptr;
  eng::Path2D* racingPath = nullptr;
  // Season 2 lays this over the night tint's own colour.
  static constexpr eng::Color kChristmasTint{0.42f, 0.41f, 0.69f, 1.0f};

  // The start-grid draws of this start-up (0 = no draw made).
  int r1 = 0;
  int r2 = 0;

  RaceProgress progress;

  void playMusic();
  void new_lap(int racer_id) { progress.new_lap(racer_id); }
  void reset_round_started(int racer_id) { progress.reset_round_started(racer_id); }

  // The racer with that id (1 Player1 … 7 Opponent5) while it is in the level, or nullptr.
  eng::Node2D* racer(int racer_id) const;
  // Where the racer stands, or nothing for a freed or missing racer.
  std::optional<eng::Vec2> racer_position(int racer_id) const;

  // The depth-sorted layer that holds the racers (the level itself when it has no Player1).
  eng::Node2D* racers_layer() const;

  // How long a hunt lasts in this home, in seconds (the map's `hunt_length`).
  double hunt_length = kDefaultHuntLength;
  static constexpr double kDefaultHuntLength = 120.0;

  // Whether some pause menu of the running scene will take the fullscreen key.
  bool pause_menu_present() const;

  void _enter_tree() override;
  void _ready() override;
  void _exit_tree() override;
  void _process(double delta) override;
  void _os_request(eng::OsRequest request) override;

 private:
  void set_up_season(Season seasonEvent);
  void set_up_mode();
  void free_node(const char* name);
  void exchange(eng::Node2D* a, eng::Node2D* b);

  std::array<eng::Node2D*, kRacerCount> racers_{};
  std::array<eng::LifeWatch, kRacerCount> racer_watch_{};
  bool quit_on_close_before_ = true;
};

// The exchanges of start places, as pairs of racer ids in order, for the grid draws: one
// player draws r1 (1 keeps the grid, 2..6 swap with Opponent..Opponent5); two players number
// the grid 1 Player1, 2 Opponent, 3 Player2, 4 Opponent3, 5 Opponent4, 6 Opponent5, Player1
// swaps with slot r1, then Player2 with slot r2 (r2 already moved off r1).
std::vector<std::pair<int, int>> grid_exchanges(bool two_players, int r1, int r2);

// Racer node names by id: Player1, Player2, Opponent, Opponent2 … Opponent5.
const char* racer_name(int racer_id);

}  // namespace game
