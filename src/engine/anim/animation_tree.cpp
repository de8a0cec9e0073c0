/*
 * Advances a state machine each process step and passes its pose and crossed method keys to a
 * borrowed AnimationPlayer's bindings.
 */
#include "engine/anim/animation_tree.h"

#include <cstdio>

#include <fmt/core.h>

namespace eng {

void AnimationTree::set_player(AnimationPlayer* player) {
  player_ = player;
  player_watch_ = player ? player->watch() : LifeWatch{};
  machine_.set_library(player ? &player->library() : nullptr);
}

AnimationPlayer* AnimationTree::player() const {
  // Once the watch has expired this yields null, so callers do not follow the stale raw pointer.
  return player_ && !player_watch_.expired() ? player_ : nullptr;
}

void AnimationTree::_ready() {
  // A player set beforehand wins over the path.
  if (player() || anim_player.empty()) return;
  if (auto* p = get<AnimationPlayer>(anim_player))
    set_player(p);
  else
    fmt::print(stderr, "anim: {} finds no animation player at '{}'\n", name(), anim_player);
}

void AnimationTree::_process(double delta) {
  AnimationPlayer* p = player();
  if (!machine_.active || !p) return;
  std::vector<std::string> crossed;
  machine_.advance(delta, crossed);
  p->apply(machine_.playback(), crossed);
}

}  // namespace eng
