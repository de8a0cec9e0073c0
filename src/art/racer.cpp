/*
 * Paints small human figures pixel by pixel and packs them into sprite sheets and portraits. A
 * character's Look, possibly changed by a season, goes with a View and a Stance into Figure, which
 * paints one layer of 24 x 24 pixels. The frame functions shade, outline and mirror that layer and
 * stack it with a shadow and chair layers. draw_frame decodes a frame number into such a picture
 * and racer_frame_rect places it on the sheet, so the numbering in racer_frame and draw_frame has
 * to agree. The tables behind all this are constant, so frames can be made singly and in any
 * order.
 */
#include "art/racer.h"

#include <algorithm>

#include "art/draw.h"
#include "art/palette.h"

namespace art {

// Finds the block of frames for a kind, then the offset inside it. The facing is clamped, so a
// block with a single direction gives the same frame for every facing. With 4 directions and 4
// variants, direction 2 and variant 1 give first + 9 when directions are the major order (2 * 4 +
// 1) and first + 6 when variants are (1 * 4 + 2).
int racer_frame(FrameKind kind, Facing facing, int variant) {
  for (const FrameBlock& b : kRacerFrames) {
    if (b.kind != kind) continue;
    const int dir = std::clamp(int(facing), 0, b.directions - 1);
    // This test has to come before the clamp below: a variant outside the wobble block gets the
    // steady Roll frame of that same variant, where clamping would show a different variant. The
    // second call asks for Roll, so the recursion is one level deep.
    if (kind == FrameKind::RollWobble && (variant < 0 || variant >= b.variants))
      return racer_frame(FrameKind::Roll, facing, variant);
    const int v = std::clamp(variant, 0, b.variants - 1);
    // Both orders are decoded in draw_frame: walk frames keep one facing together (facing = i /
    // 4), seated frames keep one chair colour together (facing = i % 4). The flag of a block must
    // match that decoding, or the wrong picture is shown without any error.
    return b.first + (b.direction_major ? dir * b.variants + v : v * b.directions + dir);
  }
  // A kind without a block gives frame 0, which draw_frame paints as a plain standing figure.
  return 0;
}

eng::Rect2 racer_frame_rect(int index) {
  // Clamping keeps the rectangle on the sheet: a negative index gives the first frame, one past
  // the end the last. The remainder is the column and the quotient the row, so with 24 pixel
  // frames column 3 of row 2 starts at (72, 48).
  index = std::clamp(index, 0, kRacerSheetCols * kRacerSheetRows - 1);
  return {double(index % kRacerSheetCols * kRacerFrameSize),
          double(index / kRacerSheetCols * kRacerFrameSize), double(kRacerFrameSize),
          double(kRacerFrameSize)};
}

namespace {

// hair_params() turns a style into measurements for the two hair passes. A style added here
// without a case there is drawn like Short, whose case leaves the defaults alone.
enum class Hair : uint8_t {
  Bald,
  Buzz,
  Short,
  Slick,
  Spiky,
  Long,
  Bob,
  Ponytail,
  Bun,
  Afro,
  Curly,
  Pigtails,
  Mohawk
};
// Pumpkin, Sheet and Bandage are painted by head(), because they replace or wrap the head itself.
// The others, None aside, are painted by hat() on top of the hair.
enum class Hat : uint8_t {
  None,
  Cap,
  CapBack,
  Beanie,
  Santa,
  Bunny,
  Witch,
  Horns,
  Headband,
  Antennae,
  Circlet,
  Headphones,
  CatEars,
  Bolts,
  BoneHair,
  WideHat,
  Pumpkin,
  Sheet,
  Bandage
};
// Read by geometry(), which moves the torso edges by a pixel for each build. Round keeps the torso
// box of Normal and sets the belly flag instead.
enum class Build : uint8_t { Normal, Slim, Broad, Round, Tall, Short };

// Things worn or carried beside hair and hat.
enum Extra : uint32_t {
  // Each flag has a bit of its own in Look::extras. Costumes either edit the set, which keeps a
  // character's other traits, or assign it whole, which drops everything not named.
  kGlasses = 1u << 0,
  kSunglasses = 1u << 1,
  kPartyGlasses = 1u << 2,
  kMonocle = 1u << 3,
  kBeard = 1u << 4,
  kMustache = 1u << 5,
  kTie = 1u << 6,
  kScarf = 1u << 7,
  kNecklace = 1u << 8,
  kCape = 1u << 9,
  kRobe = 1u << 10,
  kDress = 1u << 11,
  kBones = 1u << 12,
  kShell = 1u << 13,
  kBlush = 1u << 14,
  kBigEyes = 1u << 15,
  // Holds back the skin of head, hands and ears. Clothes, hair, eyes and mouth are still painted.
  kInvisible = 1u << 16,
  kLeaves = 1u << 17,
  kStripes = 1u << 18,
  // Bit 21, although listed before bits 19 and 20; the next free bit is 22.
  kZigzag = 1u << 21,
  kBarefoot = 1u << 19,
  kHoodie = 1u << 20,
};

// Several parts share a colour. accent paints the tie, scarf, cape, caps, headband, wide hat and
// the light on the headphones; hair also colours beard and moustache. A costume that changes one
// of these recolours whatever the character still wears in it.
struct Look {
  P skin, hair, top, trim, bottom, shoes, accent;
  Hair hair_style;
  Hat hat;
  Build build;
  uint32_t extras;
  P home;  // backdrop colour of the portrait
};

struct Character {
  int image_number;
  Look look;
  // The Halloween costume, applied on top of the normal look.
  void (*halloween)(Look&);
};

// --- Halloween costumes -------------------------------------------------------------------
void vampire(Look& l) {
  l.top = P::Black;
  l.trim = P::White;
  l.bottom = P::Black;
  l.accent = P::DarkRed;
  l.hair = P::Black;
  l.hair_style = Hair::Slick;
  l.hat = Hat::None;
  l.extras |= kCape;
  // Tie and scarf are painted in accent, which now holds the cape's dark red, and a hoodie would
  // put its hood and pocket on the suit.
  l.extras &= ~(kTie | kScarf | kHoodie);
}
void witch(Look& l) {
  l.top = P::Purple;
  l.trim = P::Green;
  l.bottom = P::Black;
  l.accent = P::Black;
  l.hat = Hat::Witch;
  l.extras |= kDress;
  l.extras &= ~(kTie | kHoodie);
}
void pumpkin(Look& l) {
  l.top = P::Orange;
  l.trim = P::DarkGreen;
  l.bottom = P::Night;
  l.hat = Hat::Pumpkin;
  // The pumpkin replaces the head, but face_extras() still runs after it. Glasses and beard have
  // to be cleared here, or they would be painted onto the pumpkin.
  l.extras &= ~(kGlasses | kSunglasses | kBeard | kMustache | kTie | kHoodie);
}
void ghost_sheet(Look& l) {
  l.top = P::White;
  l.trim = P::LightGrey;
  l.bottom = P::White;
  l.hat = Hat::Sheet;
  // Assigned whole, since face_extras() and torso_extras() run after the sheet is painted and
  // would put glasses or a necklace on top of it.
  l.extras = kDress;
}
void devil(Look& l) {
  l.top = P::Red;
  l.trim = P::DarkRed;
  l.bottom = P::DarkRed;
  l.hat = Hat::Horns;
  l.accent = P::Red;
  l.extras |= kCape;
  l.extras &= ~(kTie | kHoodie);
}
void monster(Look& l) {
  l.skin = P::Green;
  l.top = P::DarkSlate;
  l.trim = P::Night;
  l.bottom = P::Night;
  // The beard takes the hair colour too, so a bearded character's beard turns black along with the
  // new buzz cut.
  l.hair = P::Black;
  l.hair_style = Hair::Buzz;
  l.hat = Hat::Bolts;
  l.extras &= ~(kGlasses | kTie | kHoodie | kBlush);
}
void mummy(Look& l) {
  l.top = P::Cream;
  l.trim = P::Tan;
  l.bottom = P::Cream;
  l.shoes = P::Tan;
  l.hat = Hat::Bandage;
  // The stripes, in the tan trim over cream, are the wrappings on the body; those on the head come
  // from Hat::Bandage.
  l.extras = kStripes;
}
void cat(Look& l) {
  l.top = P::Black;
  l.trim = P::Night;
  l.bottom = P::Black;
  l.hat = Hat::CatEars;
  l.extras |= kBlush;
  l.extras &= ~(kTie | kHoodie);
}
void skeleton(Look& l) {
  l.skin = P::LightGrey;
  l.top = P::Black;
  l.trim = P::White;
  l.bottom = P::Black;
  l.shoes = P::Black;
  l.hair_style = Hair::Bald;
  l.hat = Hat::None;
  // The two flags work together. kBones suppresses the ordinary mouth, and the dark pixels that
  // stand in for it are painted in face() only when kBigEyes is set as well.
  l.extras = kBones | kBigEyes;
}
void zombie(Look& l) {
  l.skin = P::MidGreen;
  l.top = P::Slate;
  l.trim = P::DarkRed;
  l.bottom = P::DeepBrown;
  l.hair_style = Hair::Spiky;
  l.hat = Hat::None;
  l.extras &= ~(kTie | kBlush);
}
void jungle(Look& l) {
  l.top = P::MidGreen;
  l.trim = P::Green;
  l.bottom = P::DarkGreen;
  // Bare feet come from this colour, as legs() paints the shoe pixels in whatever shoes holds. The
  // costume leaves the skin alone, so the two match.
  l.shoes = l.skin;
  l.hat = Hat::BoneHair;
  l.extras = kLeaves | kBarefoot | kNecklace;
}
void invisible(Look& l) {
  l.top = P::Tan;
  l.trim = P::Brown;
  l.bottom = P::DarkBrown;
  l.shoes = P::DeepBrown;
  l.hat = Hat::WideHat;
  l.accent = P::DarkBrown;
  // Assigned whole, so no dress or robe remains that would make legs() paint bare skin. The
  // sunglasses cover the eye pixels, which face() still paints.
  l.extras = kInvisible | kSunglasses | kScarf;
}
// season_look() calls the costume pointer without a null check, so each cast entry needs a
// function. This one stands in for images 16 and 18, which has_season_look() keeps out of
// Halloween anyway.
void same(Look&) {}

// --- The cast, by image number --------------------------------------------------------------
// Each has one silhouette cue (hair, hat or body) and two clothing colours of their own.
const std::array<Character, 18> kCast{{
    // 1 Marvin: office worker, neat brown hair, blue shirt and red tie.
    {1,
     {P::Peach, P::DarkBrown, P::Blue, P::White, P::Slate, P::Black, P::Red, Hair::Short, Hat::None,
      Build::Normal, kTie, P::Tan},
     vampire},
    // 2 Eddy: backwards cap, green hoodie.
    {2,
     {P::Tan, P::Gold, P::MidGreen, P::Green, P::Navy, P::White, P::Red, Hair::Short, Hat::CapBack,
      Build::Normal, kHoodie, P::Green},
     pumpkin},
    // 3 Lizzy: long red hair, yellow top and violet skirt.
    {3,
     {P::Peach, P::Rust, P::Gold, P::Yellow, P::Purple, P::DarkRed, P::Pink, Hair::Long, Hat::None,
      Build::Slim, kDress | kBlush, P::Pink},
     witch},
    // 4 Betty: grey bun, glasses, pink cardigan.
    {4,
     {P::Peach, P::LightGrey, P::Pink, P::White, P::Magenta, P::DarkBrown, P::White, Hair::Bun,
      Hat::None, Build::Round, kGlasses | kNecklace, P::Cream},
     ghost_sheet},
    // 5 Rozezer: the streamer, headset and dark violet hoodie.
    {5,
     {P::Cream, P::Black, P::Purple, P::Magenta, P::Night, P::White, P::Cyan, Hair::Spiky,
      Hat::Headphones, Build::Slim, kHoodie, P::DarkSlate},
     devil},
    // 7 Jerry: bald and bearded, big white shirt.
    {7,
     {P::SkinMid, P::DarkBrown, P::White, P::LightGrey, P::DarkBrown, P::Black, P::Navy, Hair::Bald,
      Hat::None, Build::Round, kBeard, P::Grey},
     monster},
    // 8 Sarah: long black hair, red dress.
    {8,
     {P::SkinMid, P::Black, P::Red, P::Pink, P::DarkRed, P::Black, P::Gold, Hair::Long, Hat::None,
      Build::Slim, kDress | kNecklace, P::Red},
     witch},
    // 10 Doreen: curly blonde, green blouse, pearls.
    {10,
     {P::Peach, P::Yellow, P::Green, P::Cream, P::DarkGreen, P::Brown, P::White, Hair::Curly,
      Hat::None, Build::Round, kNecklace | kBlush, P::Yellow},
     mummy},
    // 11 (character 12) Angie: pigtails, magenta top, orange trousers.
    {11,
     {P::Tan, P::Brown, P::Magenta, P::Pink, P::Orange, P::DeepBrown, P::Yellow, Hair::Pigtails,
      Hat::None, Build::Short, kBlush, P::Magenta},
     cat},
    // 12 (character 11) Craig: ginger buzz cut, navy suit, sunglasses.
    {12,
     {P::Peach, P::Orange, P::Navy, P::White, P::Night, P::Black, P::Gold, Hair::Buzz, Hat::None,
      Build::Broad, kSunglasses | kTie, P::Navy},
     vampire},
    // 13 Dorian Quibnar: pale, slicked hair, violet suit and monocle.
    {13,
     {P::Cream, P::Night, P::Purple, P::Gold, P::Black, P::Black, P::Gold, Hair::Slick, Hat::None,
      Build::Tall, kMonocle | kCape, P::Purple},
     skeleton},
    // 14 (character 6) Andi: afro, orange shirt.
    {14,
     {P::DarkBrown, P::Black, P::Orange, P::Gold, P::Navy, P::White, P::Cyan, Hair::Afro, Hat::None,
      Build::Normal, 0, P::Orange},
     pumpkin},
    // 15 (character 9) Nathan: tall, beanie, teal sweater.
    {15,
     {P::Tan, P::DarkBrown, P::DeepTeal, P::Cyan, P::Slate, P::Brown, P::Gold, Hair::Short,
      Hat::Beanie, Build::Tall, kStripes, P::Cyan},
     zombie},
    // 16 (character 14) Vorlunk: not from here. Green, big eyes, antennae, silver suit.
    {16,
     {P::Green, P::Green, P::LightGrey, P::Cyan, P::Grey, P::Slate, P::Yellow, Hair::Bald,
      Hat::Antennae, Build::Slim, kBigEyes, P::DeepTeal},
     same},
    // 17 (character 15) Marisol: sorceress, long dark hair with a circlet, violet robe.
    {17,
     {P::SkinMid, P::DeepBrown, P::Magenta, P::Gold, P::Purple, P::DeepBrown, P::Gold, Hair::Long,
      Hat::Circlet, Build::Normal, kDress, P::Magenta},
     jungle},
    // 18 (character 16) the kung fu tortoise: shell, red headband.
    {18,
     {P::MidGreen, P::MidGreen, P::Tan, P::Cream, P::MidGreen, P::MidGreen, P::Red, Hair::Bald,
      Hat::Headband, Build::Round, kShell | kBarefoot, P::DarkGreen},
     same},
    // 19 (character 17) Alex: blue bob, yellow jacket.
    {19,
     {P::Peach, P::Blue, P::Gold, P::White, P::Night, P::Red, P::Red, Hair::Bob, Hat::None,
      Build::Normal, 0, P::Blue},
     devil},
    // 20 (character 18) Flux Dabes: tall white hair, sunglasses, silver jacket.
    {20,
     {P::Tan, P::White, P::LightGrey, P::HotPink, P::Night, P::HotPink, P::HotPink, Hair::Mohawk,
      Hat::None, Build::Tall, kSunglasses, P::HotPink},
     invisible},
}};

// The result points into the constant cast table and stays valid for the whole run. Numbers
// without an entry, such as 6 and 9, give null.
const Character* find_character(int image_number) {
  for (const Character& c : kCast)
    if (c.image_number == image_number) return &c;
  return nullptr;
}

// Works on a copy, so the cast table is never altered and the same character can be dressed for
// each season in turn.
Look season_look(const Character& c, SeasonLook season) {
  Look l = c.look;
  // A character without this season's look silently gets the normal one, so callers that need to
  // know must ask has_season_look() first.
  if (!has_season_look(c.image_number, season)) return l;
  switch (season) {
    case SeasonLook::Normal:
      break;
    case SeasonLook::Halloween:
      c.halloween(l);
      break;
    case SeasonLook::Christmas:
      // A festive jumper and the hat and scarf that go with it.
      l.top = (c.image_number % 2) ? P::Red : P::MidGreen;
      l.trim = P::White;
      // The scarf takes the colour the jumper does not have: odd image numbers wear red with a
      // green scarf, even ones green with a red scarf.
      l.accent = (c.image_number % 2) ? P::MidGreen : P::Red;
      // The mask lists the traits that survive: eyewear, beard, body features and a dress. What is
      // not listed, such as a tie, hoodie, cape or stripes, is dropped so that it does not mix
      // with the jumper's zigzag.
      l.extras = (l.extras & (kGlasses | kSunglasses | kBeard | kShell | kBarefoot | kBigEyes |
                              kBlush | kMonocle | kDress)) |
                 kScarf | kZigzag;
      // Antennae and the headband belong to the character itself and stay; any other hat gives
      // way.
      if (l.hat != Hat::Antennae && l.hat != Hat::Headband) l.hat = Hat::Santa;
      break;
    case SeasonLook::Easter:
      // Four colours shared out by remainder: image 4 gets pink, 5 yellow, 2 green and 7 peach.
      // The array must keep as many entries as the divisor.
      l.top = std::array{P::Pink, P::Yellow, P::Green, P::Peach}[c.image_number % 4];
      l.trim = P::White;
      l.hat = Hat::Bunny;
      l.extras = (l.extras & (kGlasses | kSunglasses | kBeard | kShell | kBarefoot | kBigEyes |
                              kDress | kNecklace)) |
                 kBlush;
      break;
    case SeasonLook::Secret:
      // A fluffy bathrobe, slippers and party glasses.
      l.top = (c.image_number % 2) ? P::White : P::Pink;
      l.trim = (c.image_number % 2) ? P::Pink : P::White;
      // When the figure sits, legs() paints thigh and lap in the bottom colour even under a robe,
      // so it has to equal the robe's own colour.
      l.bottom = l.top;
      l.shoes = P::Pink;
      l.hat = (l.hat == Hat::Headphones || l.hat == Hat::Antennae) ? l.hat : Hat::None;
      // kDress is left out of the mask, otherwise the skirt would be painted along with the robe.
      // Ordinary glasses go as well, as the party glasses sit in the same place.
      l.extras = (l.extras & (kBeard | kShell | kBigEyes)) | kRobe | kPartyGlasses;
      break;
  }
  return l;
}

// --- Drawing a figure ---------------------------------------------------------------------

enum class View : uint8_t { Front, Side, Back };
// The side view has fewer poses than the front: there Up, Wave and Head share one raised arm, and
// Rest and Lap share one bent arm.
enum class Arms : uint8_t { Down, Reach, Up, Wave, Head, Rest, Lap };
enum class Face : uint8_t { Normal, Happy, Sad, Scared, Tired };

// The defaults describe a figure standing still. lift moves feet and body together, while bob
// moves torso and head but leaves the feet where they are, so the legs take up the difference.
struct Stance {
  int lift = 0;   // whole figure up (jumps)
  int bob = 0;    // upper body down (+) or up (-)
  int step = -1;  // walk phase 0-3, -1 standing
  Arms arms = Arms::Down;
  Face face = Face::Normal;
  bool sitting = false;
  bool seat_high = false;  // a chair raises the sitter a little
};

// Where the parts of a figure go in its 24 x 24 frame.
struct Geo {
  // hx keeps its starting value of 7 in every pose; hy follows the top of the torso.
  int hx, hy;    // head box 10 x 9
  int tx0, tx1;  // torso columns, inclusive
  int ty0, ty1;  // torso rows, inclusive
  bool belly;
};

// Starts from a normal standing figure, torso columns 8 to 15 and rows 12 to 17, and applies view,
// build and stance in that order. A tall figure jumping with lift 2 gets ty0 = 12 - 1 - 2 = 9, ty1
// = 15 and hy = 0. The parts are all placed from these numbers, so a change here moves clothes,
// hair and hats with the body.
Geo geometry(const Look& l, View v, const Stance& s) {
  Geo g{7, 3, 8, 15, 12, 17, l.build == Build::Round};
  if (v == View::Side) {
    g.tx0 = 9;
    g.tx1 = 14;
  }
  switch (l.build) {
    case Build::Slim:
      g.tx0 += 1;
      // The side torso is already two columns narrower, so a slim build loses a column only at the
      // front there.
      if (v != View::Side) g.tx1 -= 1;
      break;
    case Build::Broad:
      g.tx0 -= 1;
      g.tx1 += 1;
      break;
    case Build::Tall:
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
  g.ty0 += s.bob - s.lift;
  g.ty1 += s.bob - s.lift;
  // The head is nine rows high and rests directly on the torso, so it is placed last, once build,
  // sitting, bob and lift have settled ty0.
  g.hy = g.ty0 - 9;
  return g;
}

// Paints one figure into an image, back to front, with later parts covering earlier ones. The side
// view always faces left; frames facing right are mirrored afterwards by the caller. That is why
// everything in front of the body lies at smaller x in the side branches.
class Figure {
 public:
  Figure(eng::Image& img, const Look& l, View v, const Stance& s)
      : img_(img), l_(l), v_(v), s_(s), g_(geometry(l, v, s)) {}

  // The order is what hides things. Hair behind and cape come before the body so that it covers
  // them; front hair needs the finished head under it, hats go over hair, and glasses, beard, tie
  // and scarf go over everything.
  void draw() {
    hair_behind();
    if (l_.extras & kCape) cape();
    legs();
    torso();
    arms();
    head();
    hair_front();
    hat();
    face_extras();
    torso_extras();
  }
  const Geo& geo() const { return g_; }

 private:
  bool invisible() const { return l_.extras & kInvisible; }
  P skin() const { return l_.skin; }
  // Hands and ears are painted through here so that an invisible character loses them without a
  // test at each place.
  void skin_px(int x, int y) {
    if (!invisible()) px(img_, x, y, skin());
  }
  void skin_rect(int x, int y, int w, int h) {
    if (!invisible()) rect(img_, x, y, w, h, skin());
  }

  // Runs before torso(), so from the front only two columns on each side of the body remain in
  // view, in a darker shade. In the side view the cape hangs at the right, behind a figure that
  // faces left, with one extra pixel flaring out at the bottom.
  void cape() {
    const P c = l_.accent;
    if (v_ == View::Front) {
      rect(img_, g_.tx0 - 2, g_.ty0, g_.tx1 - g_.tx0 + 5, 8, darker(c));
    } else if (v_ == View::Side) {
      rect(img_, g_.tx1 - 1, g_.ty0, 4, 8, c);
      px(img_, g_.tx1 + 3, g_.ty0 + 7, c);
    } else {
      rect(img_, g_.tx0 - 2, g_.ty0, g_.tx1 - g_.tx0 + 5, 9, c);
    }
  }

  // The shoes stay on row 21 unless the figure is lifted, and the legs fill whatever lies between
  // them and the torso. Standing, they start at row 18 and are 3 rows long; with bob 1 they start
  // at 19 and shrink to 2.
  void legs() {
    const int lift = s_.lift;
    const int foot = 21 - lift;
    // Dress and robe leave the lower legs bare. torso() runs later and lays the skirt or robe over
    // their upper part.
    const P trousers = (l_.extras & (kDress | kRobe)) ? skin() : l_.bottom;
    const P shoes = l_.shoes;
    if (s_.sitting) {
      if (v_ == View::Side) {
        rect(img_, 6, g_.ty1 + 1, 7, 2, l_.bottom);  // thigh, forward
        // The shin takes what is left above the shoe: 21 - 17 - 3 = 1 row when still. On the
        // wobble frame the torso is one lower and this reaches 0.
        rect(img_, 6, g_.ty1 + 3, 2, foot - g_.ty1 - 3, trousers);
        rect(img_, 4, foot, 4, 1, shoes);
      } else if (v_ == View::Front) {
        rect(img_, g_.tx0, g_.ty1 + 1, g_.tx1 - g_.tx0 + 1, 1, l_.bottom);  // lap
        rect(img_, 9, g_.ty1 + 2, 2, foot - g_.ty1 - 2, trousers);
        rect(img_, 13, g_.ty1 + 2, 2, foot - g_.ty1 - 2, trousers);
        rect(img_, 9, foot, 2, 1, shoes);
        rect(img_, 13, foot, 2, 1, shoes);
      }
      // From behind, a sitter gets no legs at all.
      return;
    }
    const int top = g_.ty1 + 1;
    if (v_ == View::Side) {
      const int st = s_.step;
      // Phases 0 and 2 are the strides, with the near and far leg changing places. Phases 1 and 3
      // are the moment the legs pass each other and are drawn as one leg, as is standing (-1).
      if (st == 0 || st == 2) {
        // One leg forward, one back; the far leg is a shade darker.
        const P near = trousers, far = darker(trousers);
        const P fore = st == 0 ? near : far, aft = st == 0 ? far : near;
        // The back leg goes first, so the front leg covers it where they meet at the hip. Each leg
        // has an upper half and a lower half one pixel further out, which gives the bend.
        rect(img_, 12, top, 2, 2, aft);
        rect(img_, 13, top + 2, 2, foot - top - 2, aft);
        rect(img_, 13, foot, 3, 1, st == 0 ? darker(shoes) : shoes);
        rect(img_, 10, top, 2, 2, fore);
        rect(img_, 9, top + 2, 2, foot - top - 2, fore);
        rect(img_, 7, foot, 3, 1, st == 0 ? shoes : darker(shoes));
      } else {
        rect(img_, 11, top, 2, foot - top, trousers);
        rect(img_, 9, foot, 4, 1, shoes);
      }
      return;
    }
    // Front and back: two legs; a walking leg lifts by one pixel.
    const int left_up = (s_.step == 0) ? 1 : 0, right_up = (s_.step == 2) ? 1 : 0;
    const int lx = 9, rx = 13;
    // A lifted leg is one row shorter and its shoe one row higher, so the two still touch. Phase 0
    // lifts the left column and phase 2 the right; in phases 1 and 3 both feet are down.
    rect(img_, lx, top, 2, foot - top - left_up, trousers);
    rect(img_, rx, top, 2, foot - top - right_up, trousers);
    // Closes the gap in columns 11 and 12 between the legs to form the seat of the trousers. Bare
    // legs under a dress or robe stay apart.
    if (!(l_.extras & (kDress | kRobe))) rect(img_, 11, top, 2, 1, trousers);
    rect(img_, lx, foot - left_up, 2, 1, shoes);
    rect(img_, rx, foot - right_up, 2, 1, shoes);
  }

  // Paints the plain top first and then each extra over it, so a later block wins where they
  // overlap. The skirt and robe reach below ty1 and cover legs painted earlier.
  void torso() {
    const P top = l_.top;
    const int w = g_.tx1 - g_.tx0 + 1, h = g_.ty1 - g_.ty0 + 1;
    if (l_.extras & kShell) {
      // The shell: a dome behind, a pale belly plate in front.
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
        ellipse(img_, g_.tx0, g_.ty0, w, h + 1, l_.top);
        hline(img_, g_.tx0 + 2, g_.ty0 + 2, w - 4, l_.trim);
        hline(img_, g_.tx0 + 2, g_.ty0 + 4, w - 4, l_.trim);
      }
      // A shell replaces all clothing on the body. Flags such as kZigzag therefore have no effect
      // on the tortoise, while a scarf still shows, as torso_extras() paints it.
      return;
    }
    rect(img_, g_.tx0, g_.ty0, w, h, top);
    // The belly adds one column in front in the side view, or one on each side otherwise. It
    // starts two rows below the shoulders, and arms() moves the arms outward to make room for it.
    if (g_.belly) {
      if (v_ == View::Side)
        rect(img_, g_.tx0 - 1, g_.ty0 + 2, 1, h - 2, top);
      else {
        rect(img_, g_.tx0 - 1, g_.ty0 + 2, 1, h - 3, top);
        rect(img_, g_.tx1 + 1, g_.ty0 + 2, 1, h - 3, top);
      }
    }
    if (l_.extras & kStripes) {
      for (int y = g_.ty0 + 2; y <= g_.ty1; y += 2)
        hline(img_, g_.tx0, y, w, l_.trim);
    }
    // Odd columns sit one row lower than even ones, which makes the zigzag.
    if ((l_.extras & kZigzag) && v_ != View::Back) {
      for (int x = g_.tx0; x <= g_.tx1; ++x)
        px(img_, x, g_.ty0 + 2 + (x % 2), l_.trim);
    }
    if (l_.extras & kBones) {
      // The torso has an even number of columns from the front, so its middle is a pair: for 8 to
      // 15 this rounds down to 11, and cx and cx + 1 are painted together. The tie, collar and
      // necklace use the same pair.
      const int cx = (g_.tx0 + g_.tx1) / 2;
      if (v_ != View::Side)
        vline(img_, cx, g_.ty0, h, P::White), vline(img_, cx + 1, g_.ty0, h, P::White);
      for (int y = g_.ty0 + 1; y < g_.ty1; y += 2)
        hline(img_, g_.tx0 + 1, y, w - 2, P::White);
    }
    if (l_.extras & kLeaves) {
      for (int x = g_.tx0; x <= g_.tx1; x += 2)
        px(img_, x, g_.ty1, P::Green);
      // Painted after the top colour, this bares the shoulders. The neckline further down is
      // skipped for leaves, or it would be drawn across the skin.
      rect(img_, g_.tx0, g_.ty0, w, 2, skin());
      if (!s_.sitting) rect(img_, g_.tx0 - 1, g_.ty1 + 1, w + 2, 2, l_.bottom);
    }
    if (l_.extras & kDress) {
      // The skirt starts inside the torso so that no seam shows. Standing, seen from the front
      // with ty1 = 17, it fills rows 16 to 18 and a wider hem on row 19, which leaves one row of
      // bare leg above the shoes.
      const int skirt_y = g_.ty1 - 1;
      if (s_.sitting) {
        rect(img_, g_.tx0 - 1, g_.ty1 - 1, w + 2, 3, l_.bottom);
      } else if (v_ == View::Side) {
        rect(img_, g_.tx0 - 1, skirt_y, w + 1, 4, l_.bottom);
      } else {
        rect(img_, g_.tx0 - 1, skirt_y, w + 2, 3, l_.bottom);
        rect(img_, g_.tx0 - 2, skirt_y + 3, w + 4, 1, l_.bottom);
      }
    }
    if (l_.extras & kRobe) {
      // Sitting, the robe is a row shorter, so more of the lower legs shows.
      const int len = s_.sitting ? 2 : 3;
      rect(img_, g_.tx0 - (v_ == View::Side ? 0 : 1), g_.ty1, w + (v_ == View::Side ? 0 : 2), len,
           top);
      if (v_ == View::Front) {
        const int cx = (g_.tx0 + g_.tx1) / 2;
        line(img_, cx - 1, g_.ty0, cx + 1, g_.ty0 + 3, l_.trim);
        line(img_, cx + 2, g_.ty0, cx + 1, g_.ty0 + 2, l_.trim);
        hline(img_, g_.tx0, g_.ty0 + 4, w, l_.trim);  // belt
      } else {
        hline(img_, g_.tx0, g_.ty0 + 4, w, l_.trim);
      }
    }
    if ((l_.extras & kHoodie) && v_ != View::Front) {
      // The hood lies on the shoulders.
      if (v_ == View::Back)
        rect(img_, g_.tx0 + 1, g_.ty0, w - 2, 2, l_.trim);
      else
        rect(img_, g_.tx1 - 2, g_.ty0, 3, 2, l_.trim);
    }
    // Bones, robe and leaves have already painted their own chest, and a neckline would cut across
    // it.
    if (v_ == View::Front && !(l_.extras & (kBones | kRobe | kLeaves))) {
      const int cx = (g_.tx0 + g_.tx1) / 2;
      hline(img_, cx, g_.ty0, 2, l_.trim);  // collar or neckline
      if (l_.extras & kHoodie) {
        px(img_, cx, g_.ty0 + 2, l_.trim);
        px(img_, cx + 1, g_.ty0 + 2, l_.trim);
        hline(img_, g_.tx0 + 1, g_.ty0 + 4, w - 2, darker(top));  // pocket
      }
    }
  }

  // Works from the shoulder row y0, so the arms follow bob and lift without extra code. The side
  // view has its own poses and returns early; the front and back share the second switch.
  void arms() {
    const P sleeve = (l_.extras & kShell) ? skin() : l_.top;
    const int y0 = g_.ty0;
    // One column outside the torso, or two for a round figure, so that the arms do not cover the
    // belly.
    const int la = g_.tx0 - 1 - (g_.belly ? 1 : 0), ra = g_.tx1 + 1 + (g_.belly ? 1 : 0);
    auto arm_down = [&](int x, int drop) {
      rect(img_, x, y0 + drop, 1, 4, sleeve);
      skin_px(x, y0 + 4 + drop);
    };
    // With dir -1 or 1 the forearm stands one column away from the shoulder. With dir 0 it rises
    // straight up, which is how an arm stretched forward looks from behind.
    auto arm_up = [&](int x, int dir) {
      // Shoulder, upper arm out, forearm up.
      px(img_, x, y0, sleeve);
      px(img_, x + dir, y0 - 1, sleeve);
      px(img_, x + dir, y0 - 2, sleeve);
      px(img_, x + dir, y0 - 3, sleeve);
      skin_px(x + dir, y0 - 4);
    };
    if (v_ == View::Side) {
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
          // The sleeve has the colour of the top, so where the arm lies across the torso it is
          // painted a shade darker to stay visible.
          rect(img_, ax - 1, y0 + 1, 2, 2, darker(sleeve));
          hline(img_, ax - 3, y0 + 3, 3, darker(sleeve));
          skin_px(ax - 4, y0 + 3);
          break;
        default: {
          // The forearm moves half as far as the hand: in phase 0 the elbow part goes 1 pixel
          // forward and the hand 2, which makes the arm slant.
          const int swing = s_.step == 0 ? -2 : s_.step == 2 ? 2 : 0;
          rect(img_, ax, y0 + 1, 2, 3, darker(sleeve));
          rect(img_, ax + swing / 2, y0 + 4, 2, 1, darker(sleeve));
          if (!invisible()) rect(img_, ax + swing, y0 + 5, 2, 1, skin());
        }
      }
      return;
    }
    switch (s_.arms) {
      case Arms::Down: {
        // Arms move against the legs. In phase 0 legs() lifts the left foot and the right arm
        // rises here; in phase 2 it is the other way round.
        const int lswing = s_.step == 2 ? -1 : 0, rswing = s_.step == 0 ? -1 : 0;
        arm_down(la, 1 + lswing);
        arm_down(ra, 1 + rswing);
        // arm_down starts one row below the shoulder; this pixel joins the arm to it and moves
        // with the swing, so no gap opens.
        px(img_, la, y0 + lswing + 1 - 1, sleeve);
        px(img_, ra, y0 + rswing + 1 - 1, sleeve);
        break;
      }
      case Arms::Reach:
        if (v_ == View::Front) {
          rect(img_, la, y0, 1, 3, sleeve);
          rect(img_, ra, y0, 1, 3, sleeve);
          hline(img_, la + 1, y0 + 3, 2, darker(sleeve));
          hline(img_, ra - 2, y0 + 3, 2, darker(sleeve));
          skin_rect(la + 3, y0 + 3, 1, 1);
          skin_rect(ra - 3, y0 + 3, 1, 1);
        } else {
          arm_up(la, 0);
          arm_up(ra, 0);
        }
        break;
      case Arms::Up:
        arm_up(la, -1);
        arm_up(ra, 1);
        break;
      case Arms::Wave:
        arm_down(la, 1);
        arm_up(ra, 1);
        skin_px(ra + 2, y0 - 4);
        break;
      case Arms::Head:
        rect(img_, la, y0, 1, 2, sleeve);
        rect(img_, ra, y0, 1, 2, sleeve);
        px(img_, la - 1, y0 - 1, sleeve);
        px(img_, ra + 1, y0 - 1, sleeve);
        skin_rect(la - 1, y0 - 3, 1, 2);
        skin_rect(ra + 1, y0 - 3, 1, 2);
        break;
      case Arms::Rest:
        // Hands on the armrests.
        rect(img_, la, y0, 1, 3, sleeve);
        rect(img_, ra, y0, 1, 3, sleeve);
        skin_px(la - 1, y0 + 3);
        skin_px(ra + 1, y0 + 3);
        px(img_, la - 1, y0 + 2, sleeve);
        px(img_, ra + 1, y0 + 2, sleeve);
        break;
      case Arms::Lap:
        rect(img_, la, y0, 1, 4, sleeve);
        rect(img_, ra, y0, 1, 4, sleeve);
        skin_px(la + 1, y0 + 4);
        skin_px(ra - 1, y0 + 4);
        break;
    }
  }

