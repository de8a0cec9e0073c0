/*
 * Builds the small layered icons for the two hunts and tints their parts. Each make function
 * stacks pictures of one size under a single control, and that control's `_ready` finds the parts
 * by name and colours them. The names used on both sides must therefore match.
 */
#include "game/ui/race/hunt_icons.h"

#include "engine/ui/panel.h"
#include "game/items/hunt_pickup.h"

namespace game {

namespace {

constexpr eng::Vec2 kIconSize{12, 12};

eng::ui::TextureRect* add_part(eng::ui::Control& icon, const std::string& name,
                               const std::string& picture) {
  auto* part = icon.add<eng::ui::TextureRect>(name);
  part->set_texture(picture);
  // Every part fills the whole icon, so the pictures line up only because each layer is drawn over
  // the same 12 × 12 square.
  part->set_rect({{0, 0}, kIconSize});
  part->mouse_filter = eng::ui::MouseFilter::Ignore;
  return part;
}

template <class Icon>
std::unique_ptr<Icon> icon_at(eng::Vec2 at) {
  auto icon = std::make_unique<Icon>();
  icon->set_rect({at, kIconSize});
  icon->mouse_filter = eng::ui::MouseFilter::Ignore;
  return icon;
}

}  // namespace

Easter_egg_UI::Easter_egg_UI(std::string name) : eng::ui::Control(std::move(name)) {}

void Easter_egg_UI::_ready() {
  top = get<eng::ui::TextureRect>("top");
  bottom = get<eng::ui::TextureRect>("bottom");
  pattern = get<eng::ui::TextureRect>("pattern");
  // Only the egg hunt's screen stays; the others' icons take nothing from the shared generator.
  if (hunt_running(HuntItem::Egg))
    for (eng::ui::TextureRect* part : {top, bottom, pattern})
      if (part) part->modulate = random_pickup_colour();
}

Halloween_Sweets_UI::Halloween_Sweets_UI(std::string name) : eng::ui::Control(std::move(name)) {}

void Halloween_Sweets_UI::_ready() {
  base = get<eng::ui::TextureRect>("base");
  pattern = get<eng::ui::TextureRect>("pattern");
  // Same rule as for the egg: the colours are asked for only while this icon's own hunt is
  // running, one call for each part found.
  if (hunt_running(HuntItem::Sweet))
    for (eng::ui::TextureRect* part : {base, pattern})
      if (part) part->modulate = random_pickup_colour();
}

std::unique_ptr<Easter_egg_UI> make_easter_egg_ui(eng::Vec2 at) {
  auto icon = icon_at<Easter_egg_UI>(at);
  // The dark rim first, under the tinted parts, keeping its own colours.
  for (const char* part : {"rim", "top", "bottom", "pattern"})
    add_part(*icon, part, std::string("UI/Easter_egg_UI_egg_") + part + ".png");
  return icon;
}

std::unique_ptr<Halloween_Sweets_UI> make_halloween_sweets_ui(eng::Vec2 at) {
  auto icon = icon_at<Halloween_Sweets_UI>(at);
  // `rim` has no pointer in the class, so `_ready` leaves it untinted; a new tinted layer needs a
  // name here and a lookup there.
  for (const char* part : {"rim", "base", "pattern"})
    add_part(*icon, part, std::string("UI/Halloween_Sweets_UI_") + part + ".png");
  return icon;
}

}  // namespace game
