#pragma once

#include <memory>
#include <string>

#include "engine/core/node.h"
#include "game/ui/menus/close_request_guard.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace game {

// Stands in for a home whose map cannot be built: says what is wrong with it and leads back to
// the track select screen (its button, the cancel key, a handheld's back button); closing the
// window goes to the title, as from the select screens.
class LevelRefused : public eng::Node {
 public:
  explicit LevelRefused(std::string message);

  eng::ui::Label* Heading = nullptr;
  eng::ui::Label* Message = nullptr;
  eng::ui::Button* Back = nullptr;

  void _ready() override;
  void _input(const eng::InputEvent& event) override;
  void _os_request(eng::OsRequest request) override;
  void _on_Back_pressed();

 private:
  std::string message_;
  CloseRequestGuard close_guard_;
};

std::unique_ptr<LevelRefused> make_level_refused(std::string message);

}  // namespace game