  // A pumpkin or a sheet takes the place of the whole head and returns before any skin or face is
  // painted. hair_params() has a matching rule that removes the hair, so another head of this kind
  // needs both.
  void head() {
    const int hx = g_.hx, hy = g_.hy;
    if (l_.hat == Hat::Pumpkin) {
      ellipse(img_, hx - 1, hy, 12, 9, P::Orange);
      vline(img_, hx + 3, hy + 1, 7, P::Terracotta);
      vline(img_, hx + 6, hy + 1, 7, P::Terracotta);
      rect(img_, hx + 4, hy - 2, 2, 2, P::MidGreen);
      if (v_ == View::Front) {
        px(img_, hx + 2, hy + 4, P::Gold);
        px(img_, hx + 7, hy + 4, P::Gold);
        hline(img_, hx + 3, hy + 6, 4, P::Gold);
        px(img_, hx + 4, hy + 7, P::Gold);
      } else if (v_ == View::Side) {
        px(img_, hx + 1, hy + 4, P::Gold);
        hline(img_, hx, hy + 6, 3, P::Gold);
      }
      return;
    }
    if (l_.hat == Hat::Sheet) {
      // Ghost costume: one sheet from head to feet.
      ellipse(img_, hx, hy, 10, 10, P::White);
      // Runs from the head down to the row above the feet: with hy = 3 and no lift that is 21 - 3
      // - 5 = 13 rows, 8 to 20. Row 21 then gets every second pixel, for a ragged hem.
      rect(img_, g_.tx0 - 1, hy + 5, g_.tx1 - g_.tx0 + 3, 21 - s_.lift - hy - 5, P::White);
      if (!s_.sitting)
        for (int x = g_.tx0 - 1; x <= g_.tx1 + 1; x += 2)
          px(img_, x, 21 - s_.lift, P::White);
      if (v_ == View::Front) {
        rect(img_, hx + 2, hy + 4, 2, 2, P::Black);
        rect(img_, hx + 6, hy + 4, 2, 2, P::Black);
      } else if (v_ == View::Side) {
        rect(img_, hx + 1, hy + 4, 2, 2, P::Black);
      }
      return;
    }
    if (!invisible()) {
      rect(img_, hx, hy, 10, 9, skin());
      px(img_, hx, hy, eng::Rgba{});
      px(img_, hx + 9, hy, eng::Rgba{});
      // The corners are overwritten to round off the head box. Hair from hair_behind() at these
      // four pixels goes too, so whatever has to show there must be painted later.
      img_.set(hx, hy, {});
      img_.set(hx + 9, hy, {});
      img_.set(hx, hy + 8, {});
      img_.set(hx + 9, hy + 8, {});
      // Ears stick out one pixel on each side. Long hair, a bob and bandages lie over them, so
      // they are left off.
      if (v_ == View::Front && l_.hair_style != Hair::Long && l_.hair_style != Hair::Bob &&
          l_.hat != Hat::Bandage) {
        px(img_, hx - 1, hy + 5, skin());
        px(img_, hx + 10, hy + 5, skin());
      }
      if (v_ == View::Side) px(img_, hx - 1, hy + 5, skin());  // nose
    }
    // Wrapped before the face is painted, so that eyes and mouth stay on top, and before the
    // return for the back view, so that the wrapping shows from behind too.
    if (l_.hat == Hat::Bandage) {
      for (int y = hy; y < hy + 9; y += 2)
        hline(img_, hx, y, 10, P::Tan);
    }
    if (v_ == View::Back) return;
    face();
  }

