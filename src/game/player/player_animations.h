#pragma once

#include <array>
#include <string_view>

#include "engine/anim/animation.h"
#include "engine/anim/state_machine.h"

namespace game {

// The roll state of the animation machine per desk chair id: the racer rolls in its chair's
// colour.
inline constexpr std::array<std::string_view, 6> kRollStates{
    "Roll", "RollGreen", "RollRed", "RollYellow", "RollBlue", "RollViolet"};

// The states that blend over the racer's facing (all but "Sit").
inline constexpr std::array<std::string_view, 9> kFacingStates{
    "Idle", "Walk", "Use", "Roll", "RollGreen", "RollRed", "RollYellow", "RollBlue", "RollViolet"};

// How long the reach of a use lasts; the racer stands still in USE for that long when there is
// nothing to use.
inline constexpr double kUseAnimationLength = 0.4;

// The method the use animations call when the reach ends.
inline constexpr std::string_view kUseFinishedMethod = "use_animation_finished";

// Every racer animation, one per state and facing, keying the sprite's "frame" from the racer
// sheet's frame table. Shared by all racers: the sheets differ, the frame numbers do not.
const eng::AnimationLibrary& player_animation_library();

// States and blend points of a racer's animation machine over player_animation_library().
void build_player_state_machine(eng::AnimationStateMachine& machine);

}  // namespace game
