#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "game/state/race_mode.h"
#include "game/ui/menus/close_request_guard.h"
#include "game/ui/menus/code_field.h"

namespace eng {
class CanvasLayer;
class Sprite2D;
namespace ui {
class Button;
class ColorRect;
class Label;
class Panel;
class TextureRect;
}  // namespace ui
}  // namespace eng

namespace game {

class MenuMusic;

class CheatCodeDetector;

// --- rules --------------------------------------------------------------------------------------

// A player's chair type after an arrow press; type 5 is offered only with the secret chair.
int chair_arrow(int type, bool secret_chair, bool right);
// The level the chair select screen's GO opens for a track and race mode.
std::string level_scene_name(int track, RaceMode race_mode);
// The stat-bar animation of a chair type (type 5 shares the regular chair's).
const char* stat_bar_animation(int type);
// The four stat bars (speed, acceleration, power, energy) of an animation, each 0 to 1.
std::array<double, 4> stat_bar_values(std::string_view animation);

// The stat bars and the player that moves them: an animation grows the bars to its profile.
class StatBars : public eng::Node {
 public:
  explicit StatBars(std::string name = "StatBarsAnim") : eng::Node(std::move(name)) {}
  std::array<eng::ui::ColorRect*, 4> bars{};
  double full_width = 64.0;
  std::string current_animation;
  int plays = 0;
  void play(const std::string& animation);
  void _process(double delta) override;

 private:
  double time_ = 0.0;
  std::array<double, 4> from_{}, to_{};
};

// The chair select screen: each player's chair type, GO to the level of the chosen track.
class Chair_select : public eng::Node {
 public:
  Chair_select();
  ~Chair_select() override;

  int activePlayer = 1;
  int barAnimIsPlaying = 0;
  // The type whose picture and description are visible.
  int shownType = 0;

  eng::CanvasLayer* layer = nullptr;
  eng::ui::TextureRect* Background = nullptr;
  eng::ui::TextureRect* Noise = nullptr;
  eng::ui::ColorRect* SecretTint = nullptr;
  std::vector<std::string> backgroundpool;
  eng::ui::Label* Chair = nullptr;
  eng::ui::Label* Chairname = nullptr;
  std::array<eng::Sprite2D*, 6> pictures{};
  std::array<eng::ui::Label*, 6> descriptions{};
  eng::ui::Label* ChairStats = nullptr;
  std::array<eng::ui::Label*, 4> statLabels{};
  StatBars* bars = nullptr;
  eng::ui::Button* arrow_left_chair = nullptr;
  eng::ui::Button* arrow_right_chair = nullptr;
  eng::ui::Button* PlayerButton = nullptr;
  eng::ui::Button* GO = nullptr;
  eng::ui::Button* Back = nullptr;
  eng::ui::Button* Title = nullptr;
  CodeField code;
  CheatCodeDetector* detector = nullptr;
  // Top, left, bottom, text and chair panels.
  std::array<eng::ui::Panel*, 5> panels{};
  MenuMusic* music = nullptr;

  void _ready() override;
  void _process(double delta) override;
  void _input(const eng::InputEvent& event) override;
  void _os_request(eng::OsRequest request) override;

  void chairSelect();
  void set_panel_tints(int player);
  void _on_arrow_left_chair_pressed();
  void _on_arrow_right_chair_pressed();
  void _on_PlayerButton_toggled(bool pressed);
  void _on_GO_pressed();
  void _on_Back_pressed();
  void _on_Title_pressed();
  void _on_SecretCode_toggled(bool pressed);
  void _on_SecretTextfield_text_entered(const std::string& text);
  void _on_CheatCodeDetector_cheat_detected(const std::string& code);

 private:
  int& active_type();
  CloseRequestGuard close_guard_;
};

std::unique_ptr<Chair_select> make_Chair_select();

}  // namespace game