  void face() {
    const int hx = g_.hx, hy = g_.hy;
    const P eye = P::Black;
    // Two shades below the skin, so the mouth stays readable on any complexion without a colour of
    // its own in Look.
    const P mouth = darker(skin(), 2);
    if (v_ == View::Side) {
      if (l_.extras & kBigEyes)
        rect(img_, hx + 1, hy + 4, 2, 2, eye);
      else if (s_.face == Face::Tired)
        px(img_, hx + 1, hy + 5, eye);
      else
        px(img_, hx + 2, hy + 5, eye);
      if (s_.face == Face::Happy || s_.face == Face::Scared) px(img_, hx, hy + 7, mouth);
      return;
    }
    // The eyes lie two pixels in from each edge of the ten pixel head: columns 9 and 14 when hx is
    // 7. Glasses and monocle in face_extras() are placed around these same columns.
    const int ex0 = hx + 2, ex1 = hx + 7, ey = hy + 5;
    // Big eyes replace the eye part of an expression, but the mouth below still follows the
    // stance.
    if (l_.extras & kBigEyes) {
      rect(img_, ex0 - 1, ey - 1, 2, 2, eye);
      rect(img_, ex1, ey - 1, 2, 2, eye);
      if (l_.extras & kBones) px(img_, hx + 4, hy + 7, eye), px(img_, hx + 5, hy + 7, eye);
    } else {
      switch (s_.face) {
        case Face::Scared:
          vline(img_, ex0, ey - 1, 2, eye);
          vline(img_, ex1, ey - 1, 2, eye);
          break;
        case Face::Tired:
          hline(img_, ex0 - 1, ey, 2, eye);
          hline(img_, ex1, ey, 2, eye);
          break;
        default:
          px(img_, ex0, ey, eye);
          px(img_, ex1, ey, eye);
      }
    }
    if (l_.extras & kBlush) {
      px(img_, ex0 - 1, ey + 1, P::Pink);
      px(img_, ex1 + 1, ey + 1, P::Pink);
    }
    // Only the mouth changes here. The corners lie above the middle for Happy and below it for
    // Sad.
    switch (s_.face) {
      case Face::Happy:
        hline(img_, hx + 4, hy + 7, 2, P::DarkRed);
        px(img_, hx + 3, hy + 6, mouth);
        px(img_, hx + 6, hy + 6, mouth);
        break;
      case Face::Sad:
        hline(img_, hx + 4, hy + 7, 2, mouth);
        px(img_, hx + 3, hy + 8, mouth);
        px(img_, hx + 6, hy + 8, mouth);
        break;
      case Face::Scared:
        rect(img_, hx + 4, hy + 7, 2, 1, P::Black);
        break;
      default:
        // A beard would cover this mouth, so face_extras() paints one on the beard instead. Its
        // block spans rows hy + 6 to hy + 8, which hides the other expressions' mouths as well.
        if (!(l_.extras & (kBeard | kBones))) hline(img_, hx + 4, hy + 7, 2, mouth);
    }
  }

