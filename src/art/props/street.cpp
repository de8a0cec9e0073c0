#include <array>
#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// The street and the park beyond the garden: cars, vans and a pickup in both directions, the
// skateboarders and tufts of dry grass.
namespace art::props {
namespace {

using eng::Image;

Image mirrored(const Image& src) {
  Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      out.set(src.width() - 1 - x, y, src.get(x, y));
  return out;
}

void wheels(Image& l, std::initializer_list<int> xs, int y, int frame) {
  for (int x : xs) {
    ellipse(l, x, y, 7, 7, P::Black);
    px(l, x + 3, y + 3 + (frame ? -1 : 0), P::Grey);
  }
}

// Every vehicle faces right; the rear light is at the left, the headlight at the right.
// What sets one kind's running gear apart: the height of the trim along its side and of its
// lights, the headlight's place and width, and where its two wheels turn.
struct Running {
  int trim_y, light_y;
  int head_x, head_w;
  int front_wheel_x, back_wheel_x;
};

// The kind's own shell, then the trim, the lights and the wheels every vehicle has over it.
template <class Shell>
Image vehicle(P body, int frame, const Running& r, Shell shell) {
  return object(
      48, 24,
      [&](Image& l) {
        shell(l);
        hline(l, 3, r.trim_y, 42, darker(body));
        rect(l, r.head_x, r.light_y, r.head_w, 3, P::Yellow);
        rect(l, 2, r.light_y, 2, 3, P::Red);
        wheels(l, {r.back_wheel_x, r.front_wheel_x}, 15, frame);
      },
      3);
}

Image sedan(P body, int frame) {
  return vehicle(body, frame, {12, 10, 44, 2, 34, 8}, [&](Image& l) {
    rect(l, 2, 8, 44, 10, body);
    rect(l, 10, 2, 24, 8, body);
    rect(l, 12, 3, 9, 5, P::Cyan), rect(l, 23, 3, 9, 5, P::Cyan);
  });
}

Image van(P body, int frame) {
  return vehicle(body, frame, {12, 11, 45, 1, 35, 7}, [&](Image& l) {
    rect(l, 2, 2, 40, 16, body);
    rect(l, 42, 8, 4, 10, body);  // the bonnet
    rect(l, 34, 4, 9, 6, P::Cyan);
    for (int x = 6; x < 30; x += 8)
      rect(l, x, 4, 6, 5, P::Slate);
  });
}

Image pickup(P body, int frame) {
  return vehicle(body, frame, {13, 11, 44, 2, 34, 8}, [&](Image& l) {
    rect(l, 2, 9, 44, 9, body);
    rect(l, 26, 2, 14, 8, body);  // the cab
    rect(l, 28, 3, 10, 5, P::Cyan);
    rect(l, 4, 7, 20, 3, darker(body));  // the open bed
    rect(l, 8, 5, 6, 3, P::Brown);       // a crate in it
  });
}

struct VehicleKind {
  const char* name;
  P body;
  Image (*draw)(P, int);
};
constexpr std::array<VehicleKind, 13> kVehicles{{
    {"red", P::Red, sedan},
    {"blue", P::Blue, sedan},
    {"blue2", P::Navy, sedan},
    {"blue3", P::Cyan, sedan},
    {"green", P::Green, sedan},
    {"green2", P::MidGreen, sedan},
    {"green3", P::DarkGreen, sedan},
    {"white", P::White, sedan},
    {"white2", P::LightGrey, sedan},
    {"white3", P::Cream, sedan},
    {"Van_black", P::Night, van},
    {"Van_cream", P::Cream, van},
    {"pickup", P::Rust, pickup},
}};

// Frames 0-1 heading right, 2-3 the same heading left.
Image vehicle_strip(const VehicleKind& k) {
  return strip(48, 24, 4, [&](int f) {
    const Image right = k.draw(k.body, f % 2);
    return f < 2 ? right : mirrored(right);
  });
}

struct SkaterLook {
  const char* name;
  P skin, hair, shirt, pants, board;
  bool robot;
};
constexpr std::array<SkaterLook, 6> kSkaters{{
    {"brownskin", P::SkinMid, P::DeepBrown, P::Orange, P::Navy, P::Rust, false},
    {"char13", P::Peach, P::Gold, P::Purple, P::DarkSlate, P::Green, false},
    {"char14", P::Tan, P::Black, P::Red, P::Night, P::Blue, false},
    {"char2", P::Peach, P::Brown, P::Blue, P::DarkBrown, P::Gold, false},
    {"greenhair", P::Peach, P::Green, P::White, P::Slate, P::Magenta, false},
    {"robot", P::LightGrey, P::Grey, P::Slate, P::DarkSlate, P::Orange, true},
}};

Image skater(const SkaterLook& s, int frame) {
  return object(
      24, 24,
      [&](Image& l) {
        rect(l, 4, 19, 16, 2, s.board);
        px(l, 6, 21, P::Black), px(l, 17, 21, P::Black);
        rect(l, 9, 13, 2, 6, s.pants), rect(l, 13, 13, 2, 6, s.pants);
        rect(l, 8, 7, 8, 7, s.shirt);
        rect(l, 8, 1, 8, 7, s.skin);
        if (s.robot) {
          hline(l, 9, 4, 6, P::Cyan);  // the visor
          vline(l, 12, 0, 1, P::Red);  // the aerial
        } else {
          rect(l, 7, 0, 10, 3, s.hair);
          px(l, 10, 4, P::Black), px(l, 13, 4, P::Black);
        }
        const int a = frame ? -2 : 2;
        line(l, 7, 8, 4, 10 + a, s.shirt);
        line(l, 16, 8, 19, 10 - a, s.shirt);
      },
      2);
}

Image dry_grass(int kind) {
  return object(
      16, 16,
      [&](Image& l) {
        for (int i = 0; i < 5 + kind; ++i) {
          const int x = 3 + (i * 5 + kind * 3) % 10;
          line(l, x, 14, x + (i % 3) - 1, 6 + (i * 3 + kind) % 5, i % 2 ? P::Tan : P::Gold);
        }
      },
      0);
}

}  // namespace

void add_street(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  for (const VehicleKind& k : kVehicles)
    c.add_strip(d + "Vehicles/" + k.name + ".png", 48, [k] { return vehicle_strip(k); });
  struct CarKind {
    const char* name;
    P body;
  };
  static constexpr CarKind kCars[] = {
      {"Car_red", P::Red}, {"Car_blue", P::Blue}, {"Car_yellow", P::Gold}};
  for (const CarKind& k : kCars)
    c.add_strip(d + k.name + ".png", 48,
                [k] { return strip(48, 24, 2, [k](int f) { return sedan(k.body, f); }); });
  for (const SkaterLook& s : kSkaters)
    c.add_strip(d + "Skater_" + s.name + ".png", 24,
                [s] { return strip(24, 24, 2, [s](int f) { return skater(s, f); }); });
  for (int k = 0; k < 4; ++k)
    c.add(d + "dry_grass" + std::to_string(k + 1) + ".png", [k] { return dry_grass(k); });
  c.add_strip(d + "dry_grass.png", 16, [] { return strip(16, 16, 4, dry_grass); });
  c.add(d + "dry_grass_shadow.png", [] {
    Image s(16, 6);
    drop_shadow(s, 1, 1, 14, 4, 60);
    return s;
  });
}

}  // namespace art::props
