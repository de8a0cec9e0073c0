#pragma once

#include <cstdint>

#include "art/racers/look.h"
#include "engine/render/image.h"

// Draws one racer's body, clothes and headwear into a 24 x 24 layer, flat: the frame code
// lights and outlines the layer afterwards, so every part here is a plain palette colour.
namespace art::racers {

enum class View : uint8_t { Front, Side, Back };
enum class Arms : uint8_t { Down, Reach, Up, Wave, Head, Rest, Lap };
enum class Face : uint8_t { Normal, Happy, Sad, Scared, Tired };

struct Stance {
  int lift = 0;   // whole figure up (jumps)
  int bob = 0;    // upper body down (+) or up (-)
  int step = -1;  // walk phase 0-3, -1 standing
  Arms arms = Arms::Down;
  Face face = Face::Normal;
  bool sitting = false;
};

// Where the parts of a figure go in its 24 x 24 frame.
struct Geo {
  int hx, hy;    // head box 10 x 9
  int tx0, tx1;  // torso columns, inclusive
  int ty0, ty1;  // torso rows, inclusive
  bool belly;
};

Geo geometry(const Look& l, View v, const Stance& s);

// How a hair style fills the head box: extra volume around it, how far it comes down the
// sides, the fringe and the hair hanging down the back, in pixels, plus its special shapes.
struct HairShape {
  int volume = 0, side = 2, fringe = 1, back = 0;
  bool spikes = false, bun = false, pigtails = false, bald = false, mohawk = false, curls = false,
       shine = false;
};

// Draws the hat, band or ears of `hat` on a head box at (hx, hy); figure_hats.cpp.
void draw_hat(eng::Image& img, Hat hat, const Look& l, View v, int hx, int hy);

// The parts are drawn back to front: hair that hangs behind, cape, legs, torso, arms, head,
// hair in front, hat, then what sits on the face and the chest.
class Figure {
 public:
  Figure(eng::Image& img, const Look& l, View v, const Stance& s)
      : img_(img), l_(l), v_(v), s_(s), g_(geometry(l, v, s)) {}

  void draw();

 private:
  bool invisible() const { return l_.extras & kInvisible; }
  P skin() const { return l_.skin; }
  // Skin stays undrawn on the invisible racer, so only clothes show.
  void skin_px(int x, int y);
  void skin_rect(int x, int y, int w, int h);

  // figure_body.cpp
  void cape();
  void legs();
  void sitting_legs(int foot, P trousers);
  void side_legs(int top, int foot, P trousers);
  void torso();
  void shell();
  void torso_patterns(int w, int h);
  void dress_and_robe(int w);
  void neckline(int w);
  // Where the arms hang: sleeve colour, shoulder row and the left and right arm columns.
  struct Arm {
    P sleeve;
    int y0, left, right;
  };
  Arm arm() const;
  void arms();
  void arm_down(const Arm& a, int x, int drop);
  void arm_up(const Arm& a, int x, int dir);
  void arm_pair(const Arm& a, int dx, int dy, int w, int h, bool bare);
  void side_arm();

  // figure_head.cpp
  void head();
  void pumpkin_head();
  void ghost_sheet();
  void face();
  void side_face();
  void eyes(int ex0, int ex1, int ey);
  void mouth();

  // figure_hair.cpp
  HairShape hair_shape() const;
  void hair_behind();
  void hair_front();
  void hair_cover(const HairShape& h);
  void bald_fringe();
  void mohawk();

  // figure_wear.cpp
  void hat();
  void face_extras();
  void beard();
  void glasses(int ey);
  void party_glasses(int ey);
  void torso_extras();

  eng::Image& img_;
  const Look& l_;
  View v_;
  Stance s_;
  Geo g_;
};

}  // namespace art::racers
