/*
 * Narrows the menu actions to player 1 while a two-player screen is up. On entry each action's
 * bindings are saved, filtered and written back to the shared input map; on exit the saved lists
 * are restored. The map outlives this node, so both halves must run as a pair.
 */
#include "game/ui/menus/shared_focus_keys.h"

#include <algorithm>
#include <variant>

#include "engine/core/scene_tree.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr const char* kMenuActions[] = {"ui_accept", "ui_cancel", "ui_up",
                                        "ui_down",   "ui_left",   "ui_right"};
constexpr const char* kPlayer2Actions[] = {"use_2", "up_2", "down_2", "left_2", "right_2"};
constexpr int kPlayer1Pad = 0;

// Pad bindings are not judged here; they go on to for_player1_pad.
bool is_player2_key(const eng::InputMap& map, const eng::Binding& b) {
  if (!std::holds_alternative<eng::KeyBinding>(b)) return false;
  return std::any_of(std::begin(kPlayer2Actions), std::end(kPlayer2Actions),
                     [&](const char* a) { return map.has_action(a) && map.has_binding(a, b); });
}

// A binding of any pad becomes one of player 1's pad.
eng::Binding for_player1_pad(eng::Binding b) {
  // Only bindings open to any pad are tied to slot 0; one with a fixed slot keeps it.
  if (auto* button = std::get_if<eng::JoyButtonBinding>(&b);
      button && button->slot == eng::kAnySlot)
    button->slot = kPlayer1Pad;
  if (auto* axis = std::get_if<eng::JoyAxisBinding>(&b); axis && axis->slot == eng::kAnySlot)
    axis->slot = kPlayer1Pad;
  return b;
}

}  // namespace

void SharedFocusKeys::_ready() {
  const Stats_Signals* s = stats();
  // The test on saved_ stops a second run from saving the narrowed lists as if they were the full
  // ones.
  if (!tree() || !s || !s->two_players() || !saved_.empty()) return;
  eng::InputMap& map = tree()->input();
  for (const char* action : kMenuActions) {
    if (!map.has_action(action)) continue;
    std::vector<eng::Binding> kept;
    const std::vector<eng::Binding> all = map.bindings(action);
    for (const eng::Binding& b : all)
      if (!is_player2_key(map, b)) kept.push_back(for_player1_pad(b));
    saved_.emplace_back(action, all);
    map.set_bindings(action, kept);
  }
}

void SharedFocusKeys::_exit_tree() {
  if (tree())
    for (const auto& [action, bindings] : saved_)
      tree()->input().set_bindings(action, bindings);
  // Emptied so that a later _ready can save and narrow again.
  saved_.clear();
}

}  // namespace game
