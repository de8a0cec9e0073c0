/*
 * Builds one picture per mood by putting a small sign on a shared white balloon. kBubbles pairs
 * each name with the function that draws its sign; add_bubbles turns the name into a file name and
 * registers a lambda that passes the sign to bubble. A new mood therefore needs only a new table
 * entry.
 */
#include <array>
#include <string>
#include <utility>

#include "art/catalog.h"
#include "art/draw.h"

// Mood bubbles (12 x 12) that pop up above a racer's head.
namespace art {
namespace {

using eng::Image;
using Sign = void (*)(Image&);

// The white balloon with its tail, then the sign inside it.
Image bubble(Sign sign) {
  Image b(12, 12);
  ellipse(b, 0, 0, 12, 10, P::White);
  px(b, 3, 10, P::White), px(b, 4, 10, P::White), px(b, 3, 11, P::White);
  // The sign gets a blank layer of its own in balloon coordinates, so its function never sees or
  // alters the balloon.
  Image s(12, 12);
  sign(s);
  b.blit(s, 0, 0);
  // A one-pixel rim in the background colour keeps the bubble readable over any floor.
  Image rim = b;
  // Only the shape of this outlined copy is used: a pixel that is clear in b but filled in rim
  // becomes DarkSlate, whatever colour outline gave it. Testing b for zero alpha keeps the balloon
  // and sign untouched.
  outline(rim, 6);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (b.get(x, y).a == 0 && rim.get(x, y).a) b.set(x, y, rgba(P::DarkSlate));
  return b;
}

// The name becomes part of the catalog path, so renaming a mood changes the picture's key. Sign is
// a plain function pointer, so the lambdas in the table can't capture anything.
struct BubbleKind {
  const char* name;
  Sign sign;
};

const BubbleKind kBubbles[] = {
    {"annoyed",  // the vein mark
     [](Image& s) {
       // Only the first entry names std::pair; the bare braces after it take their type from
       // there.
       for (auto [x, y] : {std::pair{4, 2}, {7, 2}, {4, 6}, {7, 6}}) {
         px(s, x, y + 1, P::Red), px(s, x + 1, y + 1, P::Red);
       }
       vline(s, 5, 2, 2, P::Red), vline(s, 6, 5, 3, P::Red);
       hline(s, 3, 4, 2, P::Red), hline(s, 7, 4, 2, P::Red);
     }},
    {"sweat",
     [](Image& s) {
       // The cyan glint must follow the blue square, since it recolours that square's corner.
       px(s, 5, 2, P::Blue), rect(s, 4, 3, 3, 3, P::Blue), px(s, 4, 3, P::Cyan);
       px(s, 8, 5, P::Blue), rect(s, 8, 6, 2, 2, P::Blue);
     }},
    {"love",
     [](Image& s) {
       rect(s, 3, 2, 2, 2, P::HotPink), rect(s, 7, 2, 2, 2, P::HotPink);
       rect(s, 3, 3, 6, 2, P::HotPink), rect(s, 4, 5, 4, 1, P::HotPink);
       rect(s, 5, 6, 2, 1, P::HotPink), px(s, 3, 2, P::Pink);
     }},
    {"smile",
     [](Image& s) {
       px(s, 4, 3, P::Black), px(s, 7, 3, P::Black);
       px(s, 3, 5, P::Black), hline(s, 4, 6, 4, P::Black), px(s, 8, 5, P::Black);
     }},
    {"fear",
     [](Image& s) {
       vline(s, 4, 2, 2, P::Black), vline(s, 7, 2, 2, P::Black);
       rect(s, 5, 5, 2, 3, P::Black);
       px(s, 2, 1, P::Cyan), px(s, 9, 1, P::Cyan);
     }},
    {"sad",
     [](Image& s) {
       px(s, 4, 3, P::Black), px(s, 7, 3, P::Black);
       // The mouth's ends sit on row 7, below its middle on row 6; in the smile they sit on row 5,
       // above it.
       hline(s, 4, 6, 4, P::Black), px(s, 3, 7, P::Black), px(s, 8, 7, P::Black);
       px(s, 4, 4, P::Blue);  // a tear
     }},
    {"surprised",
     [](Image& s) {
       vline(s, 5, 1, 5, P::Red), vline(s, 6, 1, 5, P::Red);
       rect(s, 5, 7, 2, 1, P::Red);
     }},
    {"sleep",  // two Zs
     [](Image& s) {
       hline(s, 3, 2, 4, P::Navy), px(s, 5, 3, P::Navy), px(s, 4, 4, P::Navy),
           hline(s, 3, 5, 4, P::Navy);
       // This Z starts at x = 7, right where the first one's bottom stroke ends on row 5, so only
       // the colour separates them.
       hline(s, 7, 5, 3, P::Blue), px(s, 8, 6, P::Blue), hline(s, 7, 7, 3, P::Blue);
     }},
    {"exclamation",
     [](Image& s) {
       vline(s, 5, 1, 5, P::Orange), vline(s, 6, 1, 5, P::Orange);
       rect(s, 5, 7, 2, 1, P::Orange);
     }},
    {"talk", [](Image& s) { px(s, 3, 4, P::Slate), px(s, 6, 4, P::Slate), px(s, 9, 4, P::Slate); }},
};

}  // namespace

namespace detail {

void add_bubbles(Catalog& c) {
  for (const BubbleKind& k : kBubbles) {
    const Sign sign = k.sign;
    c.add(std::string("Effects/Bubbles/") + k.name + ".png", [sign] { return bubble(sign); });
  }
}

}  // namespace detail
}  // namespace art
