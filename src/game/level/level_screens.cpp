/*
 * Hangs the screens of a race on a level or split node, grouped in canvas layers whose numbers
 * decide what covers what. The screens for the different race modes are all added together;
 * nothing here picks one. The file also draws the noise dots, whose layer starts hidden in a
 * one-player level and is not added to a split one.
 */
#include "game/level/level_screens.h"

#include "engine/core/node2d.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "game/ui/race/collect_screens.h"
#include "game/ui/race/energy_ui.h"
#include "game/ui/race/race_screens.h"

namespace game {

namespace {

// Screen layers, lowest first: race screens under the energy bars, the end screens over all.
// Places whose screens another part of the game has not built are plain named nodes.
constexpr int kRaceScreenLayer = 1;
constexpr int kEnergyLayer = 2;
// Layer 3 is the touch controls' own (Touchcontrols::kLayer).
constexpr int kNoiseLayer = 4;
constexpr int kEndLayer = 10;
// Renumbering a layer so that the touch controls no longer sit between the energy bars and the
// noise stops the build.
static_assert(kEnergyLayer < Touchcontrols::kLayer && Touchcontrols::kLayer < kNoiseLayer);

eng::CanvasLayer* layer(eng::Node& parent, const char* name, int z) {
  auto* l = parent.add<eng::CanvasLayer>(name);
  l->layer = z;
  return l;
}

void add_end_layer(eng::Node& parent) {
  auto* end = layer(parent, "CanvasLayerEnd", kEndLayer);
  end->add_child(make_Pause());
  end->add_child(make_Finish());
}

void add_touch_layer(eng::Node& parent) {
  parent.add_child(make_Touchcontrols());
}

}  // namespace

void NoiseOverlay::_draw(eng::Canvas& canvas) {
  // The seed depends on the frame number alone, so drawing the same frame twice gives the same
  // dots. The added constant keeps frame 0 from seeding zero, a value the xorshift steps below
  // could never leave.
  uint32_t x = frame_ * 2654435761u + 0x9e3779b9u;
  for (int i = 0; i < dots; ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    // The remainder runs from 0 to the canvas width minus one, so a dot one unit wide stays inside
    // the canvas.
    const double px = double(x % unsigned(eng::kCanvasWidth));
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    const double py = double(x % unsigned(eng::kCanvasHeight));
    // One bit of the number that gave py picks white or black, without another generator step.
    const float shade = (x >> 8) % 2 ? 1.0f : 0.0f;
    canvas.draw_rect({px, py, 1, 1}, {shade, shade, shade, 0.12f});
  }
}

// The hunt length reaches just the three hunt screens; the plain and AI race screens take no time
// from here.
void add_level_screens(eng::Node& level, double hunt_length) {
  auto* race = layer(level, "RaceScreens", kRaceScreenLayer);
  race->add_child(make_RaceUI());
  race->add_child(make_RaceUI_AI());
  race->add_child(make_RaceUI_egghunt(hunt_length));
  race->add_child(make_RaceUI_trick_or_treat(hunt_length));
  race->add_child(make_RaceUI_Xmas_present_madness(hunt_length));
  layer(level, "CanvasLayer", kEnergyLayer)->add_child(make_energy_ui());
  add_end_layer(level);
  add_touch_layer(level);
  auto* noise = layer(level, "CanvasLayer_Noise", kNoiseLayer);
  // The layer is hidden rather than left out, so showing the noise later means only switching
  // `visible` on.
  noise->visible = false;
  noise->add<NoiseOverlay>();
}

void add_split_screens(eng::Node& split, double hunt_length) {
  auto* race = layer(split, "RaceScreens", kRaceScreenLayer);
  race->add_child(make_RaceUI2Players());
  race->add_child(make_RaceUI2Players_AI());
  race->add_child(make_RaceUI2Players_egghunt(hunt_length));
  race->add_child(make_RaceUI2Players_trick_or_treat(hunt_length));
  race->add_child(make_RaceUI2Players_Xmas_present_madness(hunt_length));
  layer(split, "CanvasLayer", kEnergyLayer)->add_child(make_energy_ui_2players());
  add_end_layer(split);
  add_touch_layer(split);
}

}  // namespace game
