/*
 * Builds the racers' animation library and wires a state machine to it. The two halves meet only
 * through animation names: make_library stores a clip under state plus facing suffix, and
 * build_player_state_machine asks for the same string, both by way of anim_name and the one facing
 * table. A state listed for blending therefore needs a clip for each of the four facings. "Sit"
 * has no facing and stands outside that scheme.
 */
#include "game/player/player_animations.h"

#include <string>

#include "art/racer.h"

namespace game {

namespace {

using art::Facing;
using art::FrameKind;

struct FacingPoint {
  Facing facing;
  // The blend point of this facing; y grows downwards, so {0, 1} is down.
  eng::Vec2 position;
  std::string_view suffix;
  const char* slipstream;  // the racer's operation that turns its slipstream look this way
};

constexpr std::array<FacingPoint, 4> kFacings{{
    {Facing::Down, {0, 1}, "_down", "play_slipstream_down"},
    {Facing::Left, {-1, 0}, "_left", "play_slipstream_left"},
    {Facing::Right, {1, 0}, "_right", "play_slipstream_right"},
    {Facing::Up, {0, -1}, "_up", "play_slipstream_up"},
}};

constexpr double kWalkFps = 8.0;
constexpr double kRollFps = 6.0;
constexpr int kWalkSteps = 4;

// Frames shown one after another, each for 1/fps seconds; a looping animation ends where the
// first frame starts again.
eng::Animation frame_sequence(const std::vector<int>& frames, double fps, bool loop) {
  eng::Animation a;
  a.loop = loop;
  a.length = double(frames.size()) / fps;
  // Frame numbers are indices into the sheet, so they must jump from key to key; blending between
  // them would show unrelated frames.
  eng::PropertyTrack& t = a.add_property_track("frame", eng::Interpolation::Step);
  for (size_t i = 0; i < frames.size(); ++i)
    t.add_key(double(i) / fps, frames[i]);
  return a;
}

std::string anim_name(std::string_view state, const FacingPoint& f) {
  return std::string(state) + std::string(f.suffix);
}

eng::AnimationLibrary make_library() {
  eng::AnimationLibrary lib;
  for (const FacingPoint& f : kFacings) {
    lib.add(anim_name("Idle", f),
            frame_sequence({art::racer_frame(FrameKind::Idle, f.facing)}, 1.0, true));
    std::vector<int> walk;
    for (int s = 0; s < kWalkSteps; ++s)
      walk.push_back(art::racer_frame(FrameKind::Walk, f.facing, s));
    lib.add(anim_name("Walk", f), frame_sequence(walk, kWalkFps, true));

    // The inverse of the length serves as fps, so the single frame lasts 1 / (1 / 0.4) = 0.4
    // seconds and the method key falls exactly on the end.
    eng::Animation use = frame_sequence({art::racer_frame(FrameKind::Use, f.facing)},
                                        1.0 / kUseAnimationLength, false);
    use.add_method_key(kUseAnimationLength, std::string(kUseFinishedMethod));
    lib.add(anim_name("Use", f), std::move(use));

    // The index is both the chair id and the sheet colour, so the order of kRollStates matters.
    for (size_t chair = 0; chair < kRollStates.size(); ++chair) {
      const int colour = int(chair);
      eng::Animation roll =
          frame_sequence({art::racer_frame(FrameKind::Roll, f.facing, colour),
                          art::racer_frame(FrameKind::RollWobble, f.facing, colour)},
                         kRollFps, true);
      // Every turn of the wheels points the slipstream look the way the rider faces.
      roll.add_method_key(0.0, f.slipstream);
      lib.add(anim_name(kRollStates[chair], f), std::move(roll));
    }
  }
  lib.add("Sit", frame_sequence({art::racer_frame(FrameKind::Couch)}, 1.0, true));
  return lib;
}

}  // namespace

const eng::AnimationLibrary& player_animation_library() {
  // Built on the first call and kept until the program ends, which keeps the pointer handed to
  // state machines valid.
  static const eng::AnimationLibrary lib = make_library();
  return lib;
}

void build_player_state_machine(eng::AnimationStateMachine& machine) {
  machine.set_library(&player_animation_library());
  for (std::string_view state : kFacingStates) {
    machine.add_blend_space(std::string(state));
    for (const FacingPoint& f : kFacings)
      machine.add_blend_point(state, f.position, anim_name(state, f));
  }
  machine.add_state("Sit", "Sit");
}

}  // namespace game
