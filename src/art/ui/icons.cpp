/*
 * Draws the menu and link icons from one table. Each kIcons entry has a name and a function that
 * paints the bare shape; icon gives it a blank canvas, then adds the shading and outline that all
 * of them share. add_icons builds the file names and registers one lambda per entry, so a new icon
 * needs only a table entry.
 */
#include <algorithm>
#include <array>
#include <string>

#include "art/catalog.h"
#include "art/draw.h"

// 16 x 16 icons of the menus and the link buttons, lit and outlined like everything else.
namespace art {
namespace {

using eng::Image;

struct Icon {
  const char* name;
  void (*draw)(Image&);
};

const Icon kIcons[] = {
    {"trophy",
     [](Image& i) {
       rect(i, 4, 2, 8, 6, P::Gold), rect(i, 6, 8, 4, 3, P::Gold), rect(i, 4, 11, 8, 3, P::Brown);
       px(i, 3, 3, P::Gold), px(i, 12, 3, P::Gold), px(i, 2, 4, P::Gold), px(i, 13, 4, P::Gold);
     }},
    {"clock",
     [](Image& i) {
       ellipse(i, 1, 1, 14, 14, P::White), vline(i, 7, 3, 5, P::Black), hline(i, 7, 7, 4, P::Black);
     }},
    {"flag",  // chequered
     [](Image& i) {
       vline(i, 2, 1, 14, P::DarkSlate);
       // Squares of 2 x 2 pixels, five across and three down, start white beside the pole and
       // alternate with the parity of x + y.
       for (int y = 0; y < 3; ++y)
         for (int x = 0; x < 5; ++x)
           rect(i, 3 + x * 2, 2 + y * 2, 2, 2, (x + y) % 2 ? P::Black : P::White);
     }},
    {"pause", [](Image& i) { rect(i, 4, 3, 3, 10, P::White), rect(i, 9, 3, 3, 10, P::White); }},
    {"music",  // a note
     [](Image& i) {
       vline(i, 10, 2, 9, P::White), hline(i, 10, 2, 3, P::White), ellipse(i, 5, 9, 6, 5, P::White);
     }},
    {"vibration",  // a phone between two shakes
     [](Image& i) {
       rect(i, 5, 2, 6, 12, P::Slate), rect(i, 6, 3, 4, 9, P::Cyan);
       vline(i, 2, 5, 6, P::White), vline(i, 13, 5, 6, P::White);
     }},
    {"fullscreen",  // four corners
     [](Image& i) {
       for (auto [x, y, dx, dy] :
            {std::array{2, 2, 1, 1}, {13, 2, -1, 1}, {2, 13, 1, -1}, {13, 13, -1, -1}}) {
         // dx and dy point inwards from each corner, while the strokes are drawn from their left
         // or top end, hence the min: for x = 13, dx = -1 it gives 10, covering 10 to 13.
         hline(i, std::min(x, x + 3 * dx), y, 4, P::White);
         vline(i, x, std::min(y, y + 3 * dy), 4, P::White);
       }
     }},
    {"touch",  // a hand pointing
     [](Image& i) { rect(i, 6, 2, 3, 8, P::Peach), rect(i, 4, 8, 8, 6, P::Peach); }},
    {"back",  // an arrow to the left
     [](Image& i) {
       // Each column starts one pixel higher and is two longer, so the head stays centred on row
       // 8: from one pixel at x = 3 to rows 4 to 12 at x = 7. The shaft, rows 7 to 9, shares that
       // centre.
       for (int k = 0; k < 5; ++k)
         vline(i, 3 + k, 8 - k, 2 * k + 1, P::White);
       rect(i, 8, 7, 6, 3, P::White);
     }},
    {"lock",
     [](Image& i) {
       // The body comes after the ring and covers its lower part, which leaves only the shackle's
       // arch.
       ellipse_outline(i, 4, 1, 8, 9, P::LightGrey), rect(i, 3, 7, 10, 8, P::Gold),
           px(i, 8, 10, P::Black);
     }},
    {"link_photo",  // a camera
     [](Image& i) {
       // The smaller navy disc goes over the white one, leaving a one-pixel white ring as the lens
       // rim.
       rect(i, 1, 4, 14, 10, P::Magenta), ellipse(i, 5, 6, 6, 6, P::White),
           ellipse(i, 6, 7, 4, 4, P::Navy);
       rect(i, 10, 2, 3, 2, P::Magenta);
     }},
    {"link_store",  // a shopping bag
     [](Image& i) {
       rect(i, 2, 5, 12, 10, P::Navy), ellipse_outline(i, 5, 1, 6, 8, P::LightGrey);
     }},
    {"link_shortvideo",  // a musical clip
     [](Image& i) {
       rect(i, 3, 1, 10, 14, P::Black), rect(i, 4, 2, 8, 12, P::HotPink),
           vline(i, 8, 4, 7, P::White);
       ellipse(i, 5, 9, 4, 3, P::White);
     }},
    {"link_microblog",  // a speech balloon
     [](Image& i) {
       ellipse(i, 1, 2, 14, 10, P::Blue), px(i, 4, 12, P::Blue), px(i, 3, 13, P::Blue);
     }},
    {"link_video",  // a play button
     [](Image& i) {
       rect(i, 1, 3, 14, 10, P::Red);
       // The columns shrink by a pixel at both ends, with lengths 6, 4, 2 and 0, into a triangle
       // pointing right.
       for (int k = 0; k < 4; ++k)
         vline(i, 6 + k, 5 + k, 6 - 2 * k, P::White);
     }},
};

Image icon(const Icon& kind) {
  Image i(16, 16);
  kind.draw(i);
  // Shading comes before the outline, so it works on the drawn shape alone and not on the rim.
  shade_top_left(i);
  outline(i, 4);
  return i;
}

}  // namespace

namespace detail {

void add_icons(Catalog& c) {
  // The lambda captures k by reference, which stays valid after the loop because k refers to an
  // element of the static kIcons. With a table local to this function, the reference would dangle.
  for (const Icon& k : kIcons)
    c.add(std::string("UI/icon_") + k.name + ".png", [&k] { return icon(k); });
}

}  // namespace detail
}  // namespace art
