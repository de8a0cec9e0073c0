#pragma once

#include <memory>
#include <string>

#include "engine/core/node2d.h"

namespace eng::ui {
class TextureRect;
}

namespace game {

// The players' energy as horizontal bars: an empty bar as long as the maximum, a full bar on it
// as long as the energy and coloured by what is left, a lightning icon, and a warning at zero.
// It keeps its own copies of the values and follows energy_changed and max_energy_changed. On
// casual it stays hidden and deaf for the whole race.
class EnergyUI : public eng::Node2D {
 public:
  explicit EnergyUI(std::string name = "EnergyUI");

  double energy1 = 100, max_energy1 = 100;
  double energy2 = 100, max_energy2 = 100;

  eng::ui::TextureRect* EnergyEmpty1 = nullptr;
  eng::ui::TextureRect* EnergyEmpty2 = nullptr;
  eng::ui::TextureRect* EnergyFull1 = nullptr;
  eng::ui::TextureRect* EnergyFull2 = nullptr;
  eng::ui::TextureRect* LightningZap1 = nullptr;
  eng::ui::TextureRect* LightningZap2 = nullptr;
  eng::ui::TextureRect* No_Energy_Warning = nullptr;
  eng::ui::TextureRect* No_Energy_WarningP1 = nullptr;
  eng::ui::TextureRect* No_Energy_WarningP2 = nullptr;

  void _ready() override;

  void set_energy(double value, int player_id);
  void set_max_energy(double value, int player_id);
  void set_energy1(double value);
  void set_energy2(double value);
  void set_max_energy1(double value);
  void set_max_energy2(double value);

  // Pixels of bar per energy point: 2 for player 1 in the one-player modes, else 1.
  double scale1() const { return two_players_ ? 1.0 : 2.0; }
  static constexpr double scale2() { return 1.0; }

 private:
  void find_children();
  bool two_players_ = false;
};

// The bar picture for an energy value: blue above 65, yellow above 35, red above 0; empty for
// 0 or less and for values above 100 (the picture then stays as it was).
std::string energy_bar_picture(double energy);

// The bars of the one-player level (player 1 only, laid out at start-up) and of the split
// screen (both players side by side, each bar 1 px per point).
std::unique_ptr<EnergyUI> make_energy_ui();
std::unique_ptr<EnergyUI> make_energy_ui_2players();

}  // namespace game
