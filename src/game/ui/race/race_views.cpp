/*
 * Turns a running race into screen boxes and finds a place for one more box among them. race_views
 * walks the scene tree for the views, and racer_boxes maps racers and chairs through one of them,
 * while screen_text_boxes takes rectangles from the controls themselves. Lists of such boxes fit
 * the keep_clear argument of free_spot. Nothing is kept between calls, so a result describes only
 * the moment it was taken.
 */
#include "game/ui/race/race_views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/node.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_size.h"
#include "engine/render/viewport_view.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/level/desk_chair.h"
#include "game/player/racer_body.h"

namespace game {

namespace {

using eng::Rect2;
using eng::Vec2;

constexpr Vec2 kRacerFrame{24, 24};
constexpr Vec2 kChairPicture{16, 16};

// Both extents must be positive before they are multiplied: boxes apart on both axes give two
// negatives, whose product would look like an overlap. Boxes that merely touch give 0.
double overlap_area(const Rect2& a, const Rect2& b) {
  const double w = std::min(a.end().x, b.end().x) - std::max(a.position.x, b.position.x);
  const double h = std::min(a.end().y, b.end().y) - std::max(a.position.y, b.position.y);
  return w > 0 && h > 0 ? w * h : 0.0;
}

}  // namespace

Vec2 RaceView::to_screen(Vec2 world) const {
  return screen.position + world_to_screen.xform(world);
}

std::vector<RaceView> race_views(eng::Node& scene) {
  std::vector<RaceView> views;
  eng::Camera2D* main_camera = nullptr;
  eng::for_each_in_tree(&scene, [&](eng::Node* n) {
    if (n->is_queued_for_deletion()) return;
    if (auto* v = dynamic_cast<eng::ViewportView*>(n)) {
      if (eng::Camera2D* cam = v->camera())
        views.push_back({v->screen_rect, cam->view_transform(v->screen_rect.size)});
    } else if (auto* c = dynamic_cast<eng::Camera2D*>(n); c && c->current && !main_camera) {
      main_camera = c;
    }
  });
  // The current camera counts only when no viewport view was added, so a split screen never gains
  // a third, full-screen view.
  if (views.empty() && main_camera)
    views.push_back({{{0, 0}, eng::kCanvasSize}, main_camera->view_transform(eng::kCanvasSize)});
  return views;
}

std::vector<Rect2> racer_boxes(eng::Node& scene, const RaceView& view) {
  std::vector<Rect2> boxes;
  eng::for_each_in_tree(&scene, [&](eng::Node* n) {
    if (n->is_queued_for_deletion()) return;
    const auto* body = dynamic_cast<const eng::Node2D*>(n);
    if (!body) return;
    if (dynamic_cast<const RacerBody*>(n)) {
      const Vec2 feet = view.to_screen(body->global_position());
      // The frame keeps its 24x24 size whatever the view's scale. Feet at (100, 80) give a box
      // from (88, 56) to (112, 80).
      boxes.push_back({feet - Vec2{kRacerFrame.x / 2, kRacerFrame.y}, kRacerFrame});
    } else if (dynamic_cast<const Desk_chair*>(n) && body->is_visible_in_tree()) {
      boxes.push_back(
          {view.to_screen(body->global_position()) - kChairPicture / 2.0, kChairPicture});
    }
  });
  return boxes;
}

std::vector<Rect2> screen_text_boxes(eng::Node& scene,
                                     const std::vector<const eng::Node*>& except) {
  std::vector<Rect2> boxes;
  eng::for_each_in_tree(&scene, [&](eng::Node* n) {
    const auto* c = dynamic_cast<const eng::ui::Control*>(n);
    if (!c || !c->is_visible_in_tree()) return;
    if (std::find(except.begin(), except.end(), n) != except.end()) return;
    Rect2 r = c->global_rect();
    if (const auto* l = dynamic_cast<const eng::ui::Label*>(c)) {
      // A label that is empty or holds only spaces shows nothing, so it blocks no spot; other
      // labels count with their text's size, not their full control rectangle.
      if (l->text.find_first_not_of(' ') == std::string::npos) return;
      r = {r.position + l->line_origin(0), l->text_size()};
    }
    if (r.size.x <= 0 || r.size.y <= 0 || r.size.x >= eng::kCanvasWidth) return;
    boxes.push_back(r);
  });
  return boxes;
}

Rect2 free_spot(const Rect2& view, Vec2 size, const std::vector<Rect2>& ink,
                const std::vector<Rect2>& keep_clear) {
  // Rows as fractions of the view's height (the box's centre), then columns across it.
  constexpr std::array<double, 13> kRows{0.3,  0.72, 0.18, 0.84, 0.4,  0.62, 0.08,
                                         0.94, 0.5,  0.24, 0.78, 0.12, 0.9};
  constexpr std::array<double, 7> kColumns{0.5, 0.3, 0.7, 0.15, 0.85, 0.05, 0.95};
  Rect2 best;
  double least = std::numeric_limits<double>::infinity();
  // Columns are the outer loop, so all 13 heights of the middle column are tried before the box
  // moves sideways.
  for (double col : kColumns)
    for (double row : kRows) {
      Vec2 at = view.position + Vec2{view.size.x * col, view.size.y * row} - size / 2.0;
      // The outer max wins, so a box wider than the view starts at its left edge. In a view from 0
      // to 160, a box 40 wide at column 0.95 would start at 132 and is pulled back to 120.
      at.x = std::max(view.position.x, std::min(at.x, view.end().x - size.x));
      at.y = std::max(view.position.y, std::min(at.y, view.end().y - size.y));
      const Rect2 spot{{std::round(at.x), std::round(at.y)}, size};
      double covered = 0;
      for (const Rect2& part : ink)
        for (const Rect2& k : keep_clear)
          covered += overlap_area({spot.position + part.position, part.size}, k);
      // The exact comparison works because overlap_area returns a plain 0 for boxes that don't
      // overlap. With no ink or nothing to keep clear, the first spot wins.
      if (covered == 0) return spot;
      // Strictly less, so the earlier spot wins a tie.
      if (covered < least) least = covered, best = spot;
    }
  return best;
}

}  // namespace game