  // volume is how far the hair stands out around the head. side and fringe count rows downward
  // from hy + 2, at the temples and over the forehead, and back is how many rows the hair hangs
  // below the head. The defaults make the Short style.
  struct HairParams {
    int volume = 0, side = 2, fringe = 1, back = 0;
    bool spikes = false, bun = false, pony = false, pigtails = false, bald = false, mohawk = false,
         curls = false, shine = false;
  };
  // Shared by hair_behind() and hair_front(), so the two passes agree on one style. A pumpkin or
  // sheet resets everything to bald, since hair would show around the edge of it.
  HairParams hair_params() const {
    HairParams h;
    switch (l_.hair_style) {
      case Hair::Bald:
        h.bald = true;
        break;
      case Hair::Buzz:
        h.side = 1;
        h.fringe = 0;
        break;
      case Hair::Short:
        break;
      case Hair::Slick:
        h.fringe = 0;
        h.shine = true;
        break;
      case Hair::Spiky:
        h.spikes = true;
        break;
      case Hair::Long:
        h.side = 5;
        h.back = 5;
        break;
      case Hair::Bob:
        h.side = 6;
        h.fringe = 2;
        break;
      case Hair::Ponytail:
        h.pony = true;
        break;
      case Hair::Bun:
        h.fringe = 0;
        h.side = 3;
        h.bun = true;
        break;
      case Hair::Afro:
        h.volume = 2;
        h.side = 4;
        break;
      case Hair::Curly:
        h.volume = 1;
        h.side = 4;
        h.curls = true;
        break;
      case Hair::Pigtails:
        h.side = 3;
        h.pigtails = true;
        break;
      case Hair::Mohawk:
        // Counts as bald too, so the sides stay bare. hair_front() must therefore test mohawk
        // before bald, or the crest would be lost.
        h.mohawk = true;
        h.bald = true;
        break;
    }
    // Hats that cover the top hide volume that would poke through them.
    if (l_.hat == Hat::Pumpkin || l_.hat == Hat::Sheet) h = HairParams{.bald = true};
    return h;
  }

