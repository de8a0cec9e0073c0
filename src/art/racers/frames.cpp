#include "art/racers/frames.h"

#include <algorithm>
#include <array>
#include <optional>

#include "art/draw.h"
#include "art/racers/chairs.h"

namespace art::racers {
namespace {

// The poses in RacerPose order; the fall is drawn apart (the figure lies down).
constexpr std::array<Stance, 6> kPoseStances{{
    {.bob = 1, .arms = Arms::Head, .face = Face::Scared},  // Fear
    {.lift = 2, .arms = Arms::Up, .face = Face::Happy},    // Joy
    {.bob = 1, .face = Face::Tired},                       // Sweat
    {.bob = 1, .face = Face::Sad},                         // Sad
    {.arms = Arms::Wave, .face = Face::Happy},             // Wave
    {.lift = 1, .arms = Arms::Up, .face = Face::Happy},    // Cheer
}};

eng::Image flip_h(const eng::Image& src) {
  eng::Image out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x)
      out.set(src.width() - 1 - x, y, src.get(x, y));
  return out;
}

// Left and right share the side drawing; right is the mirror image.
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

// A jump lifts the figure off its shadow, which fades as it does.
void shadow(eng::Image& frame, int w = 12, int lift = 0) {
  const int a = std::max(30, 72 - lift * 14);
  drop_shadow(frame, 12 - w / 2, 20, w, 4, uint8_t(a));
}

void sweat_drops(eng::Image& frame) {
  px(frame, 19, 5, P::Cyan);
  px(frame, 19, 6, P::Blue);
  px(frame, 4, 7, P::Cyan);
  px(frame, 4, 8, P::Blue);
}

// Lights and outlines a layer, mirrors it for a racer facing right and lays it on the frame.
void finish_facing(eng::Image& frame, eng::Image layer, Facing f) {
  shade_top_left(layer);
  outline(layer);
  if (f == Facing::Right) layer = flip_h(layer);
  frame.blit(layer, 0, 0);
}

eng::Image standing_frame(const Look& l, Facing f, const Stance& s) {
  eng::Image frame(kRacerFrameSize, kRacerFrameSize);
  shadow(frame, 12, s.lift);
  finish_facing(frame, figure_layer(l, view_of(f), s), f);
  return frame;
}

// Lying flat: the standing figure turned a quarter, head to the left, seeing stars.
eng::Image fall_frame(const Look& l) {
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
  frame.blit(lying, 0, 6);
  px(frame, 3, 6, P::Yellow);
  px(frame, 6, 4, P::Gold);
  px(frame, 9, 6, P::Yellow);
  return frame;
}

eng::Image pose_frame(const Look& l, RacerPose pose) {
  if (pose == RacerPose::Fall) return fall_frame(l);
  eng::Image f = standing_frame(l, Facing::Down, kPoseStances[size_t(pose)]);
  if (pose == RacerPose::Sweat) sweat_drops(f);
  return f;
}

// Seated on a chair (or, without one, on the couch): chair back, sitter and chair front, each
// lit and outlined on its own so the sitter reads in front of the backrest.
eng::Image sitting_frame(const Look& l, Facing f, std::optional<ChairLook> chair, int colour,
                         int wob) {
  eng::Image frame(kRacerFrameSize, kRacerFrameSize);
  const View v = view_of(f);
  shadow(frame, chair ? 16 : 12);
  Stance s;
  s.sitting = true;
  s.bob = wob;
  // Chairs without armrests put the hands in the lap.
  const bool armrests = chair && chair != ChairLook::Racing && chair != ChairLook::Toilet &&
                        chair != ChairLook::Glowing;
  s.arms = armrests ? Arms::Rest : Arms::Lap;
  if (!chair) {
    finish_facing(frame, figure_layer(l, v, s), f);
    return frame;
  }
  const ChairPaint paint = chair_paint(*chair, colour);
  if (chair == ChairLook::Glowing) wheel_glow(frame, v, f == Facing::Right);
  eng::Image back(kRacerFrameSize, kRacerFrameSize);
  chair_back(back, *chair, v, paint);
  finish_facing(frame, std::move(back), f);
  finish_facing(frame, figure_layer(l, v, s), f);
  eng::Image front(kRacerFrameSize, kRacerFrameSize);
  chair_front(front, *chair, v, paint, wob);
  finish_facing(frame, std::move(front), f);
  return frame;
}

eng::Image walk_frame(const Look& l, int i) {
  Stance s;
  s.step = i % 4;
  s.bob = (s.step % 2) ? -1 : 0;  // the body dips between steps
  return standing_frame(l, Facing(i / 4), s);
}

}  // namespace

eng::Image figure_layer(const Look& l, View v, const Stance& s) {
  eng::Image layer(kRacerFrameSize, kRacerFrameSize);
  Figure(layer, l, v, s).draw();
  return layer;
}

eng::Image draw_frame(const Look& l, ChairLook chair, int index) {
  auto in = [index](FrameKind kind) {
    const int first = racer_frame(kind);
    for (const FrameBlock& b : kRacerFrames)
      if (b.kind == kind) return index >= first && index < first + b.directions * b.variants;
    return false;
  };
  auto offset = [index](FrameKind kind) { return index - racer_frame(kind); };
  if (in(FrameKind::Idle)) return standing_frame(l, Facing(offset(FrameKind::Idle)), {});
  if (in(FrameKind::Use))
    return standing_frame(l, Facing(offset(FrameKind::Use)), {.arms = Arms::Reach});
  if (in(FrameKind::Walk)) return walk_frame(l, offset(FrameKind::Walk));
  if (in(FrameKind::Pose)) return pose_frame(l, RacerPose(offset(FrameKind::Pose)));
  if (in(FrameKind::Couch)) return sitting_frame(l, Facing::Down, std::nullopt, 0, 0);
  // Rolling rows: four directions per chair colour; the wobble rows repeat the first colours.
  const bool wobble = in(FrameKind::RollWobble);
  const int i = offset(wobble ? FrameKind::RollWobble : FrameKind::Roll);
  return sitting_frame(l, Facing(i % 4), chair, i / 4, wobble ? 1 : 0);
}

}  // namespace art::racers
