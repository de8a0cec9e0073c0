#include "game/ui/screens.h"

#include "engine/core/node.h"

namespace game {

std::unique_ptr<FakeConfettiParticles> make_FakeConfettiParticles(std::string name) {
  return std::make_unique<FakeConfettiParticles>(std::move(name));
}

int connect_race_screens(eng::Node& scene) {
  // The scene's own places: a split scene also holds the inner level's screens, which that level
  // frees in the two-player modes.
  auto* finish = dynamic_cast<Finish*>(scene.get_node("CanvasLayerEnd/Finish"));
  if (!finish) return 0;
  int connected = 0;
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
  return connected;
}

}  // namespace game
