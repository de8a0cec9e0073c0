#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of surfaces: seat code from `sit`, racer id.
struct SurfaceMessages {
  eng::Signal<int, int> chairOnCarpet;
  eng::Signal<int, int> chairLeftCarpet;
  eng::Signal<int, int> chairOnWater;
  eng::Signal<int, int> chairLeftWater;
  eng::Signal<int, int> chairOnOil;
};

}  // namespace game
