/*
 * Builds props with a flickering light and runs their flicker. The make functions attach picture,
 * body and light as children; _ready then looks the children up by name and remembers where the
 * light was placed, so it has to run before the first _process. After that each prop adds up frame
 * time and, once its pause is over, draws new random values for its light and starts counting from
 * 0. The frame handlers do nothing to a light that was not found.
 */
#include "game/level/props/flickering_lights.h"

#include <array>

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/random.h"
#include "engine/render/light2d.h"
#include "game/level/props/season_now.h"
#include "game/level/props/season_rules.h"

namespace game {

namespace {

// Each call advances the shared generator by a draw, so adding, dropping or reordering calls
// changes the values that later draws get.
double u(double lo, double hi) {
  return eng::rng().randf_range(lo, hi);
}

// `frame` is the screen picture at which the light changes to `colour`.
struct ScreenColour {
  int frame;
  eng::Color colour;
};
// A colour holds until the next listed frame comes up: green from 4 to 7, yellowish from 8 to 10,
// black at 11 and 12, red from 13 to 15. The rows are matched by equality, so their order has no
// effect.
constexpr std::array<ScreenColour, 8> kScreenColours{{
    {0, {0.41f, 0.91f, 0.9f, 1}},
    {16, {0.41f, 0.91f, 0.9f, 1}},
    {4, {0.51f, 0.95f, 0.47f, 1}},
    {21, {0.51f, 0.95f, 0.47f, 1}},
    {8, {0.69f, 0.71f, 0.39f, 1}},
    {11, {0, 0, 0, 1}},
    {13, {1, 0, 0, 1}},
    {29, {0.38f, 0.28f, 0.71f, 1}},
}};

// Footprints from the anchor, and where each light sits.
struct Build {
  const char* picture;
  // The pictures in the strip; build() plays them from 0 to frames - 1, so a value of 1 gives a
  // still picture.
  int frames;
  double fps;
  eng::Vec2 foot_centre, foot_half, light_at;
};
constexpr Build kFireplace{"Level/Props/fireplace.png", 2, 6.0, {0, -6}, {16, 9}, {0, -8}};
constexpr Build kPumpkin{"Level/Props/Burning_Pumpkin.png", 2, 4.0, {0, -3}, {6, 4}, {0, -5}};
constexpr Build kTvQlm{"Level/Props/TV_QLM.png", 1, 1.0, {0, -4}, {16, 6}, {0, -6}};
constexpr Build kTvGame{"Level/Props/TV_on_table_game.png", 1, 1.0, {0, -4}, {15, 5}, {0, -10}};
constexpr Build kXmasTree{"Level/Props/XMas_tree.png", 1, 1.0, {0, -3}, {8, 7}, {0, -20}};

// Prop supplies kFrame, which gives both the size of a picture in the strip and the sprite's
// offset from the anchor. The prop owns the parts added here, so `sprite` is only borrowed.
template <class Prop>
std::unique_ptr<Prop> build(std::unique_ptr<Prop> prop, const Build& b, const PlacedLight& l) {
  std::vector<int> frames;
  for (int i = 0; i < b.frames; ++i)
    frames.push_back(i);
  auto* sprite = add_strip(*prop, "Sprite", b.picture, Prop::kFrame.size, b.frames,
                           {{"default", frames, b.fps, true}});
  sprite->offset = Prop::kFrame.sprite_offset();
  sprite->autoplay = "default";
  add_box(*prop, b.foot_centre, b.foot_half);
  add_light(*prop, b.light_at, l.color, l.energy, l.radius);
  return prop;
}

// TV_QLM's screen: a picture of its own over the set's dark glass, 32 frames played in turn.
constexpr eng::Vec2 kScreenSize{22, 8};
constexpr eng::Vec2 kScreenAt{0, -9};
constexpr double kScreenFps = 8.0;

}  // namespace

// Looks for an exact match. Frame 4 gives green, while frame 5 gives nullopt, which tells the
// caller to leave the light alone.
std::optional<eng::Color> tv_screen_colour(int frame) {
  for (const ScreenColour& c : kScreenColours)
    if (c.frame == frame) return c.colour;
  return std::nullopt;
}

// With the default spreads the light turns by at most 0.1 * 0.04 = 0.004 either way and shifts by
// up to 60 * 0.04 * 0.5 = 1.2 across and 35 * 0.04 * 0.5 = 0.7 down or up. The pumpkin's offset
// spread of 0.75 makes that 1.8 and 1.05.
void wobble(eng::PointLight2D& light, eng::Vec2 placed, const FlameWobble& w) {
  const double r = w.roll_spread, s = w.offset_spread;
  light.rotation = FlameWobble::kRoll * FlameWobble::kAmount * u(-r, r);
  // Starts from `placed` and not from the current position; otherwise the small shifts would add
  // up and the light would drift away.
  light.position = placed + eng::Vec2{w.max_offset.x * FlameWobble::kAmount * u(-s, s),
                                      w.max_offset.y * FlameWobble::kAmount * u(-s, s)};
}

void FlickeringProp::_ready() {
  light = get<eng::PointLight2D>("Light2D");
  sprite = get<eng::AnimatedSprite2D>("Sprite");
  // Must be taken before the first wobble moves the light, as it is the centre of all later ones.
  if (light) light_placed = light->position;
  timer = 0;
}

// --- flames ----------------------------------------------------------------------------------

fireplace::fireplace(std::string name) : FlickeringProp(std::move(name)) {
  make_solid(*this);
}

void fireplace::_process(double delta) {
  timer += delta;
  // A change waits for a whole frame to end, and the reset to 0 drops the surplus. With frames of
  // 0.15 s and a time of 0.2, the timer reads 0.15 and then 0.30, so the light changes every
  // second frame.
  if (timer < time || !light) return;
  wobble(*light, light_placed, flame);
  light->energy = u(min_energy, max_energy);
  timer = 0;
}

Burning_Pumpkin::Burning_Pumpkin(std::string name) : FlickeringProp(std::move(name)) {
  make_solid(*this);
}

void Burning_Pumpkin::_ready() {
  // The base call comes first because it finds `light`.
  FlickeringProp::_ready();
  // The season is asked once, here; a change of season later does not switch this light.
  if (light && !holds_in(kPumpkinLit, season_now())) light->enabled = false;
}

// The wobble runs in every season, lit or not; the energy stays as the map placed it.
void Burning_Pumpkin::_process(double delta) {
  timer += delta;
  if (timer < kInterval || !light) return;
  wobble(*light, light_placed, flame);
  timer = 0;
}

// --- televisions -----------------------------------------------------------------------------

void Television::_ready() {
  FlickeringProp::_ready();
  if (light) light->enabled = true;
}

// The pause is drawn anew every frame, so it ends somewhere between min_time and max_time.
void Television::_process(double delta) {
  timer += delta;
  // With the defaults no pause ends before 0.1 s and each is over once the timer reaches 0.25 s.
  // At 0.175 s a frame has about an even chance of ending it. Without a light the && stops before
  // the draw.
  if (light && timer >= u(min_time, max_time)) {
    light->energy = u(min_energy, max_energy);
    timer = 0;
  }
  // Runs every frame, not only when the energy jumps, so a subclass can follow its picture without
  // delay.
  after_energy();
}

TV_QLM::TV_QLM(std::string name) : Television(std::move(name)) {
  make_solid(*this);
}

void TV_QLM::_ready() {
  Television::_ready();
  if (auto* screen = get<eng::AnimatedSprite2D>("Screen")) {
    // The screen strip has no autoplay, so it is started here from frame 0, in step with the start
    // colour below.
    screen->set_frame(0);
    screen->play("default");
  }
  // Replaces the colour the light was built with; it equals the table's entry for frame 0.
  if (light) light->color = kStartColour;
}

void TV_QLM::after_energy() {
  auto* screen = get<eng::AnimatedSprite2D>("Screen");
  if (!screen || !light) return;
  // Frames without an entry keep the last colour, so the light changes in steps and not with every
  // picture.
  if (const auto c = tv_screen_colour(screen->sheet_frame())) light->color = *c;
}

TV_on_table_game::TV_on_table_game(std::string name) : Television(std::move(name)) {
  make_solid(*this);
}

// --- Christmas tree --------------------------------------------------------------------------

XMas_tree::XMas_tree(std::string name) : FlickeringProp(std::move(name)) {
  make_solid(*this);
}

void XMas_tree::_ready() {
  FlickeringProp::_ready();
  if (!light) return;
  // Each channel is drawn from 0.3 up, so no colour comes out near black. The energy stays as
  // placed until the first blink.
  light->color = eng::Color{float(u(0.3, 1)), float(u(0.3, 1)), float(u(0.3, 1)), 1};
  light->enabled = true;
}

void XMas_tree::_process(double delta) {
  timer += delta;
  if (timer < blink_time || !light) return;
  light->color = eng::Color{float(u(0.3, 1)), float(u(0.3, 1)), float(u(0.3, 1)), 1};
  light->energy = u(min_energy, max_energy);
  timer = 0;
}

// --- building --------------------------------------------------------------------------------

std::unique_ptr<fireplace> make_fireplace(const PlacedLight& light) {
  return build(std::make_unique<fireplace>(), kFireplace, light);
}

std::unique_ptr<Burning_Pumpkin> make_burning_pumpkin(const PlacedLight& light) {
  return build(std::make_unique<Burning_Pumpkin>(), kPumpkin, light);
}

std::unique_ptr<TV_QLM> make_tv_qlm(const PlacedLight& light) {
  // build() makes the set's body, light and still picture; the moving screen is a second strip,
  // named "Screen" because _ready and after_energy look it up by that name.
  auto tv = build(std::make_unique<TV_QLM>(), kTvQlm, light);
  std::vector<int> frames;
  for (int i = 0; i < TV_QLM::kScreenFrames; ++i)
    frames.push_back(i);
  auto* screen = add_strip(*tv, "Screen", "Level/Props/TV_QLM_screen.png", kScreenSize,
                           TV_QLM::kScreenFrames, {{"default", frames, kScreenFps, true}});
  screen->position = kScreenAt;
  return tv;
}

std::unique_ptr<TV_on_table_game> make_tv_on_table_game(const PlacedLight& light) {
  auto tv = build(std::make_unique<TV_on_table_game>(), kTvGame, light);
  if (tv->get<eng::AnimatedSprite2D>("Sprite")) {
    // The table and the set are one picture; the game on its screen is a strip of its own.
    auto* screen = add_strip(*tv, "Screen", "Level/Props/TV_on_table_game_screen.png", {18, 8}, 4,
                             {{"default", {0, 1, 2, 3}, 5.0, true}});
    screen->position = {0, -13};
    // No code of this class starts the strip, so it has to start by itself.
    screen->autoplay = "default";
  }
  return tv;
}

std::unique_ptr<XMas_tree> make_xmas_tree(const PlacedLight& light) {
  return build(std::make_unique<XMas_tree>(), kXmasTree, light);
}

}  // namespace game
