#pragma once

#include <memory>
#include <string>

#include "engine/ui/control.h"

namespace eng::ui {
class TextureRect;
}

namespace game {

// The egg beside the egg count: the shell's top, bottom and pattern, each tinted with its own
// random colour at start-up, like the eggs in the level.
class Easter_egg_UI : public eng::ui::Control {
 public:
  explicit Easter_egg_UI(std::string name = "Easter_egg_UI");
  eng::ui::TextureRect* top = nullptr;
  eng::ui::TextureRect* bottom = nullptr;
  eng::ui::TextureRect* pattern = nullptr;
  void _ready() override;
};

// The sweet beside the sweets count: a bonbon's base and pattern in two random colours.
class Halloween_Sweets_UI : public eng::ui::Control {
 public:
  explicit Halloween_Sweets_UI(std::string name = "Halloween_Sweets_UI");
  eng::ui::TextureRect* base = nullptr;
  eng::ui::TextureRect* pattern = nullptr;
  void _ready() override;
};

// The icons with their parts, 12 × 12 px with the top left corner at `at`.
std::unique_ptr<Easter_egg_UI> make_easter_egg_ui(eng::Vec2 at);
std::unique_ptr<Halloween_Sweets_UI> make_halloween_sweets_ui(eng::Vec2 at);

}  // namespace game
