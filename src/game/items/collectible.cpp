/*
 * Runs the pickups that racers touch, from the building of their nodes to the effect they leave.
 * The make functions add the children by name, and the _ready methods look up those same names, so
 * "Look" or "RespawnTimer" must change in both places at once. After that body_entered drives
 * everything: a touch passes the layer and taken_ checks, then writes to the racer or to the
 * shared stats. A respawning pickup then goes dormant until its timer fires, while food frees
 * itself.
 */
#include "game/items/collectible.h"

#include <array>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/items/pickup_parts.h"
#include "game/player/player.h"
#include "game/player/racer_body.h"
#include "game/player/racer_speeds.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/haptics.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/state/vibrate.h"

namespace game {

namespace {

constexpr int kCasual = 0;
constexpr int kHard = 3;
constexpr double kHardEnergy = 50;

constexpr int kEnergyDrink = 1;
constexpr int kTurboSneakers = 2;
constexpr int kWheelShield = 3;

constexpr double kShieldAcceleration = 400, kShieldFriction = 150;

constexpr double kPickupRadius = 7;
constexpr double kFloatHeight = 2;
constexpr double kFloatPeriod = 1.2;

// The energy drink has its own picture; the five dishes stand side by side on the stand's sheet.
constexpr std::array<const char*, 6> kFoodLooks{"energydrink", "donut",  "coffee",
                                                "fries",       "hotdog", "pizza"};
// Six looks less the drink leave five, which is also the number of columns of the dish sheet.
constexpr int kDishes = int(kFoodLooks.size()) - 1;

bool is_player(int id) {
  return id == 1 || id == 2;
}

// Without stats the result is 1, which is neither kCasual nor kHard, so pickups keep their default
// energy.
int difficulty() {
  const Stats_Signals* s = stats();
  return s ? int(s->setting_int(save_keys::kDifficulty)) : 1;
}

bool vibrations_on() {
  const Stats_Signals* s = stats();
  return s && s->setting_int(save_keys::kVibrations) == 1;
}

// vibrations_on() is true only when stats() is not null, so the pointer needs no second check
// here. The last argument counts from zero: player 1 sends 0, player 2 sends 1.
void vibrate(int player, int pattern) {
  if (vibrations_on()) stats()->bus.haptics.vibrate.emit(player, pattern, player - 1);
}

void show_and_play(eng::AnimatedSprite2D* fx) {
  if (!fx) return;
  fx->show();
  fx->play();
}

template <class T>
std::unique_ptr<T> build(std::unique_ptr<T> p, const std::string& picture) {
  // The picture hangs under its own node and the pickup area under the root, so the bobbing moves
  // what is seen but not what is touched.
  auto* look = p->template add<eng::Node2D>("Look");
  if (!picture.empty()) look->template add<eng::Sprite2D>("Sprite")->set_texture(picture);
  add_pickup_area(*p, kPickupRadius);
  // The bobbing: the look goes up and down by a couple of pixels, forever.
  p->template add<eng::AnimationPlayer>("AnimationPlayer")
      ->add_animation("float", bob_animation(kFloatHeight, kFloatPeriod));
  return p;
}

}  // namespace

bool refill_player(int player, double amount, bool tell_energy_back) {
  Stats_Signals* s = stats();
  if (!s || !is_player(player)) return false;
  const double e = s->energy(player);
  const double max = s->max_energy(player);
  // A full player gets no setter call and no signal. An amount of 0 below the maximum still goes
  // through and returns true.
  if (e == max) return false;
  s->set_energy(player, e + amount);
  if (tell_energy_back) s->bus.energy.energy_not_zero.emit(player);
  // With energy 80, a maximum of 100 and an amount of 40, the setter is called with 120; if the
  // stats then read above 100, it is called again with 100.
  if (s->energy(player) > max) s->set_energy(player, max);
  return true;
}

std::string collectible_picture(int kind) {
  switch (kind) {
    case kEnergyDrink:
      return "Items/energy_drink.png";
    case kTurboSneakers:
      return "Items/turbo_sneakers.png";
    case kWheelShield:
      return "Items/wheel_shield.png";
    // The empty string makes build() leave out the sprite, so an inert kind has a bare "Look"
    // node.
    default:
      return {};
  }
}

// --- shared ----------------------------------------------------------------------------------

PickupBase::PickupBase(std::string name) : eng::Node2D(std::move(name)) {}

void PickupBase::_ready() {
  Pickup = get<eng::Area2D>("Pickup");
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  look = get<eng::Node2D>("Look");
  if (Pickup)
    Pickup->body_entered.connect(this, [this](eng::Node* b) { _on_Pickup_body_entered(b); });
  if (animationPlayer)
    animationPlayer->bind_property("look_y", [this](const eng::AnimValue& v) {
      // Values of another type are ignored, and x is kept so that only the height changes.
      if (look && std::holds_alternative<double>(v))
        look->position = eng::Vec2{look->position.x, std::get<double>(v)};
    });
}

void RespawningPickup::_ready() {
  // The base lookups come first because go_dormant() and the respawn handler work on the look and
  // Pickup found there.
  PickupBase::_ready();
  RespawnTimer = get<eng::Timer>("RespawnTimer");
  if (RespawnTimer) RespawnTimer->timeout.connect(this, [this] { _on_RespawnTimer_timeout(); });
}

void RespawningPickup::go_dormant() {
  // Set at once, whereas the area is switched off deferred because this runs inside its own
  // body_entered signal. Until the switch takes effect, this flag turns further touches away.
  taken_ = true;
  z_index = -1;
  if (look) look->hide();
  if (Pickup) {
    Pickup->set_monitoring_deferred(false);
    Pickup->set_monitorable_deferred(false);
  }
  if (RespawnTimer) RespawnTimer->start(respawnTime);
}

// Undoes go_dormant() step by step; whatever is changed there must be put back here, or the pickup
// returns half dormant.
void RespawningPickup::_on_RespawnTimer_timeout() {
  taken_ = false;
  z_index = 0;
  if (look) look->show();
  if (Pickup) {
    Pickup->set_monitoring_deferred(true);
    Pickup->set_monitorable_deferred(true);
  }
}

// --- Collectible -----------------------------------------------------------------------------

Collectible::Collectible(std::string name) : RespawningPickup(std::move(name)) {}

void Collectible::_ready() {
  RespawningPickup::_ready();
  // Reads id, so the kind must be set before the node becomes ready. queue_free() does not delete
  // at once, which is why the touch handler also checks is_queued_for_deletion().
  if (id == kEnergyDrink && difficulty() == kCasual) {
    queue_free();  // no energy drinks on casual, where nothing drains
    return;
  }
  if (id == kEnergyDrink && difficulty() == kHard) energy = kHardEnergy;
  if (animationPlayer) animationPlayer->play("float");
}

void Collectible::_on_Pickup_body_entered(eng::Node* body) {
  RacerBody* racer = racer_on_layers(body, layers::kRacer);
  if (!racer || taken_ || is_queued_for_deletion()) return;
  switch (id) {
    case kEnergyDrink:
      // An opponent leaves the drink untouched: it is not marked as taken and no respawn starts.
      if (is_player(racer->id)) energy_drink(racer->id);
      break;
    case kTurboSneakers:
      turbo_sneakers(*racer);
      break;
    case kWheelShield:
      wheel_shield(*racer);
      break;
    default:
      break;  // inert: stays as it is
  }
}

void Collectible::energy_drink(int player) {
  vibrate(player, kTickPattern);
  // The result is ignored, so a player with full energy uses up the drink as well.
  refill_player(player, energy, true);
  go_dormant();
  play_one_shot(this, "EnergyDrinkSound");
}

void give_turbo_sneakers(RacerBody& r, double turboTime) {
  r.MAX_SPEED = kTurboWalkSpeed;
  r.ROLL_SPEED = kBoostRollSpeed;
  show_and_play(r.turboFX);
  // Passes the full turboTime, with nothing added for a boost that is still running.
  if (r.turboTimer) r.turboTimer->start(turboTime);
  r.turbo = true;
  r.turbosneakers = true;
}

// The default handling back, at turbo speeds if a boost runs: this is what undoes a carpet or a
// puddle for as long as the shield lasts.
void give_wheel_shield(RacerBody& r, double turboTime) {
  // Checks turbo first, since plain walking and rolling speeds would cut short the effect of
  // sneakers already in use.
  r.MAX_SPEED = r.turbo ? kTurboWalkSpeed : kWalkSpeed;
  r.ROLL_SPEED = r.turbo ? kBoostRollSpeed : kNormalRollSpeed;
  r.ACCELERATION = kShieldAcceleration;
  r.ROLL_FRICTION = kShieldFriction;
  show_and_play(r.tiresFX);
  if (r.tiresTimer) r.tiresTimer->start(turboTime);
  r.tires = true;
}

void Collectible::turbo_sneakers(RacerBody& r) {
  give_turbo_sneakers(r, turboTime);
  // Comes before the player check, so an opponent uses up the sneakers too; only vibration and
  // sound are kept for players.
  go_dormant();
  if (!is_player(r.id)) return;
  vibrate(r.id, kTurboPattern);
  play_one_shot(this, "TurboSound");
}

void Collectible::wheel_shield(RacerBody& r) {
  give_wheel_shield(r, turboTime);
  go_dormant();
  if (!is_player(r.id)) return;
  if (vibrations_on()) {
    vibrate(r.id, kShieldPattern);
    // The pattern timer belongs to Player, not to RacerBody, hence the cast. It starts only while
    // vibrations are on.
    if (auto* p = dynamic_cast<Player*>(&r); p && p->tiresPatternTimer)
      p->tiresPatternTimer->start();
  }
  play_one_shot(this, "WheelShieldSound");
}

// --- Collectible2 ----------------------------------------------------------------------------

Collectible2::Collectible2(std::string name) : RespawningPickup(std::move(name)) {}

void Collectible2::_on_Pickup_body_entered(eng::Node* body) {
  if (!racer_on_layers(body, layers::kRacer) || taken_) return;
  // The toucher's id plays no part, and the pickup goes dormant even when player 2 is already
  // full.
  refill_player(2, energy, false);
  go_dormant();
}

// --- CollectibleOnce -------------------------------------------------------------------------

CollectibleOnce::CollectibleOnce(std::string name) : PickupBase(std::move(name)) {}

void CollectibleOnce::_ready() {
  PickupBase::_ready();
  sprite = get<eng::AnimatedSprite2D>("Look/AnimatedSprite");
  // Food on casual is worth 0 but stays in place, unlike the energy drink, and can still be
  // collected.
  if (const int d = difficulty(); d == kCasual)
    energy = 0;
  else if (d == kHard)
    energy = kHardEnergy;
  // Both ends are included, so the index runs from 0 to 5.
  const auto look_index = size_t(eng::rng().randi_range(0, int64_t(kFoodLooks.size()) - 1));
  if (sprite) {
    sprite->set_sheet_texture(look_index == 0 ? "Items/energy_drink.png"
                                              : "Items/Energy_ZeRuzu.png");
    sprite->play(kFoodLooks[look_index]);
  }
  if (animationPlayer) animationPlayer->play("float");
}

void CollectibleOnce::_on_Pickup_body_entered(eng::Node* body) {
  RacerBody* racer = racer_on_layers(body, layers::kRacer);
  if (!racer || !is_player(racer->id) || taken_ || is_queued_for_deletion()) return;
  // Marked before the signals below go out, so a touch arriving before the deferred deletion finds
  // the portion taken.
  taken_ = true;
  const int p = racer->id;
  vibrate(p, kTickPattern);
  refill_player(p, energy, true);
  play_one_shot(this, "EnergyDrinkSound");
  // Sent for each portion taken, whether or not it added energy.
  if (Stats_Signals* s = stats()) s->bus.props.FoodCollected.emit();
  queue_free();
}

// --- building --------------------------------------------------------------------------------

std::unique_ptr<Collectible> make_collectible(int kind, std::string name) {
  auto c = build(std::make_unique<Collectible>(name.empty() ? "Collectible" : std::move(name)),
                 collectible_picture(kind));
  // Set after build() but before the node is ready, because _ready() picks the difficulty rules by
  // id.
  c->id = kind;
  c->add<eng::Timer>("RespawnTimer", c->respawnTime, true);
  return c;
}

std::unique_ptr<Collectible2> make_collectible2(std::string name) {
  auto c = build(std::make_unique<Collectible2>(std::move(name)), "Items/energy_drink.png");
  c->add<eng::Timer>("RespawnTimer", c->respawnTime, true);
  return c;
}

std::unique_ptr<CollectibleOnce> make_collectible_once(std::string name) {
  // The empty picture skips the plain sprite; the animated one added next takes its place.
  auto c = build(std::make_unique<CollectibleOnce>(std::move(name)), {});
  auto* sprite = c->get<eng::Node2D>("Look")->add<eng::AnimatedSprite2D>("AnimatedSprite");
  sprite->sheet = eng::SpriteSheet{"Items/Energy_ZeRuzu.png", 12, 12, kDishes, 1};
  auto frames = std::make_shared<eng::SpriteFrames>();
  for (size_t i = 0; i < kFoodLooks.size(); ++i) {
    eng::FrameAnimation a;
    // The drink and the donut both use frame 0, each on its own texture, which _ready() selects.
    // The other dishes follow: coffee 1, fries 2, hotdog 3, pizza 4. Reordering kFoodLooks
    // therefore changes which picture each name shows.
    a.frames = {i == 0 ? 0 : int(i) - 1};
    frames->add(kFoodLooks[i], std::move(a));
  }
  sprite->set_frames(std::move(frames));
  return c;
}

}  // namespace game
