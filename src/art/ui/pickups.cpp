#include <initializer_list>
#include <string>

#include "art/catalog.h"
#include "art/draw.h"
#include "art/ui/ui_art.h"

// Pickups of the races and of the season hunts (12 x 12).
namespace art {

namespace ui {

eng::Image pickup(const Draw& draw) {
  eng::Image layer(12, 12);
  draw(layer);
  shade_top_left(layer);
  outline(layer);
  return layer;
}

}  // namespace ui

namespace {

using eng::Image;
using ui::Draw;
using ui::pickup;

// Parts meant to be tinted by the game are drawn in light greys so the tint keeps its hue.
Image tint_part(const Draw& draw) {
  Image layer(12, 12);
  draw(layer);
  return layer;
}

Image energy_drink() {
  return pickup([](Image& l) {
    rect(l, 3, 2, 6, 9, P::Blue);
    hline(l, 3, 1, 6, P::LightGrey);
    rect(l, 4, 4, 4, 5, P::Yellow);
    px(l, 6, 5, P::Blue), px(l, 5, 6, P::Blue), px(l, 6, 7, P::Blue);  // the bolt
  });
}

Image sneakers() {
  return pickup([](Image& l) {
    rect(l, 2, 4, 5, 4, P::Red);
    rect(l, 2, 8, 9, 2, P::White);
    rect(l, 6, 6, 4, 2, P::Red);
    px(l, 4, 5, P::White), px(l, 5, 6, P::White);
    px(l, 1, 6, P::Gold), px(l, 0, 8, P::Gold);  // speed streaks
  });
}

Image shield() {
  return pickup([](Image& l) {
    ellipse(l, 1, 1, 10, 10, P::Black);
    ellipse(l, 3, 3, 6, 6, P::Grey);
    ellipse(l, 4, 4, 4, 4, P::Cyan);
    px(l, 5, 1, P::Slate), px(l, 1, 5, P::Slate), px(l, 10, 6, P::Slate), px(l, 6, 10, P::Slate);
  });
}

// The stand's dishes, one frame each: donut, coffee, fries, hot dog, pizza.
Image dish(int kind) {
  return pickup([&](Image& l) {
    switch (kind) {
      case 0:  // donut
        ellipse(l, 1, 2, 10, 9, P::Tan);
        ellipse(l, 2, 2, 8, 6, P::Pink);
        ellipse(l, 5, 5, 2, 2, eng::Rgba{});
        px(l, 3, 4, P::Yellow), px(l, 7, 3, P::Cyan), px(l, 8, 6, P::White);
        break;
      case 1:  // coffee to go
        rect(l, 3, 3, 6, 8, P::White);
        rect(l, 2, 2, 8, 2, P::Brown);
        rect(l, 3, 6, 6, 2, P::DarkBrown);
        px(l, 5, 0, P::LightGrey), px(l, 6, 1, P::LightGrey);
        break;
      case 2:  // fries
        for (int x = 3; x < 9; ++x)
          vline(l, x, 1 + (x % 3), 5, P::Yellow);
        rect(l, 2, 6, 8, 5, P::Red);
        px(l, 5, 8, P::Gold), px(l, 6, 8, P::Gold);
        break;
      case 3:  // hot dog
        ellipse(l, 0, 4, 12, 6, P::Tan);
        ellipse(l, 1, 4, 10, 3, P::Rust);
        for (int x = 2; x < 10; x += 2)
          px(l, x, 4 + (x / 2) % 2, P::Yellow);
        break;
      default:  // a slice of pizza
        for (int y = 1; y < 11; ++y)
          hline(l, 1 + y / 2, y, 10 - y, P::Gold);
        hline(l, 1, 1, 10, P::Terracotta);
        px(l, 4, 3, P::Red), px(l, 7, 3, P::Red), px(l, 5, 6, P::Red), px(l, 4, 5, P::Green);
        break;
    }
  });
}

Image present(bool ribbon_only) {
  return pickup([&](Image& l) {
    if (!ribbon_only) rect(l, 1, 4, 10, 7, P::LightGrey);
    if (!ribbon_only) rect(l, 0, 3, 12, 2, P::White);
    vline(l, 5, 3, 8, P::Red), vline(l, 6, 3, 8, P::Red);
    hline(l, 1, 7, 10, P::Red);
    px(l, 3, 1, P::Red), px(l, 4, 2, P::Red), px(l, 8, 1, P::Red), px(l, 7, 2, P::Red);
  });
}

Image egg_part(int part) {
  return tint_part([&](Image& l) {
    // The shell leaves a pixel free all round for its rim.
    if (part == 0) {  // top half of the shell
      ellipse(l, 2, 1, 8, 10, P::White);
      for (int x = 0; x < 12; ++x)
        for (int y = 6; y < 12; ++y)
          l.set(x, y, {});
      px(l, 3, 3, P::White);
    } else if (part == 1) {  // bottom half
      ellipse(l, 2, 1, 8, 10, P::LightGrey);
      for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 6; ++y)
          l.set(x, y, {});
    } else {  // zig-zag band and dots
      for (int x = 2; x < 10; ++x)
        px(l, x, 5 + (x % 2), P::White);
      px(l, 5, 2, P::White), px(l, 4, 9, P::White), px(l, 7, 9, P::White);
    }
  });
}

Image sweet_part(bool lolly, bool pattern) {
  return tint_part([&](Image& l) {
    if (lolly) {
      if (!pattern) {
        vline(l, 6, 8, 3, P::White);
        ellipse(l, 2, 1, 8, 8, P::LightGrey);
      } else {
        ellipse_outline(l, 4, 3, 4, 4, P::White);
        px(l, 3, 2, P::White);
      }
    } else {
      if (!pattern) {
        ellipse(l, 3, 3, 6, 6, P::LightGrey);
        px(l, 1, 4, P::LightGrey), px(l, 1, 7, P::LightGrey), px(l, 2, 5, P::LightGrey),
            px(l, 2, 6, P::LightGrey);
        px(l, 10, 4, P::LightGrey), px(l, 10, 7, P::LightGrey), px(l, 9, 5, P::LightGrey),
            px(l, 9, 6, P::LightGrey);
      } else {
        line(l, 4, 4, 7, 7, P::White);
        px(l, 5, 4, P::White), px(l, 6, 7, P::White);
      }
    }
  });
}

// The dark rim round an egg or a sweet, drawn untinted under its tinted parts: whatever colours
// the level draws for them, the item keeps the one-pixel outline of every pickup.
Image rim(std::initializer_list<Image> parts) {
  const auto solid = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 12 || y >= 12) return false;
    for (const Image& p : parts)
      if (p.get(x, y).a != 0) return true;
    return false;
  };
  Image out(12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (!solid(x, y) &&
          (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
        out.set(x, y, rgba(P::Night));
  return out;
}

Image egg_rim() {
  return rim({egg_part(0), egg_part(1), egg_part(2)});
}

Image sweet_rim(bool lolly) {
  return rim({sweet_part(lolly, false), sweet_part(lolly, true)});
}

// A tint part drawn in palette colours instead: its white in `light`, its light grey in `dark`.
void paint_part(Image& into, const Image& part, P light, P dark) {
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x) {
      const eng::Rgba c = part.get(x, y);
      if (c.a == 0) continue;
      into.set(x, y, rgba(c == rgba(P::White) ? light : dark));
    }
}

// The egg and the sweet as the map editor shows them: the level tints each one at random, the
// editor shows one pastel look.
Image egg_whole() {
  Image egg(12, 12);
  paint_part(egg, egg_part(0), P::Pink, P::Pink);
  paint_part(egg, egg_part(1), P::Cyan, P::Blue);
  paint_part(egg, egg_part(2), P::Yellow, P::Yellow);
  outline(egg);
  return egg;
}

Image sweet_whole() {
  Image sweet(12, 12);
  paint_part(sweet, sweet_part(false, false), P::Orange, P::Orange);
  paint_part(sweet, sweet_part(false, true), P::Cream, P::Cream);
  outline(sweet);
  return sweet;
}

}  // namespace