  // Paints the parts that body and head partly cover afterwards: volume, the length down the back,
  // bunches, bun and ponytail. With volume 2 the ellipse is 14 x 12 and shows as a rim around the
  // ten pixel head.
  void hair_behind() {
    const HairParams h = hair_params();
    if (h.bald && !h.mohawk) return;
    const int hx = g_.hx, hy = g_.hy;
    const P c = l_.hair;
    if (h.volume) {
      const int v = h.volume;
      if (v_ == View::Side)
        ellipse(img_, hx + 1 - v, hy - v, 10 + 2 * v, 8 + 2 * v, c);
      else
        ellipse(img_, hx - v, hy - v, 10 + 2 * v, 8 + 2 * v, c);
    }
    // torso() covers this from the front, leaving the hair beside the neck. From behind it would
    // be covered as well, so hair_front() paints the hanging part a second time over the back.
    if (h.back) {
      if (v_ == View::Side)
        rect(img_, hx + 5, hy + 3, 5, 6 + h.back, c);
      else
        rect(img_, hx - 1, hy + 3, 12, 6 + h.back - (v_ == View::Front ? 1 : 0), c);
    }
    if (h.pigtails) {
      if (v_ == View::Side) {
        ellipse(img_, hx + 8, hy + 4, 4, 5, c);
      } else {
        ellipse(img_, hx - 3, hy + 3, 4, 5, c);
        ellipse(img_, hx + 9, hy + 3, 4, 5, c);
      }
    }
    if (h.bun) {
      if (v_ == View::Side)
        ellipse(img_, hx + 7, hy - 2, 4, 4, c);
      else
        ellipse(img_, hx + 3, hy - 3, 4, 4, c);
    }
    if (h.pony) {
      if (v_ == View::Side)
        rect(img_, hx + 10, hy + 2, 2, 6, c);
      else if (v_ == View::Front)
        rect(img_, hx + 10, hy + 3, 1, 4, c);
    }
  }

  void hair_front() {
    const HairParams h = hair_params();
    const int hx = g_.hx, hy = g_.hy;
    const P c = l_.hair;
    if (h.mohawk) {
      // A tall crest, swept back.
      if (v_ == View::Side) {
        rect(img_, hx + 3, hy - 4, 7, 5, c);
        rect(img_, hx + 2, hy - 3, 1, 3, c);
        rect(img_, hx + 8, hy + 1, 2, 3, c);
      } else {
        rect(img_, hx + 3, hy - 4, 4, 6, c);
        rect(img_, hx + 2, hy - 2, 6, 3, c);
      }
      return;
    }
    if (h.bald) {
      // The fringe of hair around a bald head. It is left out under a hat and for the shell and
      // skeleton, which have none.
      if (v_ != View::Side && l_.hat == Hat::None && !(l_.extras & (kShell | kBones))) {
        px(img_, hx, hy + 3, c);
        px(img_, hx + 9, hy + 3, c);
        px(img_, hx, hy + 4, c);
        px(img_, hx + 9, hy + 4, c);
      } else if (v_ == View::Side && l_.hat == Hat::None && !(l_.extras & (kShell | kBones))) {
        rect(img_, hx + 7, hy + 3, 2, 2, c);
      }
      return;
    }
    // Top of the head.
    rect(img_, hx + 1, hy, 8, 1, c);
    rect(img_, hx, hy + 1, 10, 1, c);
    if (v_ == View::Front) {
      rect(img_, hx, hy + 2, 10, h.fringe, c);
      // One pixel of skin in the lowest fringe row makes the parting. With no fringe there is
      // nothing to part.
      if (h.fringe) px(img_, hx + 6, hy + 1 + h.fringe, skin());  // parting
      rect(img_, hx, hy + 2, 1, h.side, c);
      rect(img_, hx + 9, hy + 2, 1, h.side, c);
      if (h.side >= 5) {
        rect(img_, hx + 1, hy + 2, 1, 2, c);
        rect(img_, hx + 8, hy + 2, 1, 2, c);
      }
    } else if (v_ == View::Side) {
      // Short sides still get three rows here, so that the back of the head is covered in profile.
      rect(img_, hx + 4, hy + 2, 6, std::max(h.side, 3), c);
      rect(img_, hx, hy + 2, 3, h.fringe, c);
      if (h.side < 4) skin_px(hx + 5, hy + 5);  // ear
    } else {
      // Short cuts end at row hy + 6 and leave the neck bare; fuller ones go two rows further, to
      // the bottom of the head.
      const int rows = h.side <= 2 ? 5 : 7;
      rect(img_, hx, hy + 2, 10, rows, c);
      if (h.back) rect(img_, hx, hy + 8, 10, h.back, c);
      if (h.pony) rect(img_, hx + 4, hy + 4, 2, 7, darker(c));
    }
    // Five tips on every second column, alternating between one and two rows above the head. The
    // line after them joins their feet into one mass.
    if (h.spikes) {
      for (int i = 0; i < 5; ++i)
        px(img_, hx + 1 + 2 * i, hy - 1 - (i % 2), c);
      hline(img_, hx + 1, hy - 1, 8, c);
    }
    // Lightens every fourth pixel, shifted from row to row, but only where the pixel still has
    // exactly the hair colour, so skin and clothes are left alone. That comparison needs flat
    // palette colours, so shading must not run until the figure is complete.
    if (h.curls) {
      for (int y = hy - h.volume; y < hy + 2 + h.side; ++y)
        for (int x = hx - h.volume; x < hx + 10 + h.volume; ++x)
          if (((x + y * 3) % 4) == 0 && img_.get(x, y) == rgba(c)) px(img_, x, y, lighter(c));
    }
    if (h.shine) px(img_, hx + 2, hy, lighter(c));
  }

