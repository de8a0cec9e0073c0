#pragma once

#include <functional>

#include "art/catalog.h"
#include "engine/render/image.h"

// Furniture, hazards and garden decoration. Everything that stands gets a soft shadow; shapes
// are drawn flat on a layer and then lit from the top left and outlined as one object.
namespace art::props {

using Draw = std::function<void(eng::Image&)>;

// An object of w x h whose flat shapes `draw` paints; `shadow_h` > 0 puts a shadow under it.
eng::Image object(int w, int h, const Draw& draw, int shadow_h = 4);

// The top of a kitchen counter of a kind: 1 a stove's hob, 2 a sink; any other leaves it bare.
void counter_top(eng::Image& l, int kind);

// Each kind of prop adds its own pictures.
void add_desk_chairs(detail::Catalog& c);
void add_rooms(detail::Catalog& c);
void add_kitchen_and_bath(detail::Catalog& c);
void add_seasonal(detail::Catalog& c);
void add_garden(detail::Catalog& c);
void add_floor_covers(detail::Catalog& c);
void add_home_furniture(detail::Catalog& c);
void add_borders(detail::Catalog& c);
void add_rest_and_service(detail::Catalog& c);
void add_street(detail::Catalog& c);

}  // namespace art::props
