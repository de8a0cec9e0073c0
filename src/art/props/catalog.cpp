/*
 * Gives painters a shared object() for shadow and finish, and calls each group's add function in
 * turn to fill the catalog.
 */
#include "art/draw.h"
#include "art/props/prop_art.h"

namespace art {

namespace props {

eng::Image object(int w, int h, const Draw& draw, int shadow_h) {
  eng::Image img(w, h);
  if (shadow_h > 0) drop_shadow(img, 1, h - shadow_h, w - 2, shadow_h);
  eng::Image layer(w, h);
  draw(layer);
  finish_onto(img, std::move(layer), 0, 0);
  return img;
}

}  // namespace props

void detail::add_props(Catalog& c) {
  // Entries must share one function type, because auto deduces a single initializer_list from
  // them.
  for (auto add :
       {props::add_desk_chairs, props::add_rooms, props::add_kitchen_and_bath, props::add_seasonal,
        props::add_garden, props::add_floor_covers, props::add_home_furniture, props::add_borders,
        props::add_rest_and_service, props::add_street})
    add(c);
}

}  // namespace art
