#pragma once

#include <functional>

#include "engine/render/image.h"

// Shared by the pickup-like pictures of the HUD and the hunts.
namespace art::ui {

using Draw = std::function<void(eng::Image&)>;

// A 12 x 12 pickup: drawn flat, then lit from the top left and outlined; the game bobs it.
eng::Image pickup(const Draw& draw);

}  // namespace art::ui