  void hat() {
    const int hx = g_.hx, hy = g_.hy;
    const bool side = v_ == View::Side, back = v_ == View::Back;
    switch (l_.hat) {
      case Hat::Cap:
      case Hat::CapBack: {
        const P c = l_.accent;
        rect(img_, hx, hy - 1, 10, 3, c);
        px(img_, hx, hy - 1, eng::Rgba{});
        img_.set(hx, hy - 1, {});
        img_.set(hx + 9, hy - 1, {});
        const bool brim_front = (l_.hat == Hat::Cap);
        if (side) {
          if (brim_front)
            hline(img_, hx - 3, hy + 1, 4, darker(c));
          else
            hline(img_, hx + 9, hy + 1, 3, darker(c));
        } else if ((v_ == View::Front) == brim_front) {
          hline(img_, hx - 1, hy + 2, 12, darker(c));
        } else {
          px(img_, hx + 4, hy + 2, darker(c));
          px(img_, hx + 5, hy + 2, darker(c));
        }
        break;
      }
      case Hat::Beanie: {
        const P c = l_.trim;
        rect(img_, hx, hy - 2, 10, 4, c);
        img_.set(hx, hy - 2, {});
        img_.set(hx + 9, hy - 2, {});
        hline(img_, hx - (side ? 0 : 0), hy + 1, 10, darker(c));
        rect(img_, hx + (side ? 5 : 4), hy - 4, 2, 2, P::White);
        break;
      }
      case Hat::Santa: {
        rect(img_, hx + 1, hy - 3, 8, 3, P::Red);
        rect(img_, hx + 3, hy - 5, 5, 2, P::Red);
        rect(img_, hx + 7, hy - 5, 3, 1, P::Red);
        rect(img_, hx + 10, hy - 4, 2, 2, P::White);  // bobble hangs to the back-right
        hline(img_, hx - 1, hy, 12, P::White);
        hline(img_, hx - 1, hy - 1, 12, P::White);
        break;
      }
      case Hat::Bunny: {
        const int a = side ? hx + 5 : hx + 1, b = side ? hx + 8 : hx + 7;
        rect(img_, a, hy - 7, 2, 7, P::White);
        rect(img_, b, hy - 6, 2, 6, P::White);
        // The pink inside of the ears faces forward and is not seen from behind. In profile only
        // one ear shows it.
        if (!back) {
          vline(img_, a + 1, hy - 6, 4, P::Pink);
          if (!side) vline(img_, b, hy - 5, 4, P::Pink);
        }
        hline(img_, hx + 1, hy, 8, P::White);
        break;
      }
      case Hat::Witch: {
        hline(img_, hx - 3, hy + 1, 16, P::Black);
        rect(img_, hx + 1, hy - 2, 8, 3, P::Black);
        rect(img_, hx + 2, hy - 4, 6, 2, P::Black);
        rect(img_, hx + 4, hy - 6, 3, 2, P::Black);
        px(img_, hx + 7, hy - 7, P::Black);
        px(img_, hx + 8, hy - 7, P::Black);
        hline(img_, hx + 1, hy, 8, P::Purple);
        break;
      }
      case Hat::Horns:
        rect(img_, hx + 1, hy - 2, 2, 2, P::Red);
        rect(img_, hx + 7, hy - 2, 2, 2, P::Red);
        px(img_, hx + 1, hy - 3, P::Red);
        px(img_, hx + 8, hy - 3, P::Red);
        break;
      case Hat::CatEars:
        rect(img_, hx, hy - 2, 3, 2, P::Black);
        rect(img_, hx + 7, hy - 2, 3, 2, P::Black);
        px(img_, hx, hy - 3, P::Black);
        px(img_, hx + 9, hy - 3, P::Black);
        if (!back) px(img_, hx + 1, hy - 1, P::Pink), px(img_, hx + 8, hy - 1, P::Pink);
        break;
      case Hat::Headband: {
        const P c = l_.accent;
        hline(img_, hx, hy + 3, 10, c);
        if (side) {
          px(img_, hx + 10, hy + 3, c), px(img_, hx + 11, hy + 4, c), px(img_, hx + 12, hy + 5, c);
        } else if (back) {
          px(img_, hx + 4, hy + 4, c), px(img_, hx + 5, hy + 4, c);
          vline(img_, hx + 3, hy + 5, 3, c), vline(img_, hx + 6, hy + 5, 3, c);
        } else {
          px(img_, hx + 10, hy + 4, c), px(img_, hx + 11, hy + 5, c);
        }
        break;
      }
      case Hat::Antennae: {
        const int a = side ? hx + 4 : hx + 2, b = side ? hx + 7 : hx + 7;
        vline(img_, a, hy - 3, 3, darker(skin()));
        vline(img_, b, hy - 3, 3, darker(skin()));
        rect(img_, a - 1, hy - 5, 2, 2, P::Yellow);
        rect(img_, b, hy - 5, 2, 2, P::Yellow);
        break;
      }
      case Hat::Circlet:
        hline(img_, hx, hy + 2, 10, P::Gold);
        if (v_ == View::Front) px(img_, hx + 4, hy + 2, P::Cyan), px(img_, hx + 5, hy + 2, P::Cyan);
        break;
      case Hat::Headphones: {
        const P c = P::Night;
        hline(img_, hx + 1, hy - 1, 8, c);
        if (side) {
          rect(img_, hx + 4, hy + 3, 3, 4, c);
          px(img_, hx + 5, hy + 4, l_.accent);
          line(img_, hx + 4, hy + 6, hx + 1, hy + 8, c);  // microphone
        } else {
          rect(img_, hx - 1, hy + 3, 2, 4, c);
          rect(img_, hx + 9, hy + 3, 2, 4, c);
          px(img_, hx - 1, hy + 4, l_.accent);
          px(img_, hx + 10, hy + 4, l_.accent);
          if (v_ == View::Front) line(img_, hx, hy + 6, hx + 3, hy + 8, c);
        }
        break;
      }
      case Hat::Bolts:
        if (!side) {
          rect(img_, hx - 2, hy + 5, 2, 1, P::Grey);
          rect(img_, hx + 10, hy + 5, 2, 1, P::Grey);
        } else {
          rect(img_, hx + 5, hy + 5, 2, 1, P::Grey);
        }
        hline(img_, hx, hy + 2, 10, P::Black);
        break;
      case Hat::BoneHair:
        line(img_, hx + 2, hy - 2, hx + 8, hy - 1, P::White);
        px(img_, hx + 1, hy - 3, P::White), px(img_, hx + 1, hy - 1, P::White);
        px(img_, hx + 9, hy - 2, P::White), px(img_, hx + 9, hy, P::White);
        break;
      case Hat::WideHat: {
        const P c = l_.accent;
        hline(img_, hx - 3, hy + 1, 16, c);
        rect(img_, hx + 1, hy - 3, 8, 4, c);
        hline(img_, hx + 1, hy, 8, P::DarkRed);
        break;
      }
      // Nothing to add for None, and the pumpkin, sheet and bandage were already painted by
      // head().
      default:
        break;
    }
  }

  void face_extras() {
    const int hx = g_.hx, hy = g_.hy;
    const uint32_t e = l_.extras;
    if (v_ == View::Back) {
      // From behind, only the ends of the frames show, one pixel beyond each side of the head.
      if (e & (kGlasses | kSunglasses | kPartyGlasses)) {
        px(img_, hx - 1, hy + 5, P::Black);
        px(img_, hx + 10, hy + 5, P::Black);
      }
      return;
    }
    const bool side = v_ == View::Side;
    if (e & kBeard) {
      const P c = l_.hair;
      if (side) {
        rect(img_, hx, hy + 6, 5, 3, c);
        rect(img_, hx + 4, hy + 4, 2, 3, c);
      } else {
        rect(img_, hx, hy + 6, 10, 3, c);
        rect(img_, hx, hy + 4, 1, 2, c);
        rect(img_, hx + 9, hy + 4, 1, 2, c);
        hline(img_, hx + 4, hy + 7, 2, darker(skin(), 2));
        px(img_, hx, hy + 8, eng::Rgba{});
        // The beard block has filled the lower corners that head() cut away, so they are cleared
        // again to keep the chin round.
        img_.set(hx, hy + 8, {});
        img_.set(hx + 9, hy + 8, {});
      }
    }
    if (e & kMustache) hline(img_, side ? hx : hx + 3, hy + 6, side ? 2 : 4, l_.hair);
    const int ey = hy + 5;
    if (e & (kGlasses | kSunglasses)) {
      const P frame = (e & kSunglasses) ? P::Black : P::DarkSlate;
      if (side) {
        rect(img_, hx + 1, ey, 3, 1, frame);
        hline(img_, hx + 4, ey, 2, frame);
      } else if (e & kSunglasses) {
        rect(img_, hx + 1, ey - 1, 3, 2, frame);
        rect(img_, hx + 6, ey - 1, 3, 2, frame);
        hline(img_, hx + 4, ey - 1, 2, frame);
        px(img_, hx + 1, ey - 1, P::Slate);
        px(img_, hx + 6, ey - 1, P::Slate);
      } else {
        outline_rect(img_, hx + 1, ey - 1, 3, 3, frame);
        outline_rect(img_, hx + 6, ey - 1, 3, 3, frame);
        hline(img_, hx + 4, ey - 1, 2, frame);
      }
    }
    if (e & kPartyGlasses) {
      if (side) {
        rect(img_, hx, ey - 1, 4, 2, P::HotPink);
        px(img_, hx + 1, ey, P::Black);
        px(img_, hx + 1, ey - 2, P::Yellow);
      } else {
        rect(img_, hx, ey - 1, 4, 3, P::HotPink);
        rect(img_, hx + 6, ey - 1, 4, 3, P::HotPink);
        hline(img_, hx + 4, ey - 1, 2, P::HotPink);
        px(img_, hx + 2, ey, P::Black);
        px(img_, hx + 7, ey, P::Black);
        px(img_, hx - 1, ey - 2, P::Yellow);
        px(img_, hx + 10, ey - 2, P::Yellow);
      }
    }
    if ((e & kMonocle) && !side) {
      outline_rect(img_, hx + 6, ey - 1, 3, 3, P::Gold);
      vline(img_, hx + 8, ey + 2, 3, P::Gold);
    }
  }

  // Runs last so that a tie, scarf or necklace lies over the clothes and over any hair that
  // reaches the chest.
  void torso_extras() {
    const uint32_t e = l_.extras;
    const int cx = (g_.tx0 + g_.tx1) / 2;
    if ((e & kTie) && v_ == View::Front) {
      vline(img_, cx, g_.ty0 + 1, 3, l_.accent);
      vline(img_, cx + 1, g_.ty0 + 1, 4, l_.accent);
    }
    if (e & kScarf) {
      const P c = l_.accent;
      hline(img_, g_.tx0, g_.ty0, g_.tx1 - g_.tx0 + 1, c);
      if (v_ == View::Front) {
        vline(img_, g_.tx0 + 1, g_.ty0 + 1, 3, c);
        px(img_, g_.tx0 + 1, g_.ty0 + 2, P::White);
      } else if (v_ == View::Side) {
        vline(img_, g_.tx1, g_.ty0 + 1, 2, c);
        px(img_, g_.tx1 + 1, g_.ty0 + 2, c);
      }
    }
    if ((e & kNecklace) && v_ == View::Front) {
      for (int x = cx - 1; x <= cx + 2; ++x)
        px(img_, x, g_.ty0 + 1 + ((x == cx || x == cx + 1) ? 1 : 0), P::White);
    }
  }