namespace detail {

void add_pickups(Catalog& c) {
  c.add("Items/energy_drink.png", energy_drink);
  c.add("Items/turbo_sneakers.png", sneakers);
  c.add("Items/wheel_shield.png", shield);
  c.add_strip("Items/Energy_ZeRuzu.png", 12, [] { return strip(12, 12, 5, dish); });
  c.add("Level/Xmas/present.png", [] { return present(false); });
  c.add("Level/Xmas/present_ribbon.png", [] { return present(true); });
  // The hunt counters in the corner of the screen show the same egg and sweet parts.
  static constexpr const char* kEgg[] = {"egg_top", "egg_bottom", "egg_pattern"};
  for (int i = 0; i < 3; ++i) {
    c.add(std::string("Level/Easter/") + kEgg[i] + ".png", [i] { return egg_part(i); });
    c.add(std::string("UI/Easter_egg_UI_") + kEgg[i] + ".png", [i] { return egg_part(i); });
  }
  c.add("Level/Easter/egg_rim.png", egg_rim);
  c.add("UI/Easter_egg_UI_egg_rim.png", egg_rim);
  c.add("Items/Halloween/bonbon_rim.png", [] { return sweet_rim(false); });
  c.add("Items/Halloween/lolly_rim.png", [] { return sweet_rim(true); });
  c.add("UI/Halloween_Sweets_UI_rim.png", [] { return sweet_rim(false); });
  c.add("Level/Easter/egg.png", egg_whole);
  c.add("Level/Halloween/sweet.png", sweet_whole);
  c.add("Items/Halloween/bonbon_base.png", [] { return sweet_part(false, false); });
  c.add("Items/Halloween/bonbon_pattern.png", [] { return sweet_part(false, true); });
  c.add("Items/Halloween/lolly_base.png", [] { return sweet_part(true, false); });
  c.add("Items/Halloween/lolly_pattern.png", [] { return sweet_part(true, true); });
  c.add("UI/Halloween_Sweets_UI_base.png", [] { return sweet_part(false, false); });
  c.add("UI/Halloween_Sweets_UI_pattern.png", [] { return sweet_part(false, true); });
}

}  // namespace detail
}  // namespace art
