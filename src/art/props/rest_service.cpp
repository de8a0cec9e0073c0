#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// The props a player stops at: the paddling pool, the smoker, the fast-food stand with its
// employee, and the streamer's desk with its monitors.
namespace art::props {
namespace {

using eng::Image;

// An inflatable ring around the water; its inside is where a swimmer paddles.
Image pool() {
  return object(48, 48, [](Image& l) {
    ellipse(l, 1, 2, 46, 44, P::Gold);
    for (int a = 0; a < 6; ++a)  // the ring's printed dots
      px(l, 6 + a * 7, 4 + (a % 2) * 38, P::Orange), px(l, 2 + (a % 2) * 43, 10 + a * 5, P::Orange);
    ellipse(l, 5, 6, 38, 36, P::Blue);
    ellipse(l, 8, 8, 32, 30, P::Cyan);
    ellipse(l, 12, 12, 24, 22, P::Blue);
    hline(l, 14, 14, 8, P::White), hline(l, 27, 30, 6, P::White), hline(l, 16, 33, 4, P::White);
    // A rubber duck at the edge.
    ellipse(l, 34, 10, 6, 5, P::Yellow), px(l, 39, 11, P::Orange), px(l, 36, 11, P::Black);
  });
}

// A barrel smoker on legs: lid shut, lid lifting, lid up with smoke rising.
Image smoker(int frame) {
  return object(32, 24, [&](Image& l) {
    vline(l, 6, 14, 7, P::Night), vline(l, 25, 14, 7, P::Night);
    hline(l, 6, 20, 20, P::Night);
    ellipse(l, 3, 8, 26, 10, P::DarkSlate);
    rect(l, 24, 2, 3, 7, P::Slate);  // chimney
    const int lift = frame * 2;
    ellipse(l, 3, 6 - lift, 26, 7, P::Slate);
    hline(l, 12, 8 - lift, 8, P::LightGrey);  // handle
    if (frame > 0) {
      hline(l, 6, 12, 20, P::Red);  // glowing coals under the rack
      for (int x = 8; x < 24; x += 4)
        rect(l, x, 11, 3, 2, P::Brown);
    }
    if (frame == 2)
      for (int i = 0; i < 3; ++i)
        px(l, 10 + i * 5, 1 + i % 2, P::LightGrey), px(l, 11 + i * 5, 0, P::White);
  });
}

// The stand's back: awning, walls and the serving window the employee stands in.
Image food_stand() {
  return object(48, 32, [](Image& l) {
    rect(l, 2, 8, 44, 20, P::White);
    for (int x = 2; x < 46; x += 6)
      rect(l, x, 8, 3, 20, P::Red);
    rect(l, 8, 11, 32, 10, P::DeepBrown);  // the window
    rect(l, 9, 12, 30, 8, P::DarkBrown);
    rect(l, 1, 3, 46, 6, P::Gold);  // awning
    for (int x = 1; x < 47; x += 4)
      rect(l, x, 3, 2, 6, P::Orange);
    for (int x = 1; x < 47; x += 4)
      px(l, x + 1, 9, P::Orange);
    ellipse(l, 17, 0, 14, 5, P::Red);  // the sign: a burger
    hline(l, 19, 2, 10, P::Gold);
  });
}

// The counter in front of the window, drawn over the employee.
Image food_counter() {
  Image img(48, 32);
  drop_shadow(img, 1, 28, 46, 4);
  Image l(48, 32);
  rect(l, 0, 20, 48, 8, P::Brown);
  hline(l, 0, 20, 48, P::Tan);
  for (int x = 4; x < 44; x += 10)
    vline(l, x, 22, 5, P::DarkBrown);
  rect(l, 36, 16, 6, 4, P::LightGrey);  // the bell
  px(l, 39, 15, P::Grey);
  rect(l, 6, 17, 4, 3, P::Red), rect(l, 11, 18, 3, 2, P::Gold);  // ketchup and mustard
  finish_onto(img, std::move(l), 0, 0);
  return img;
}

// Asleep with the head nodding, then awake, eyes open and blinking.
Image employee(int frame) {
  return object(
      24, 24,
      [&](Image& l) {
        const bool awake = frame >= 2;
        const int nod = !awake && frame == 1 ? 1 : 0;
        rect(l, 6, 13, 12, 9, P::Red);  // uniform
        hline(l, 6, 15, 12, P::Gold);
        rect(l, 7, 4 + nod, 10, 9, P::Peach);
        rect(l, 6, 2 + nod, 12, 3, P::Red);  // cap
        rect(l, 14, 3 + nod, 6, 2, P::Red);  // its peak
        if (!awake) {
          hline(l, 8, 8 + nod, 3, P::DeepBrown), hline(l, 13, 8 + nod, 3, P::DeepBrown);
          px(l, 11, 11 + nod, P::DarkRed);
        } else if (frame == 2) {
          rect(l, 9, 7, 2, 2, P::Black), rect(l, 13, 7, 2, 2, P::Black);
          hline(l, 10, 11, 4, P::DarkRed);
          line(l, 18, 14, 21, 10, P::Peach);  // a wave
        } else {
          hline(l, 9, 8, 2, P::Black), hline(l, 13, 8, 2, P::Black);
          hline(l, 10, 11, 4, P::DarkRed);
          line(l, 18, 14, 21, 11, P::Peach);
        }
      },
      0);
}

// The streamer's desk: dark wood, a glowing keyboard, a microphone and cans; the monitors stand
// on it as sprites of their own.
Image computer_desk() {
  return object(48, 24, [](Image& l) {
    rect(l, 1, 4, 46, 13, P::Night);
    hline(l, 1, 4, 46, P::DarkSlate);
    rect(l, 1, 17, 46, 3, P::Black);
    rect(l, 3, 20, 3, 2, P::Black), rect(l, 42, 20, 3, 2, P::Black);
    rect(l, 17, 12, 14, 3, P::Purple);  // keyboard
    hline(l, 18, 13, 12, P::Magenta);
    rect(l, 33, 12, 3, 3, P::DarkSlate);  // mouse
    px(l, 34, 12, P::Cyan);
    vline(l, 9, 9, 5, P::Grey), rect(l, 8, 7, 3, 3, P::LightGrey);      // microphone
    rect(l, 40, 9, 3, 4, P::HotPink), rect(l, 43, 10, 2, 3, P::Green);  // cans
  });
}

// Frames 0-1 the stream scrolling by, 2-5 a new follower: a heart pops up and flashes.
Image monitor(int frame) {
  Image m(16, 12);
  lit_box(m, 0, 0, 16, 10, P::Night);
  rect(m, 6, 10, 4, 2, P::DarkSlate);
  if (frame < 2) {
    rect(m, 1, 1, 14, 8, P::Navy);
    for (int y = 2; y < 8; y += 2)
      hline(m, 2, y, 4 + (y + frame * 2) % 7, P::Cyan);
    px(m, 12, 2 + frame * 3, P::Red);  // the live dot
    return m;
  }
  const bool bright = frame % 2 == 0;
  rect(m, 1, 1, 14, 8, bright ? P::Magenta : P::Purple);
  const int s = frame >= 4 ? 1 : 0;  // the heart grows
  rect(m, 5 - s, 3 - s, 2 + s, 2, P::HotPink), rect(m, 9, 3 - s, 2 + s, 2, P::HotPink);
  rect(m, 5 - s, 4, 6 + 2 * s, 2, P::HotPink);
  rect(m, 6, 6, 4, 1, P::HotPink), rect(m, 7, 7, 2, 1, P::HotPink);
  if (bright) px(m, 2, 2, P::Yellow), px(m, 13, 3, P::Yellow), px(m, 12, 7, P::White);
  return m;
}

}  // namespace

void add_rest_and_service(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add(d + "Pool_yellow.png", pool);
  c.add_strip(d + "Smoker.png", 32, [] { return strip(32, 24, 3, smoker); });
  c.add(d + "ZeRUZU.png", food_stand);
  c.add(d + "ZeRUZU_counter.png", food_counter);
  c.add_strip(d + "ZeRUZU_employee.png", 24, [] { return strip(24, 24, 4, employee); });
  c.add(d + "Computer_Rozezer.png", computer_desk);
  c.add_strip(d + "Monitor.png", 16, [] { return strip(16, 12, 6, monitor); });
}

}  // namespace art::props
