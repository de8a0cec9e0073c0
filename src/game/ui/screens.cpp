#include "game/ui/screens.h"

#include "engine/core/node.h"

namespace game {

std::unique_ptr<FakeConfettiParticles> make_FakeConfettiParticles(std::string name) {
  return std::make_unique<FakeConfettiParticles>(std::move(name));
}

int connect_race_screens(eng::Node& scene) {
  auto* finish = dynamic_cast<Finish*>(scene.find_child("Finish"));
  if (!finish) return 0;
  int connected = 0;
  if (auto* one = dynamic_cast<RaceUI*>(scene.find_child("RaceUI"))) {
    one->best_time.connect(finish, [finish](Hundredths t) { finish->_on_RaceUI_best_time(t); });
    one->total_time.connect(finish, [finish](Hundredths t) { finish->_on_RaceUI_total_time(t); });
    ++connected;
  }
  if (auto* two = dynamic_cast<RaceUI2Players*>(scene.find_child("RaceUI2Players"))) {
    two->best_time.connect(
        finish, [finish](Hundredths t, int id) { finish->_on_RaceUI2Players_best_time(t, id); });
    two->total_time.connect(
        finish, [finish](Hundredths t, int id) { finish->_on_RaceUI2Players_total_time(t, id); });
    ++connected;
  }
  return connected;
}

}  // namespace game
