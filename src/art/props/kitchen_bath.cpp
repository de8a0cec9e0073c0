#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// Kitchens and bathrooms; at Halloween the toilet and the bin grow tentacles.
namespace art::props {
namespace {

using eng::Image;

Image fridge() {
  return object(16, 32, [](Image& l) {
    rect(l, 1, 1, 14, 29, P::LightGrey);
    hline(l, 1, 11, 14, P::Grey);
    vline(l, 12, 4, 5, P::Slate);
    vline(l, 12, 14, 8, P::Slate);
    rect(l, 3, 14, 3, 3, P::Red);  // magnet note
    rect(l, 7, 4, 3, 2, P::Yellow);
  });
}

Image counter(int kind) {
  return object(16, 16, [&](Image& l) {
    rect(l, 1, 1, 14, 8, P::LightGrey);  // worktop
    rect(l, 1, 9, 14, 6, P::Brown);
    vline(l, 8, 10, 4, P::DarkBrown);
    if (kind == 1) {  // stove
      rect(l, 2, 2, 12, 6, P::Night);
      for (int x : {3, 9})
        ellipse_outline(l, x, 2, 4, 3, P::Slate), ellipse_outline(l, x, 5, 4, 3, P::Red);
    } else if (kind == 2) {  // sink
      rect(l, 3, 2, 10, 5, P::Grey);
      rect(l, 4, 3, 8, 3, P::Cyan);
      px(l, 8, 1, P::Slate);
    }
  });
}

Image toilet(bool tentacles, int frame) {
  return object(16, 24, [&](Image& l) {
    rect(l, 3, 2, 10, 7, P::White);  // tank
    hline(l, 3, 2, 10, P::LightGrey);
    ellipse(l, 2, 9, 12, 10, P::White);
    ellipse(l, 4, 10, 8, 6, tentacles ? P::Purple : P::Cyan);
    rect(l, 5, 18, 6, 4, P::LightGrey);
    if (tentacles) {
      const int s = frame ? 1 : -1;
      line(l, 6, 13, 4 + s, 5, P::Magenta);
      line(l, 10, 13, 12 - s, 4, P::Magenta);
      line(l, 8, 13, 8 + s, 2, P::Magenta);
      px(l, 4 + s, 5, P::Pink), px(l, 12 - s, 4, P::Pink), px(l, 8 + s, 2, P::Pink);
    }
  });
}

Image trash(bool tentacles, int frame) {
  return object(16, 24, [&](Image& l) {
    rect(l, 3, 8, 10, 14, P::Slate);
    for (int x = 5; x < 12; x += 3)
      vline(l, x, 10, 10, P::DarkSlate);
    rect(l, 2, 6, 12, 3, P::Grey);  // lid, lifted
    if (tentacles) {
      const int s = frame ? 1 : -1;
      line(l, 5, 7, 3 + s, 1, P::Green);
      line(l, 11, 7, 13 - s, 0, P::Green);
      px(l, 3 + s, 1, P::Yellow), px(l, 13 - s, 0, P::Yellow);
    }
  });
}

Image bathtub() {
  return object(32, 16, [](Image& l) {
    rect(l, 1, 1, 30, 13, P::White);
    rect(l, 3, 3, 26, 8, P::Cyan);
    hline(l, 4, 4, 10, P::White);
    rect(l, 27, 2, 2, 2, P::Grey);
  });
}

}  // namespace

void add_kitchen_and_bath(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add(d + "Fridge.png", fridge);
  c.add(d + "Counter.png", [] { return counter(0); });
  c.add(d + "Stove.png", [] { return counter(1); });
  c.add(d + "Sink.png", [] { return counter(2); });
  c.add(d + "Toilet.png", [] { return toilet(false, 0); });
  c.add(d + "toilet_tentacles.png",
        [] { return strip(16, 24, 2, [](int f) { return toilet(true, f); }); });
  c.add(d + "trash_tentacles.png",
        [] { return strip(16, 24, 2, [](int f) { return trash(true, f); }); });
  c.add(d + "Trash.png", [] { return trash(false, 0); });
  c.add(d + "Bathtub.png", bathtub);
}

}  // namespace art::props
