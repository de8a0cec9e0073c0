#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/control.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace game {

// The pause menu over every level: the bus `pause` opens it and stops the game; it alone runs
// while the game is paused. Continue, Restart (the same level again) or Title.
class Pause : public eng::ui::Control {
 public:
  explicit Pause(std::string name = "Pause");

  eng::ui::Label* Pause_Label = nullptr;
  eng::ui::Button* Continue = nullptr;
  eng::ui::Button* Restart = nullptr;
  eng::ui::Button* Title = nullptr;

  void pause();
  void _on_Continue_pressed();
  void _on_Restart_pressed();
  void _on_Title_pressed();

  bool is_open() const { return visible; }

  void _ready() override;
  void _process(double delta) override;
  // Cancel (Escape, a pad's Start) on an open menu continues, like Continue.
  void _input(const eng::InputEvent& event) override;
  // Back continues and window close leads to the title, but only for a menu that was already
  // open when the request came: the level turns the same request into the `pause` that opens
  // it, and that first back request must leave the menu open.
  void _os_request(eng::OsRequest request) override;

 private:
  void toggle_fullscreen();
  // Opened by the request or press being handled right now.
  bool opened_just_now() const;
  // The results screen beside it shows its own way back (Restart, Title screen).
  bool results_offered() const;
  bool back_latch_armed_ = false;
  uint64_t opened_frame_ = 0;
  uint64_t opened_step_ = 0;
};

std::unique_ptr<Pause> make_Pause();

}  // namespace game