  eng::Image& img_;
  // Held by reference, as is the image, so both must outlive the Figure. figure_layer() uses it
  // within a single statement.
  const Look& l_;
  View v_;
  Stance s_;
  // Worked out once in the constructor from look, view and stance; all parts read the same values,
  // which keeps them aligned.
  Geo g_;
};

// --- Chairs -------------------------------------------------------------------------------

struct ChairPaint {
  P base, shade;
};

ChairPaint chair_paint(ChairLook look, int colour) {
  // Clamped to the six palette entries, so a colour past the end repeats the last one.
  const ChairColour c = kChairColours[size_t(std::clamp(colour, 0, 5))];
  if (colour == 0) {
    // The plain desk chair: each model in its natural finish.
    switch (look) {
      case ChairLook::Boss:
        return {P::DarkBrown, P::DeepBrown};
      case ChairLook::Toilet:
        return {P::LightGrey, P::Grey};
      case ChairLook::Racing:
        return {P::Night, P::Black};
      default:
        break;
    }
  }
  return {c.base, c.shade};
}

// A layer for the parts behind the sitter and one for the parts in front.
void chair_back(eng::Image& img, ChairLook look, View v, ChairPaint p, int wob) {
  (void)wob;
  // Nothing is painted here for the back view: seen from behind, the backrest hides the sitter, so
  // chair_front() paints it over them instead. A new chair needs its backrest in both functions.
  switch (look) {
    case ChairLook::Office:
      if (v == View::Front)
        lit_box(img, 3, 8, 18, 9, p.base);
      else if (v == View::Side)
        lit_box(img, 15, 7, 3, 10, p.base);
      break;
    case ChairLook::Gaming:
      if (v == View::Front) {
        lit_box(img, 3, 1, 18, 16, P::Night);
        rect(img, 7, 1, 10, 2, p.base);
        rect(img, 4, 3, 2, 13, p.base);
        rect(img, 18, 3, 2, 13, p.base);
      } else if (v == View::Side) {
        lit_box(img, 15, 1, 4, 16, P::Night);
        rect(img, 16, 2, 2, 14, p.base);
      }
      break;
    case ChairLook::Racing:
      if (v == View::Front) {
        lit_box(img, 4, 9, 16, 10, p.base);
        rect(img, 8, 6, 8, 4, p.base);
        vline(img, 11, 6, 12, P::White);
        vline(img, 12, 6, 12, P::White);
      } else if (v == View::Side) {
        lit_box(img, 15, 6, 4, 12, p.base);
        vline(img, 16, 6, 12, P::White);
      }
      break;
    case ChairLook::Boss:
      if (v == View::Front) {
        lit_box(img, 4, 2, 16, 15, p.base);
        for (int y = 4; y < 15; y += 3)
          for (int x = 6; x < 19; x += 3)
            px(img, x, y, p.shade);
      } else if (v == View::Side) {
        lit_box(img, 15, 2, 5, 15, p.base);
        for (int y = 4; y < 15; y += 3)
          px(img, 17, y, p.shade);
      }
      break;
    case ChairLook::Glowing:
      if (v == View::Front) {
        lit_box(img, 4, 7, 16, 10, p.base);
        hline(img, 5, 8, 14, P::Cyan);
      } else if (v == View::Side) {
        lit_box(img, 15, 7, 3, 10, p.base);
        vline(img, 16, 8, 8, P::Cyan);
      }
      break;
    case ChairLook::Toilet:
      if (v == View::Front) {
        lit_box(img, 6, 2, 12, 9, P::White);
        rect(img, 7, 3, 10, 2, p.base);  // lid of the tank
      } else if (v == View::Side) {
        lit_box(img, 15, 4, 5, 10, P::White);
        rect(img, 15, 4, 5, 2, p.base);
      }
      break;
  }
}

void wheels(eng::Image& img, int y, std::initializer_list<int> xs, P c) {
  for (int x : xs)
    rect(img, x, y, 2, 1, c);
}

// The glow of the light-up wheels goes on the frame before anything opaque, so it only ever
// tints the floor around the chair.
void wheel_glow(eng::Image& frame, View v, bool mirrored) {
  // The positions repeat those in star_base at rest. Layers are mirrored as a whole, but this
  // paints straight onto the frame and has to mirror each wheel itself: a wheel 2 pixels wide at x
  // = 6 lands on 24 - 2 - 6 = 16.
  const std::array<int, 3> xs = v == View::Side ? std::array{6, 11, 16} : std::array{5, 11, 17};
  for (int x : xs) {
    const int gx = mirrored ? kRacerFrameSize - 2 - x : x;
    ellipse(frame, gx - 2, 20, 6, 4, rgba(P::Cyan, 90));
  }
}

// Paints what lies nearer the viewer than the sitter: seat, armrests and base, and the entire
// backrest in the back view.
void chair_front(eng::Image& img, ChairLook look, View v, ChairPaint p, int wob) {
  const bool glow = look == ChairLook::Glowing;
  const P wheel = glow ? P::Cyan : P::Black;
  const P metal = glow ? P::LightGrey : P::DarkSlate;
  // The outer wheels move towards the middle by this amount while a middle wheel stays, so 5, 11,
  // 17 becomes 6, 11, 16 from the front.
  const int w = wob;  // wheels shift a pixel on the wobble frame
  auto star_base = [&] {
    if (v == View::Side) {
      vline(img, 12, 20, 1, metal);
      hline(img, 7, 21, 11, metal);
      wheels(img, 22, {6 + w, 11, 16 - w}, wheel);
    } else {
      vline(img, 11, 20, 1, metal);
      vline(img, 12, 20, 1, metal);
      hline(img, 6, 21, 12, metal);
      wheels(img, 22, {5 + w, 11, 17 - w}, wheel);
    }
  };
  switch (look) {
    case ChairLook::Office:
    case ChairLook::Glowing:
    case ChairLook::Gaming: {
      if (v == View::Front) {
        lit_box(img, 6, 17, 12, 3, p.base);
        // The glowing chair has no armrests, and sitting_frame() puts the sitter's hands in the
        // lap to match. Change one and the other has to follow.
        if (look != ChairLook::Glowing) {
          rect(img, 4, 15, 2, 3, P::Night);  // armrests
          rect(img, 18, 15, 2, 3, P::Night);
        }
      } else if (v == View::Side) {
        lit_box(img, 7, 17, 10, 3, p.base);
        if (look != ChairLook::Glowing) hline(img, 8, 15, 6, P::Night);
      } else {
        if (look == ChairLook::Gaming) {
          lit_box(img, 5, 1, 14, 17, P::Night);
          rect(img, 8, 1, 8, 2, p.base);
          vline(img, 6, 3, 14, p.base);
          vline(img, 17, 3, 14, p.base);
          rect(img, 9, 8, 6, 4, p.base);  // logo patch
        } else {
          lit_box(img, 5, 10, 14, 9, p.base);
          if (glow) hline(img, 6, 11, 12, P::Cyan);
        }
      }
      star_base();
      break;
    }
    case ChairLook::Boss:
      if (v == View::Front) {
        lit_box(img, 5, 17, 14, 3, p.base);
        rect(img, 3, 13, 3, 5, p.base);
        rect(img, 18, 13, 3, 5, p.base);
        px(img, 4, 13, P::Gold);
        px(img, 19, 13, P::Gold);
      } else if (v == View::Side) {
        lit_box(img, 6, 17, 12, 3, p.base);
        lit_box(img, 8, 14, 7, 2, p.base);
      } else {
        lit_box(img, 4, 3, 16, 16, p.base);
        for (int y = 5; y < 17; y += 3)
          for (int x = 6; x < 19; x += 3)
            px(img, x, y, p.shade);
      }
      star_base();
      break;
    case ChairLook::Racing: {
      // A bucket seat on a low frame with four little tyres.
      if (v == View::Front) {
        rect(img, 4, 12, 3, 7, p.base);
        rect(img, 17, 12, 3, 7, p.base);
        lit_box(img, 6, 17, 12, 3, p.base);
        hline(img, 4, 20, 16, metal);
        rect(img, 3 + w, 20, 3, 3, wheel);
        rect(img, 18 - w, 20, 3, 3, wheel);
      } else if (v == View::Side) {
        lit_box(img, 6, 17, 12, 3, p.base);
        hline(img, 5, 20, 15, metal);
        rect(img, 5 + w, 20, 4, 3, wheel);
        rect(img, 15 - w, 20, 4, 3, wheel);
        px(img, 6 + w, 21, P::Grey);
        px(img, 16 - w, 21, P::Grey);
      } else {
        lit_box(img, 4, 9, 16, 10, p.base);
        rect(img, 8, 6, 8, 4, p.base);
        vline(img, 11, 6, 13, P::White);
        vline(img, 12, 6, 13, P::White);
        hline(img, 4, 20, 16, metal);
        rect(img, 3 + w, 20, 3, 3, wheel);
        rect(img, 18 - w, 20, 3, 3, wheel);
      }
      break;
    }
    case ChairLook::Toilet:
      if (v == View::Front) {
        ellipse(img, 6, 16, 12, 6, P::White);
        hline(img, 6, 17, 12, p.base);  // the seat
        rect(img, 9, 20, 6, 1, P::LightGrey);
      } else if (v == View::Side) {
        lit_box(img, 7, 16, 10, 2, p.base);
        rect(img, 8, 18, 9, 3, P::White);
        rect(img, 9, 21, 6, 1, P::LightGrey);
      } else {
        lit_box(img, 6, 6, 12, 9, P::White);
        rect(img, 7, 6, 10, 2, p.base);
        ellipse(img, 6, 15, 12, 6, P::White);
      }
      // Two wheels on a plain bar, the same in all three views.
      hline(img, 7, 21, 10, metal);
      wheels(img, 22, {7 + w, 15 - w}, wheel);
      break;
  }
}

// --- Frames -------------------------------------------------------------------------------

eng::Image flip_h(const eng::Image& src) {
  eng::Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      out.set(src.width() - 1 - x, y, src.get(x, y));
  return out;
}

// Both sideways facings share the left-facing side view. Mirroring for Right is left to the frame
// functions, which still know the facing.
View view_of(Facing f) {
  switch (f) {
    case Facing::Down:
      return View::Front;
    case Facing::Up:
      return View::Back;
    default:
      return View::Side;
  }
}

// Each figure gets an empty layer of its own, so that shading and outlining act on its shape alone
// and not on a shadow or chair.
eng::Image figure_layer(const Look& l, View v, const Stance& s) {
  eng::Image layer(kRacerFrameSize, kRacerFrameSize);
  Figure(layer, l, v, s).draw();
  return layer;
}

void shadow(eng::Image& frame, int w = 12, int lift = 0) {
  // The shadow fades as the figure rises: alpha 72 on the ground, 58 at lift 1, 44 at lift 2, and
  // never below 30. It stays on the ground rows, which is what makes a jump readable.
  const int a = std::max(30, 72 - lift * 14);
  drop_shadow(frame, 12 - w / 2, 20, w, 4, uint8_t(a));
}

void sweat_drops(eng::Image& frame) {
  px(frame, 19, 5, P::Cyan);
  px(frame, 19, 6, P::Blue);
  px(frame, 4, 7, P::Cyan);
  px(frame, 4, 8, P::Blue);
}

// Shading comes before the outline, so the outline keeps its own colour, and mirroring comes last,
// so a figure facing right is an exact mirror image, light included. The shadow is painted on the
// frame first and gets neither outline nor shading.
eng::Image standing_frame(const Look& l, Facing f, const Stance& s) {
  eng::Image frame(kRacerFrameSize, kRacerFrameSize);
  shadow(frame, 12, s.lift);
  eng::Image layer = figure_layer(l, view_of(f), s);
  shade_top_left(layer);
  outline(layer);
  if (f == Facing::Right) layer = flip_h(layer);
  frame.blit(layer, 0, 0);
  return frame;
}

// Turns the upright figure by moving pixel (x, y) to (y, 23 - x): the top of the head, row 3,
// becomes column 3. Shading waits until after the turn, so the light falls from above on the lying
// body rather than along it.
eng::Image fall_frame(const Look& l) {
  // Lying flat: the standing figure turned a quarter, head to the left.
  Stance s;
  s.face = Face::Tired;
  const eng::Image up = figure_layer(l, View::Front, s);
  eng::Image lying(kRacerFrameSize, kRacerFrameSize);
  for (int y = 0; y < kRacerFrameSize; ++y)
    for (int x = 0; x < kRacerFrameSize; ++x)
      lying.set(y, kRacerFrameSize - 1 - x, up.get(x, y));
  // The figure now spans rows 3..16 of the turned image; move it to lie on the ground.
  eng::Image frame(kRacerFrameSize, kRacerFrameSize);
  drop_shadow(frame, 2, 19, 21, 4);
  shade_top_left(lying);
  outline(lying);
  // The shift of 6 brings the body down to its shadow: a pixel from column 7 of the upright figure
  // lands on row 16 after the turn and on row 22 here.
  frame.blit(lying, 0, 6);
  px(frame, 3, 6, P::Yellow);
  px(frame, 6, 4, P::Gold);
  px(frame, 9, 6, P::Yellow);
  return frame;
}

// Stacks shadow, glow, backrest, sitter and front of the chair. Without a chair the figure sits on
// the ground with a smaller shadow, and the chair steps are skipped.
eng::Image sitting_frame(const Look& l, Facing f, std::optional<ChairLook> chair, int colour,
                         int wob) {
  eng::Image frame(kRacerFrameSize, kRacerFrameSize);
  const View v = view_of(f);
  shadow(frame, chair ? 16 : 12);
  Stance s;
  s.sitting = true;
  s.arms = chair ? Arms::Rest : Arms::Lap;
  // On the wobble frame the sitter sinks by one pixel while the chair's body stays and its outer
  // wheels shift.
  s.bob = wob;
  // These chairs have no armrests to rest on. Comparing an empty optional with a value gives
  // false, so no separate test for a missing chair is needed.
  if (chair == ChairLook::Racing || chair == ChairLook::Toilet || chair == ChairLook::Glowing)
    s.arms = Arms::Lap;
  // Each layer is shaded and outlined separately, so the sitter keeps a clear edge against the
  // chair. All of them are mirrored alike, or the parts would no longer line up when facing right.
  auto finish = [&](eng::Image layer) {
    shade_top_left(layer);
    outline(layer);
    if (f == Facing::Right) layer = flip_h(layer);
    frame.blit(layer, 0, 0);
  };
  const ChairPaint paint = chair ? chair_paint(*chair, colour) : ChairPaint{};
  if (chair == ChairLook::Glowing) wheel_glow(frame, v, f == Facing::Right);
  if (chair) {
    eng::Image back(kRacerFrameSize, kRacerFrameSize);
    chair_back(back, *chair, v, paint, wob);
    finish(std::move(back));
  }
  finish(figure_layer(l, v, s));
  if (chair) {
    eng::Image front(kRacerFrameSize, kRacerFrameSize);
    chair_front(front, *chair, v, paint, wob);
    finish(std::move(front));
  }
  return frame;
}

// Decodes a frame number by ranges: 0-3 standing, 4-7 reaching, 8-23 walking, 24-30 poses, 31
// sitting on the ground, 32-55 seated by colour and facing, and from 56 on the same with wobble.
// The index must not be negative; callers check or count from 0.
eng::Image draw_frame(const Look& l, ChairLook chair, int index) {
  if (index < 4) return standing_frame(l, Facing(index), {});
  if (index < 8) {
    Stance s;
    s.arms = Arms::Reach;
    return standing_frame(l, Facing(index - 4), s);
  }
  if (index < 24) {
    const int i = index - 8;
    Stance s;
    // Four phases for each facing. Index 13 gives i = 5, so facing 1 and phase 1; the odd phases
    // raise the body by a pixel as the legs pass.
    s.step = i % 4;
    s.bob = (s.step % 2) ? -1 : 0;
    return standing_frame(l, Facing(i / 4), s);
  }
  if (index < 31) {
    Stance s;
    switch (RacerPose(index - 24)) {
      case RacerPose::Fear:
        s.arms = Arms::Head;
        s.face = Face::Scared;
        s.bob = 1;
        break;
      case RacerPose::Joy:
        s.arms = Arms::Up;
        s.face = Face::Happy;
        s.lift = 2;
        break;
      case RacerPose::Sweat:
        s.face = Face::Tired;
        s.bob = 1;
        break;
      case RacerPose::Sad:
        s.face = Face::Sad;
        s.bob = 1;
        break;
      case RacerPose::Wave:
        s.arms = Arms::Wave;
        s.face = Face::Happy;
        break;
      case RacerPose::Cheer:
        s.arms = Arms::Up;
        s.face = Face::Happy;
        s.lift = 1;
        break;
      case RacerPose::Fall:
        // Returns at once, because a lying figure has its own shadow and layout and cannot go
        // through standing_frame().
        return fall_frame(l);
    }
    eng::Image f = standing_frame(l, Facing::Down, s);
    // Added to the finished frame, so the drops get no outline or shading.
    if (RacerPose(index - 24) == RacerPose::Sweat) sweat_drops(f);
    return f;
  }
  if (index == 31) return sitting_frame(l, Facing::Down, std::nullopt, 0, 0);
  if (index < 56) {
    const int i = index - 32;
    // Index 45 gives i = 13: facing 1 in chair colour 3.
    return sitting_frame(l, Facing(i % 4), chair, i / 4, 0);
  }
  const int i = index - 56;
  return sitting_frame(l, Facing(i % 4), chair, i / 4, 1);
}

// Must list the same numbers as the cast table. For a number without a cast entry add_racers()
// would skip the sheets but still add the portraits, whose builders dereference an empty result.
constexpr std::array<int, 18> kImageNumbers{1,  2,  3,  4,  5,  7,  8,  10, 11,
                                            12, 13, 14, 15, 16, 17, 18, 19, 20};

}  // namespace

