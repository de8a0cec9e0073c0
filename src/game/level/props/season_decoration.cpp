/*
 * Builds and runs scenery whose picture or light depends on the season. The make_ functions
 * assemble trees, hedges and lamps in their ordinary look, with collision boxes and, for the lamp,
 * a light. Each type's _ready then reads season_now and changes a picture or a light to suit, so a
 * later change of season has no effect on props already started. Children are found by name, and a
 * null result leaves the prop as it was built.
 */
#include "game/level/props/season_decoration.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "game/level/props/season_now.h"
#include "game/level/props/season_rules.h"

namespace game {

namespace {

constexpr int kHedgePieces = 4;
// Footprints, from the anchor: a trunk, the hedge's leafy band, the lamp's foot.
constexpr eng::Vec2 kTrunkCentre{0, -2}, kTrunkHalf{5, 5};
// The hedge's leafy band by piece: the ends stop a pixel short, a single bush fills its tile
// from top to bottom so bushes stacked in a column close up.
struct Footprint {
  eng::Vec2 centre, half;
};
// The boxes follow the 16 px tile. Piece 0 spans x from -7 to 8, one pixel short of the left edge
// at -8, and piece 2 mirrors it with -8 to 7. The single bush spans y from -14 to 2, the full 16
// px.
constexpr std::array<Footprint, 4> kHedgeFootprints{{
    {{0.5, -5}, {7.5, 5}},
    {{0, -5}, {8, 5}},
    {{-0.5, -5}, {7.5, 5}},
    {{0, -6}, {7, 8}},
}};
constexpr eng::Vec2 kLampFootCentre{0, -1}, kLampFootHalf{4, 2};
constexpr eng::Vec2 kLampGlow{0, -17};

}  // namespace

// --- trees -----------------------------------------------------------------------------------

Tree::Tree(int tree_number, std::string name)
    : eng::StaticBody2D(name.empty() ? "Tree" + std::to_string(tree_number) : std::move(name)),
      number(tree_number) {
  make_solid(*this);
}

// The number goes into the name unchecked: 3 gives "Tree3.png" or "Tree3_xmas.png", so a picture
// must exist for each number used.
std::string Tree::picture(bool christmas) const {
  return "Tree" + std::to_string(number) + (christmas ? "_xmas.png" : ".png");
}

void Tree::_ready() {
  sprite = get<eng::Sprite2D>("Sprite");
  if (sprite && holds_in(kChristmasPictures, season_now())) sprite->set_texture(picture(true));
}

std::unique_ptr<Tree> make_tree(int number) {
  auto tree = std::make_unique<Tree>(number);
  add_picture(*tree, "Sprite", tree->picture(false), Tree::kFrame);
  add_box(*tree, kTrunkCentre, kTrunkHalf);
  return tree;
}

// --- hedges ----------------------------------------------------------------------------------

Hedge::Hedge(int hedge_piece, std::string name)
    : edge(std::move(name)), piece(std::clamp(hedge_piece, 0, kHedgePieces - 1)) {}

void Hedge::_ready() {
  sprite = get<eng::Sprite2D>("Sprite");
  if (sprite && holds_in(kChristmasPictures, season_now())) sprite->set_texture(kChristmasPicture);
}

std::unique_ptr<Hedge> make_hedge(int piece, std::string name) {
  auto hedge = std::make_unique<Hedge>(piece, std::move(name));
  make_solid(*hedge);
  auto* sprite = add_picture(*hedge, "Sprite", Hedge::kPicture, Hedge::kFrame);
  sprite->hframes = kHedgePieces;
  sprite->frame = hedge->piece;
  // The index comes from the hedge and not from the argument, because the constructor has clamped
  // it to 0..3: a request for piece 7 shows and collides as piece 3.
  const Footprint& f = kHedgeFootprints[size_t(hedge->piece)];
  add_box(*hedge, f.centre, f.half);
  return hedge;
}

// --- grass -----------------------------------------------------------------------------------

GrassBackground::GrassBackground(eng::Vec2 area, std::string name)
    : eng::Node2D(std::move(name)), size(area) {}

// Only the name is chosen here; _draw looks the texture up by that name on each call.
void GrassBackground::_ready() {
  picture = holds_in(kChristmasPictures, season_now()) ? kChristmasPicture : kPicture;
}

void GrassBackground::_draw(eng::Canvas& canvas) {
  const eng::TextureId tex = eng::pictures().get(picture);
  const eng::Image* img = eng::pictures().image(tex);
  // A picture without width or height would keep x or y from advancing below, and the loops would
  // never end.
  if (!img || img->width() <= 0 || img->height() <= 0) return;
  const double w = img->width(), h = img->height();
  for (double y = 0; y < size.y; y += h)
    for (double x = 0; x < size.x; x += w) {
      // The last column and row are cropped and not squeezed: an area 40 wide with a 16 px picture
      // draws widths of 16, 16 and 8.
      const double cw = std::min(w, size.x - x), ch = std::min(h, size.y - y);
      canvas.draw_texture_region(tex, {0, 0, cw, ch}, {x, y, cw, ch});
    }
}

// --- lights ----------------------------------------------------------------------------------

Car_light::Car_light(std::string name) : eng::PointLight2D(std::move(name)) {}

// The switch is set both ways, so whatever value the light was given before is overwritten.
// Without a stats object the season reads as none and the light is off.
void Car_light::_ready() {
  enabled = holds_in(kCarLightsOn, season_now());
}

Lamp_blue::Lamp_blue(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

// The lamp is dark when there is no season; in every other season it burns as the map placed it.
void Lamp_blue::_ready() {
  light = get<eng::PointLight2D>("Light2D");
  if (light && holds_in(kBlueLampOff, season_now())) light->enabled = false;
}

std::unique_ptr<Lamp_blue> make_lamp_blue(eng::Color color, double energy, double radius,
                                          std::string name) {
  auto lamp = std::make_unique<Lamp_blue>(std::move(name));
  add_picture(*lamp, "Sprite", "Level/Props/Lamp_blue.png", Lamp_blue::kFrame);
  add_box(*lamp, kLampFootCentre, kLampFootHalf);
  add_light(*lamp, kLampGlow, color, energy, radius);
  return lamp;
}

}  // namespace game
