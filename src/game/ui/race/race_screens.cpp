/*
 * Wires the racing screens to the results screen of the same scene and builds the confetti effect.
 * Each racing screen is looked up by its path, and its time and place signals are passed through
 * small lambdas to the Finish handler written for that screen. A screen that is absent is passed
 * over and left out of the returned count.
 */
#include "game/ui/race/race_screens.h"

#include <algorithm>
#include <iterator>

#include "engine/core/node.h"

namespace game {

std::unique_ptr<FakeConfettiParticles> make_FakeConfettiParticles(std::string name) {
  return std::make_unique<FakeConfettiParticles>(std::move(name));
}

int connect_race_screens(eng::Node& scene) {
  // The scene's own places: a split scene also holds the inner level's screens, which that level
  // frees in the two-player modes.
  auto* finish = dynamic_cast<Finish*>(scene.get_node("CanvasLayerEnd/Finish"));
  // Without the results screen there is no receiver, so nothing is connected and the count is 0.
  if (!finish) return 0;
  int connected = 0;
  // The four lookups are independent rather than an else chain: a scene that holds two of these
  // screens gets both connected and returns 2.
  if (auto* one = dynamic_cast<RaceUI*>(scene.get_node("RaceScreens/RaceUI"))) {
    one->best_time.connect(finish, [finish](Hundredths t) { finish->_on_RaceUI_best_time(t); });
    one->total_time.connect(finish, [finish](Hundredths t) { finish->_on_RaceUI_total_time(t); });
    ++connected;
  }
  if (auto* two = dynamic_cast<RaceUI2Players*>(scene.get_node("RaceScreens/RaceUI2Players"))) {
    two->best_time.connect(
        finish, [finish](Hundredths t, int id) { finish->_on_RaceUI2Players_best_time(t, id); });
    two->total_time.connect(
        finish, [finish](Hundredths t, int id) { finish->_on_RaceUI2Players_total_time(t, id); });
    ++connected;
  }
  using Places = std::vector<std::string>;
  if (auto* one = dynamic_cast<RaceUI_AI*>(scene.get_node("RaceScreens/RaceUI_AI"))) {
    one->position.connect(
        finish, [finish](int id, int place) { finish->_on_RaceUI_AI_position(id, place); });
    one->best_time.connect(finish, [finish](Hundredths t) { finish->_on_RaceUI_AI_best_time(t); });
    one->total_time_race.connect(
        finish, [finish](int id, Hundredths t, Hundredths plus, const Places& order) {
          finish->_on_RaceUI_AI_total_time_race(id, t, plus, order);
        });
    ++connected;
  }
  if (auto* two =
          dynamic_cast<RaceUI2Players_AI*>(scene.get_node("RaceScreens/RaceUI2Players_AI"))) {
    two->position.connect(
        finish, [finish](int id, int place) { finish->_on_RaceUI2Players_AI_position(id, place); });
    // Here the id comes before the time, the reverse of RaceUI2Players, so the lambda's parameters
    // must follow this signal's order.
    two->best_time.connect(
        finish, [finish](int id, Hundredths t) { finish->_on_RaceUI2Players_AI_best_time(id, t); });
    two->total_time_race.connect(
        finish, [finish](int id, Hundredths t, Hundredths plus, const Places& order) {
          finish->_on_RaceUI2Players_AI_total_time_race(id, t, plus, order);
        });
    ++connected;
  }
  return connected;
}

}  // namespace game
