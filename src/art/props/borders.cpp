#include <string>

#include "art/draw.h"
#include "art/props/prop_art.h"

// The low borders that line the route outdoors: kerb stones and picket fences, each in a piece
// that runs across (left to right) and one that runs down a side.
namespace art::props {
namespace {

using eng::Image;

Image kerb(bool side) {
  return object(
      16, 16,
      [&](Image& l) {
        for (int k = 0; k < 2; ++k) {
          const P stone = k ? P::Grey : P::LightGrey;
          if (side)
            rect(l, 5, 1 + k * 8, 6, 7, stone);
          else
            rect(l, 1 + k * 8, 5, 7, 6, stone);
        }
      },
      side ? 0 : 2);
}

Image fence(bool side) {
  return object(
      16, 16,
      [&](Image& l) {
        if (side) {
          vline(l, 7, 0, 16, P::Brown);  // rail
          vline(l, 8, 0, 16, P::Brown);
          for (int y : {1, 9})
            rect(l, 6, y, 4, 6, P::Cream);
        } else {
          hline(l, 0, 7, 16, P::Brown);
          hline(l, 0, 11, 16, P::Brown);
          for (int x : {1, 6, 11}) {
            rect(l, x, 4, 4, 10, P::Cream);
            px(l, x + 1, 3, P::Cream), px(l, x + 2, 3, P::Cream);
          }
        }
      },
      side ? 0 : 3);
}

}  // namespace

void add_borders(detail::Catalog& c) {
  const std::string d = "Level/Props/";
  c.add(d + "Kerb.png", [] { return kerb(false); });
  c.add(d + "Kerb_side.png", [] { return kerb(true); });
  c.add(d + "Fence.png", [] { return fence(false); });
  c.add(d + "Fence_side.png", [] { return fence(true); });
}

}  // namespace art::props