std::span<const int> racer_image_numbers() {
  return kImageNumbers;
}

bool is_racer_image_number(int n) {
  return find_character(n) != nullptr;
}

// The one place that says which looks exist; season_look() and add_racers() both ask it. An
// unknown number has none, and normal, Christmas and Easter exist for the whole cast.
bool has_season_look(int n, SeasonLook look) {
  if (!is_racer_image_number(n)) return false;
  switch (look) {
    case SeasonLook::Halloween:
      return n != 16 && n != 18;
    case SeasonLook::Secret:
      return n != 16 && n != 18 && n != 20;
    default:
      return true;
  }
}

// Gives nothing for an unknown character or an index off the sheet, which also guards draw_frame()
// against negative numbers. A season the character lacks is no failure: the normal look is drawn.
std::optional<eng::Image> make_racer_frame(int image_number, SeasonLook look, ChairLook chair,
                                           int frame_index) {
  const Character* c = find_character(image_number);
  if (!c || frame_index < 0 || frame_index >= kRacerSheetCols * kRacerSheetRows)
    return std::nullopt;
  return draw_frame(season_look(*c, look), chair, frame_index);
}

std::optional<eng::Image> make_racer_sheet(int image_number, SeasonLook look, ChairLook chair) {
  const Character* c = find_character(image_number);
  if (!c) return std::nullopt;
  // Dressed once and reused for all frames, as the look does not depend on the frame.
  const Look l = season_look(*c, look);
  eng::Image sheet(kRacerSheetSize, kRacerSheetSize);
  for (int i = 0; i < kRacerSheetCols * kRacerSheetRows; ++i) {
    // Asking the same function that others use to find a frame keeps the sheet's layout and the
    // lookup in step.
    const eng::Rect2 r = racer_frame_rect(i);
    sheet.blit(draw_frame(l, chair, i), int(r.position.x), int(r.position.y));
  }
  return sheet;
}

// Uses the normal look whatever the season, waving and smiling in front of the character's home
// colour. The 24 pixel figure goes in at (4, 6), so its feet reach row 27, within the floor band
// of rows 22 to 29.
std::optional<eng::Image> make_portrait(int image_number, bool grey) {
  const Character* c = find_character(image_number);
  if (!c) return std::nullopt;
  eng::Image img(32, 32);
  const P bg = c->look.home;
  lit_box(img, 0, 0, 32, 32, darker(bg));
  dither(img, 2, 2, 28, 28, bg, darker(bg), 1);
  rect(img, 2, 22, 28, 8, darker(bg, 2));
  Stance s;
  s.face = Face::Happy;
  s.arms = Arms::Wave;
  eng::Image layer = figure_layer(c->look, View::Front, s);
  shade_top_left(layer);
  outline(layer);
  img.blit(layer, 4, 6);
  // Border and highlight come after the figure so that nothing overlaps the frame.
  outline_rect(img, 0, 0, 32, 32, P::Black);
  hline(img, 1, 1, 30, lighter(bg));
  vline(img, 1, 1, 30, lighter(bg));
  // Last of all, so that background, figure and border turn grey together.
  if (grey) to_grey(img);
  return img;
}

}  // namespace art

#include "art/catalog.h"

namespace art::detail {

void add_racers(Catalog& c) {
  // Both tag tables are indexed by the numeric enum value, so their order has to follow SeasonLook
  // and ChairLook, and the loop bounds 5 and 6 must match their lengths.
  static constexpr const char* kLookTags[] = {"", "_halloween", "_Xmas", "_easter", "_naked"};
  static constexpr const char* kChairTags[] = {"",      "_rogue", "_racer",
                                               "_boss", "_mcfly", "_toilet"};
  for (int n : racer_image_numbers()) {
    const std::string base = "Player/Char" + std::to_string(n);
    for (int look = 0; look < 5; ++look) {
      const auto sl = SeasonLook(look);
      // Keeps out sheets that would only repeat the normal look under a seasonal name.
      if (!has_season_look(n, sl)) continue;
      for (int chair = 0; chair < 6; ++chair) {
        const auto cl = ChairLook(chair);
        // Look 1 and chair 2 of image 1 become Player/Char1_halloween_racer_6c.png. The lambda
        // copies its three values, so it does not depend on the loop variables, and it may
        // dereference the result because n comes from the known numbers.
        c.add(base + kLookTags[look] + kChairTags[chair] + "_6c.png",
              [n, sl, cl] { return *make_racer_sheet(n, sl, cl); });
      }
      // One more sheet for each look, without a chair tag, using the office chair. A character
      // with all five looks thus adds 5 * 7 sheets and 2 portraits, 37 entries.
      c.add(base + kLookTags[look] + ".png",
            [n, sl] { return *make_racer_sheet(n, sl, ChairLook::Office); });
    }
    c.add(base + "_portrait.png", [n] { return *make_portrait(n, false); });
    c.add(base + "_portrait_gray.png", [n] { return *make_portrait(n, true); });
  }
}

}  // namespace art::detail
