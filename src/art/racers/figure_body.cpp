/*
 * Works out where a racer's torso and head sit and paints the cape, legs, torso and arms there.
 * The geometry is computed once, when the figure is constructed, from build, view and stance, and
 * the drawing methods place their parts relative to it. Later parts paint over earlier ones, so
 * the order of calls in draw() matters. In the side view the figure faces left, so lower columns
 * are nearer its front.
 */
#include "art/draw.h"
#include "art/racers/figure.h"

namespace art::racers {

Geo geometry(const Look& l, View v, const Stance& s) {
  // The starting box has the torso on columns 8 to 15 and rows 12 to 17, with the head box at
  // column 7.
  Geo g{7, 3, 8, 15, 12, 17, l.build == Build::Round};
  if (v == View::Side) {
    g.tx0 = 9;
    g.tx1 = 14;
  }
  switch (l.build) {
    case Build::Slim:
      g.tx0 += 1;
      // From the side, a slim figure loses only its front column and keeps the line of its back.
      if (v != View::Side) g.tx1 -= 1;
      break;
    case Build::Broad:
      g.tx0 -= 1;
      g.tx1 += 1;
      break;
    case Build::Tall:
      // Only the top row moves, so the torso grows by a row and lifts the head while the legs keep
      // their length.
      g.ty0 -= 1;
      break;
    case Build::Short:
      g.ty0 += 1;
      break;
    default:
      break;
  }
  if (s.sitting) {
    g.ty0 += 1;
    g.ty1 = 17;
  }
  // Both torso edges shift together. A tall figure jumping by 2 gets rows 9 to 15 instead of 11 to
  // 17.
  g.ty0 += s.bob - s.lift;
  g.ty1 += s.bob - s.lift;
  // The head box is nine rows high, so this rests it directly on the shoulders and it follows
  // every change above.
  g.hy = g.ty0 - 9;
  return g;
}

void Figure::draw() {
  hair_behind();
  if (l_.extras & kCape) cape();
  // Legs come before the torso because skirts and robes are painted with the torso and must cover
  // the tops of the legs.
  legs();
  torso();
  arms();
  head();
  hair_front();
  hat();
  face_extras();
  torso_extras();
}

void Figure::skin_px(int x, int y) {
  if (!invisible()) px(img_, x, y, skin());
}

void Figure::skin_rect(int x, int y, int w, int h) {
  if (!invisible()) rect(img_, x, y, w, h, skin());
}

void Figure::cape() {
  const P c = l_.accent;
  if (v_ == View::Front) {
    // The torso later covers the middle, leaving two columns of cape on each side; the darker
    // shade reads as its inside.
    rect(img_, g_.tx0 - 2, g_.ty0, g_.tx1 - g_.tx0 + 5, 8, darker(c));
  } else if (v_ == View::Side) {
    rect(img_, g_.tx1 - 1, g_.ty0, 4, 8, c);
    px(img_, g_.tx1 + 3, g_.ty0 + 7, c);
  } else {
    rect(img_, g_.tx0 - 2, g_.ty0, g_.tx1 - g_.tx0 + 5, 9, c);
  }
}

// --- Legs ---------------------------------------------------------------------------------

void Figure::legs() {
  // The feet follow the lift but not the bob. With a bob of 1 the legs shrink from three rows to
  // two and the shoes stay on the ground.
  const int foot = 21 - s_.lift;
  // Under a dress or robe only bare legs show.
  const P trousers = (l_.extras & (kDress | kRobe)) ? skin() : l_.bottom;
  if (s_.sitting) return sitting_legs(foot, trousers);
  const int top = g_.ty1 + 1;
  if (v_ == View::Side) return side_legs(top, foot, trousers);
  // Front and back: two legs; a walking leg lifts by one pixel.
  const P shoes = l_.shoes;
  // Phase 0 raises the left foot and phase 2 the right; in phases 1 and 3, and when standing, both
  // are down.
  const int left_up = (s_.step == 0) ? 1 : 0, right_up = (s_.step == 2) ? 1 : 0;
  const int lx = 9, rx = 13;
  rect(img_, lx, top, 2, foot - top - left_up, trousers);
  rect(img_, rx, top, 2, foot - top - right_up, trousers);
  // Joins the two legs at the hips; under a skirt or robe the bare legs stay apart.
  if (!(l_.extras & (kDress | kRobe))) rect(img_, 11, top, 2, 1, trousers);
  rect(img_, lx, foot - left_up, 2, 1, shoes);
  rect(img_, rx, foot - right_up, 2, 1, shoes);
}

// Seen from behind, the seat hides the legs.
void Figure::sitting_legs(int foot, P trousers) {
  const P shoes = l_.shoes;
  if (v_ == View::Side) {
    // The thigh takes the clothing colour even under a dress, where the shin below it is bare
    // skin.
    rect(img_, 6, g_.ty1 + 1, 7, 2, l_.bottom);  // thigh, forward
    rect(img_, 6, g_.ty1 + 3, 2, foot - g_.ty1 - 3, trousers);
    rect(img_, 4, foot, 4, 1, shoes);
  } else if (v_ == View::Front) {
    rect(img_, g_.tx0, g_.ty1 + 1, g_.tx1 - g_.tx0 + 1, 1, l_.bottom);  // lap
    rect(img_, 9, g_.ty1 + 2, 2, foot - g_.ty1 - 2, trousers);
    rect(img_, 13, g_.ty1 + 2, 2, foot - g_.ty1 - 2, trousers);
    rect(img_, 9, foot, 2, 1, shoes);
    rect(img_, 13, foot, 2, 1, shoes);
  }
}

void Figure::side_legs(int top, int foot, P trousers) {
  const P shoes = l_.shoes;
  const int st = s_.step;
  // Phases 1 and 3 and standing show the legs together as one.
  if (st != 0 && st != 2) {
    rect(img_, 11, top, 2, foot - top, trousers);
    rect(img_, 9, foot, 4, 1, shoes);
    return;
  }
  // One leg forward, one back; the far leg is a shade darker.
  const P near = trousers, far = darker(trousers);
  // In phase 0 the near leg leads, in phase 2 the far one. The leading leg is drawn last so that
  // it lies on top, and the shoes are shaded to match.
  const P fore = st == 0 ? near : far, aft = st == 0 ? far : near;
  rect(img_, 12, top, 2, 2, aft);
  rect(img_, 13, top + 2, 2, foot - top - 2, aft);
  rect(img_, 13, foot, 3, 1, st == 0 ? darker(shoes) : shoes);
  rect(img_, 10, top, 2, 2, fore);
  rect(img_, 9, top + 2, 2, foot - top - 2, fore);
  rect(img_, 7, foot, 3, 1, st == 0 ? shoes : darker(shoes));
}

// --- Torso --------------------------------------------------------------------------------

void Figure::torso() {
  // The shell replaces the whole torso, so patterns, dresses and necklines are skipped.
  if (l_.extras & kShell) return shell();
  const P top = l_.top;
  const int w = g_.tx1 - g_.tx0 + 1, h = g_.ty1 - g_.ty0 + 1;
  rect(img_, g_.tx0, g_.ty0, w, h, top);
  if (g_.belly) {
    if (v_ == View::Side)
      rect(img_, g_.tx0 - 1, g_.ty0 + 2, 1, h - 2, top);
    else {
      // The bulge begins two rows below the shoulders and ends one row above the hem: rows 14 to
      // 16 on a torso of rows 12 to 17.
      rect(img_, g_.tx0 - 1, g_.ty0 + 2, 1, h - 3, top);
      rect(img_, g_.tx1 + 1, g_.ty0 + 2, 1, h - 3, top);
    }
  }
  torso_patterns(w, h);
  dress_and_robe(w);
  neckline(w);
}

// The shell: a dome behind, a pale belly plate in front.
void Figure::shell() {
  const int w = g_.tx1 - g_.tx0 + 1, h = g_.ty1 - g_.ty0 + 1;
  const P shell = P::DarkGreen;
  if (v_ == View::Back) {
    ellipse(img_, g_.tx0 - 2, g_.ty0 - 1, w + 4, h + 3, shell);
    for (int i = 0; i < 3; ++i)
      outline_rect(img_, g_.tx0 + i * 3, g_.ty0 + 2, 3, 3, P::DeepTeal);
  } else if (v_ == View::Side) {
    ellipse(img_, g_.tx0, g_.ty0 - 1, w + 3, h + 3, shell);
    outline_rect(img_, g_.tx0 + 3, g_.ty0 + 1, 3, 3, P::DeepTeal);
    rect(img_, g_.tx0 - 1, g_.ty0 + 1, 2, h, l_.top);
  } else {
    ellipse(img_, g_.tx0 - 2, g_.ty0 - 1, w + 4, h + 3, shell);
    // The plate is smaller than the dome already drawn, which leaves a green rim around it.
    ellipse(img_, g_.tx0, g_.ty0, w, h + 1, l_.top);
    hline(img_, g_.tx0 + 2, g_.ty0 + 2, w - 4, l_.trim);
    hline(img_, g_.tx0 + 2, g_.ty0 + 4, w - 4, l_.trim);
  }
}

// Stripes, the jumper's zig-zag, a skeleton's ribs and a leaf skirt.
void Figure::torso_patterns(int w, int h) {
  const uint32_t e = l_.extras;
  if (e & kStripes) {
    // Starting two rows down leaves the shoulders plain; rows 12 to 17 get stripes at 14 and 16.
    for (int y = g_.ty0 + 2; y <= g_.ty1; y += 2)
      hline(img_, g_.tx0, y, w, l_.trim);
  }
  if ((e & kZigzag) && v_ != View::Back) {
    for (int x = g_.tx0; x <= g_.tx1; ++x)
      px(img_, x, g_.ty0 + 2 + (x % 2), l_.trim);
  }
  if (e & kBones) {
    // The division rounds down: columns 8 to 15 give 11, so a spine on 11 and 12 is centred.
    const int cx = (g_.tx0 + g_.tx1) / 2;
    if (v_ != View::Side) {
      vline(img_, cx, g_.ty0, h, P::White);
      vline(img_, cx + 1, g_.ty0, h, P::White);
    }
    for (int y = g_.ty0 + 1; y < g_.ty1; y += 2)
      hline(img_, g_.tx0 + 1, y, w - 2, P::White);
  }
  if (e & kLeaves) {
    for (int x = g_.tx0; x <= g_.tx1; x += 2)
      px(img_, x, g_.ty1, P::Green);
    // Painted after any stripes or other pattern, so the shoulders end up bare.
    rect(img_, g_.tx0, g_.ty0, w, 2, skin());
    if (!s_.sitting) rect(img_, g_.tx0 - 1, g_.ty1 + 1, w + 2, 2, l_.bottom);
  }
}

void Figure::dress_and_robe(int w) {
  if (l_.extras & kDress) {
    const int skirt_y = g_.ty1 - 1;
    if (s_.sitting) {
      rect(img_, g_.tx0 - 1, g_.ty1 - 1, w + 2, 3, l_.bottom);
    } else if (v_ == View::Side) {
      rect(img_, g_.tx0 - 1, skirt_y, w + 1, 4, l_.bottom);
    } else {
      rect(img_, g_.tx0 - 1, skirt_y, w + 2, 3, l_.bottom);
      // One wider row flares the hem. On a torso of columns 8 to 15 the skirt spans 7 to 16 and
      // the hem 6 to 17.
      rect(img_, g_.tx0 - 2, skirt_y + 3, w + 4, 1, l_.bottom);
    }
  }
  if (l_.extras & kRobe) {
    const int len = s_.sitting ? 2 : 3;
    const bool side = v_ == View::Side;
    rect(img_, g_.tx0 - (side ? 0 : 1), g_.ty1, w + (side ? 0 : 2), len, l_.top);
    if (v_ == View::Front) {
      const int cx = (g_.tx0 + g_.tx1) / 2;
      // The two lapels start at columns cx - 1 and cx + 2 and meet at cx + 1.
      line(img_, cx - 1, g_.ty0, cx + 1, g_.ty0 + 3, l_.trim);  // lapels
      line(img_, cx + 2, g_.ty0, cx + 1, g_.ty0 + 2, l_.trim);
    }
    hline(img_, g_.tx0, g_.ty0 + 4, w, l_.trim);  // belt
  }
}

void Figure::neckline(int w) {
  if ((l_.extras & kHoodie) && v_ != View::Front) {
    // The hood lies on the shoulders.
    if (v_ == View::Back)
      rect(img_, g_.tx0 + 1, g_.ty0, w - 2, 2, l_.trim);
    else
      rect(img_, g_.tx1 - 2, g_.ty0, 3, 2, l_.trim);
  }
  // Bones, robe and leaves draw their own chest, which a collar would spoil.
  if (v_ == View::Front && !(l_.extras & (kBones | kRobe | kLeaves))) {
    const int cx = (g_.tx0 + g_.tx1) / 2;
    hline(img_, cx, g_.ty0, 2, l_.trim);  // collar or neckline
    if (l_.extras & kHoodie) {
      px(img_, cx, g_.ty0 + 2, l_.trim);
      px(img_, cx + 1, g_.ty0 + 2, l_.trim);
      hline(img_, g_.tx0 + 1, g_.ty0 + 4, w - 2, darker(l_.top));  // pocket
    }
  }
}

// --- Arms ---------------------------------------------------------------------------------

Figure::Arm Figure::arm() const {
  // On a shell wearer the top colour belongs to the belly plate, so the arms take the skin colour.
  const P sleeve = (l_.extras & kShell) ? skin() : l_.top;
  const int out = g_.belly ? 1 : 0;  // a round belly pushes the arms out
  // A torso of columns 8 to 15 has arms at 7 and 16, or at 6 and 17 with a round belly.
  return {sleeve, g_.ty0, g_.tx0 - 1 - out, g_.tx1 + 1 + out};
}

void Figure::arm_down(const Arm& a, int x, int drop) {
  rect(img_, x, a.y0 + drop, 1, 4, a.sleeve);
  skin_px(x, a.y0 + 4 + drop);
}

// Shoulder, upper arm out, forearm up.
void Figure::arm_up(const Arm& a, int x, int dir) {
  px(img_, x, a.y0, a.sleeve);
  // A dir of -1 or 1 leans the arm outwards; 0 keeps it straight above the shoulder.
  px(img_, x + dir, a.y0 - 1, a.sleeve);
  px(img_, x + dir, a.y0 - 2, a.sleeve);
  px(img_, x + dir, a.y0 - 3, a.sleeve);
  skin_px(x + dir, a.y0 - 4);
}

// The same block on both arms, mirrored: `dx` moves it inwards on each side.
void Figure::arm_pair(const Arm& a, int dx, int dy, int w, int h, bool bare) {
  if (bare) {
    // Going through skin_rect lets bare hands vanish on the invisible racer while the sleeves
    // remain.
    skin_rect(a.left + dx, a.y0 + dy, w, h);
    skin_rect(a.right - dx, a.y0 + dy, w, h);
  } else {
    rect(img_, a.left + dx, a.y0 + dy, w, h, a.sleeve);
    rect(img_, a.right - dx, a.y0 + dy, w, h, a.sleeve);
  }
}

void Figure::arms() {
  if (v_ == View::Side) return side_arm();
  const Arm a = arm();
  const int y0 = a.y0, la = a.left, ra = a.right;
  switch (s_.arms) {
    case Arms::Down: {
      // The arm opposite the raised leg swings up by a row: the right arm in phase 0, the left in
      // phase 2.
      const int lswing = s_.step == 2 ? -1 : 0, rswing = s_.step == 0 ? -1 : 0;
      arm_down(a, la, 1 + lswing);
      arm_down(a, ra, 1 + rswing);
      // The sleeve starts a row below the shoulder, so this pixel closes the gap and moves with
      // the swing.
      px(img_, la, y0 + lswing, a.sleeve);
      px(img_, ra, y0 + rswing, a.sleeve);
      break;
    }
    case Arms::Reach:
      if (v_ == View::Front) {
        arm_pair(a, 0, 0, 1, 3, false);
        // The forearms cross a torso of the same colour and need the darker shade to stand out.
        hline(img_, la + 1, y0 + 3, 2, darker(a.sleeve));
        hline(img_, ra - 2, y0 + 3, 2, darker(a.sleeve));
        arm_pair(a, 3, 3, 1, 1, true);
      } else {
        arm_up(a, la, 0);
        arm_up(a, ra, 0);
      }
      break;
    case Arms::Up:
      arm_up(a, la, -1);
      arm_up(a, ra, 1);
      break;
    case Arms::Wave:
      arm_down(a, la, 1);
      arm_up(a, ra, 1);
      // A second skin pixel beside the hand makes it look open.
      skin_px(ra + 2, y0 - 4);
      break;
    case Arms::Head:  // hands clasped to the head
      arm_pair(a, 0, 0, 1, 2, false);
      arm_pair(a, -1, -1, 1, 1, false);
      arm_pair(a, -1, -3, 1, 2, true);
      break;
    case Arms::Rest:  // hands on the armrests
      arm_pair(a, 0, 0, 1, 3, false);
      skin_px(la - 1, y0 + 3);
      skin_px(ra + 1, y0 + 3);
      arm_pair(a, -1, 2, 1, 1, false);
      break;
    case Arms::Lap:
      arm_pair(a, 0, 0, 1, 4, false);
      skin_px(la + 1, y0 + 4);
      skin_px(ra - 1, y0 + 4);
      break;
  }
}

// Seen from the side only the near arm shows.
void Figure::side_arm() {
  const P sleeve = (l_.extras & kShell) ? skin() : l_.top;
  const int y0 = g_.ty0;
  // The near arm hangs just behind the middle of the torso: columns 9 to 14 give 12.
  const int ax = (g_.tx0 + g_.tx1) / 2 + 1;
  switch (s_.arms) {
    case Arms::Reach:
      hline(img_, ax - 5, y0 + 2, 6, sleeve);
      skin_px(ax - 6, y0 + 2);
      break;
    case Arms::Up:
    case Arms::Wave:
    case Arms::Head:
      vline(img_, ax, y0 - 3, 4, sleeve);
      skin_px(ax, y0 - 4);
      break;
    case Arms::Rest:
    case Arms::Lap:
      rect(img_, ax - 1, y0 + 1, 2, 2, darker(sleeve));
      hline(img_, ax - 3, y0 + 3, 3, darker(sleeve));
      skin_px(ax - 4, y0 + 3);
      break;
    case Arms::Down: {
      // The hand moves by the full swing and the elbow by half: in phase 0 they go two pixels and
      // one pixel forward.
      const int swing = s_.step == 0 ? -2 : s_.step == 2 ? 2 : 0;
      rect(img_, ax, y0 + 1, 2, 3, darker(sleeve));
      rect(img_, ax + swing / 2, y0 + 4, 2, 1, darker(sleeve));
      skin_rect(ax + swing, y0 + 5, 2, 1);
    }
  }
}

}  // namespace art::racers
