#pragma once

#include <string_view>

#include "art/palette.h"
#include "engine/render/image.h"

// The drawings behind the tile materials (16 x 16). Each takes the tile's resource name, which
// seeds the ones with scattered detail.
namespace art::tiles {

eng::Image parquet(std::string_view name, P wood, P seam);
eng::Image tiled(std::string_view name, P a, P b, P grout, bool checker);
eng::Image carpet_floor(std::string_view name, P base);
eng::Image lino(std::string_view name, P base, P pattern);
eng::Image concrete(std::string_view name);
eng::Image grass(std::string_view name, bool snow);
eng::Image gravel(std::string_view name, bool snow);
eng::Image stones(std::string_view name);
eng::Image soil(std::string_view name);
eng::Image wall_front(std::string_view name, P paint, P skirting);
eng::Image wall_top(std::string_view name);
eng::Image door(std::string_view name, P paint);

// The lawn under a whole garden level (128 x 128).
eng::Image grass_background(bool snow);

}  // namespace art::tiles
