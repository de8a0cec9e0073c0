#include "art/draw.h"
#include "art/racer.h"
#include "art/racers/frames.h"

namespace art {

// The everyday look waving on the home's colour: portraits show who the character is, so
// they never take a season's costume.
std::optional<eng::Image> make_portrait(int image_number, bool grey) {
  const racers::Character* c = racers::find_character(image_number);
  if (!c) return std::nullopt;
  eng::Image img(32, 32);
  const P bg = c->look.home;
  lit_box(img, 0, 0, 32, 32, darker(bg));
  dither(img, 2, 2, 28, 28, bg, darker(bg), 1);
  rect(img, 2, 22, 28, 8, darker(bg, 2));  // the floor the figure stands on
  const racers::Stance s{.arms = racers::Arms::Wave, .face = racers::Face::Happy};
  eng::Image layer = racers::figure_layer(c->look, racers::View::Front, s);
  shade_top_left(layer);
  outline(layer);
  img.blit(layer, 4, 6);
  outline_rect(img, 0, 0, 32, 32, P::Black);
  hline(img, 1, 1, 30, lighter(bg));
  vline(img, 1, 1, 30, lighter(bg));
  if (grey) to_grey(img);
  return img;
}

}  // namespace art
