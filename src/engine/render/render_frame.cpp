/*
 * Flattens the scene tree into sorted lists of draw commands, plus the lights, tint, glow and
 * views of one frame. A recursive walk passes position, colour and depth down by value in Ctx,
 * while results gather in one shared Walk. Each visible item draws into a scratch list, whose
 * commands are tagged with layer, z and a running number. After the walk these keys decide the
 * order, and the views are worked out last, since the current camera is known only then.
 */
#include "engine/render/render_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>

#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/light2d.h"
#include "engine/render/viewport_view.h"

namespace eng {
namespace {

// A command with its sort key; seq differs for every command of a walk, so equal layer and z keep
// the drawing order.
struct Keyed {
  int layer;
  int z;
  uint32_t seq;
  DrawCommand cmd;
};

struct Walk {
  RenderFrame& out;
  std::vector<Keyed> world;
  std::vector<Keyed> screen;
  std::vector<DrawCommand> scratch;
  uint32_t seq = 0;
  const Camera2D* camera = nullptr;
  std::vector<const ViewportView*> views;
};

struct Ctx {
  bool screen = false;
  int layer = 0;
  int z = 0;
  Color modulate{1, 1, 1, 1};
  Transform2 xform;    // parent's global transform (space of the layer)
  bool chain = false;  // parent is a canvas item, so transforms compose
};

// What a node is to the frame. Asked of every node every frame, so worked out once per class:
// a failed dynamic_cast walks the class tree comparing type names, seven times a node.
enum Role : unsigned {
  kLayer = 1,
  kViewport = 2,
  kGlow = 4,
  kItem = 8,
  kNode2D = 16,
  kCamera = 32,
  kTint = 64,
  kLight = 128,
};

unsigned roles_uncached(const Node* n) {
  unsigned r = 0;
  if (dynamic_cast<const CanvasLayer*>(n)) r |= kLayer;
  if (dynamic_cast<const ViewportView*>(n)) r |= kViewport;
  if (dynamic_cast<const GlowEnvironment*>(n)) r |= kGlow;
  if (dynamic_cast<const CanvasItem*>(n)) r |= kItem;
  if (dynamic_cast<const Node2D*>(n)) r |= kNode2D;
  if (dynamic_cast<const Camera2D*>(n)) r |= kCamera;
  if (dynamic_cast<const CanvasModulate*>(n)) r |= kTint;
  if (dynamic_cast<const PointLight2D*>(n)) r |= kLight;
  return r;
}

unsigned roles_of(const Node* n) {
  // A few dozen classes make up a scene: a small table by the class's type information, one
  // slot per hash, is enough (a class that loses its slot is only worked out again).
  struct Slot {
    const std::type_info* type = nullptr;
    unsigned roles = 0;
  };
  thread_local Slot slots[256];
  const std::type_info* type = &typeid(*n);
  Slot& slot = slots[(reinterpret_cast<uintptr_t>(type) >> 4) & 255];
  // The stored pointer must match before the roles count, because the later static_casts rely on
  // them without a check. The table is per thread, so it needs no lock.
  if (slot.type != type) slot = {type, roles_uncached(n)};
  return slot.roles;
}

double sort_y(const Node* n) {
  if (roles_of(n) & kNode2D) return static_cast<const Node2D*>(n)->global_position().y;
  return 0.0;
}

bool behind_parent(const Node* n) {
  return (roles_of(n) & kItem) && static_cast<const CanvasItem*>(n)->show_behind_parent;
}

void visit(const Node* n, const Ctx& ctx, Walk& w);

// Called twice per item, once for each value of `behind`, so a child is visited in exactly one of
// the two passes.
void visit_children(const Node* n, const Ctx& ctx, Walk& w, bool y_sorted, bool behind) {
  if (!y_sorted) {
    for (size_t i = 0; i < n->child_count(); ++i) {
      const Node* c = n->child(i);
      if (behind_parent(c) == behind) visit(c, ctx, w);
    }
    return;
  }
  std::vector<std::pair<double, const Node*>> order;
  for (size_t i = 0; i < n->child_count(); ++i) {
    const Node* c = n->child(i);
    if (behind_parent(c) == behind) order.emplace_back(sort_y(c), c);
  }
  // Stable, so children at the same y keep their tree order; children that are not Node2D sort as
  // y 0.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [y, c] : order)
    visit(c, ctx, w);
}

void visit(const Node* n, const Ctx& ctx, Walk& w) {
  const unsigned roles = roles_of(n);
  if (roles & kLayer) {
    const auto* layer = static_cast<const CanvasLayer*>(n);
    if (!layer->visible) return;
    // A fresh context: the position, colour and z of the layer's ancestors do not reach its
    // children.
    Ctx c;
    c.screen = true;
    c.layer = layer->layer;
    c.xform.origin = layer->offset;
    for (size_t i = 0; i < n->child_count(); ++i)
      visit(n->child(i), c, w);
    return;
  }
  if (roles & kViewport) w.views.push_back(static_cast<const ViewportView*>(n));
  if (roles & kGlow) {
    const auto* glow = static_cast<const GlowEnvironment*>(n);
    if (glow->enabled) {
      w.out.glow = true;
      w.out.glow_strength = glow->strength;
    }
  }
  if (!(roles & kItem)) {
    Ctx c = ctx;
    c.chain = false;
    // A plain node in the world breaks the chain: items below it start from their own transform,
    // not from the item above.
    c.xform = ctx.screen ? ctx.xform : Transform2{};
    if (ctx.screen) c.chain = true;  // plain nodes inside a layer keep the layer offset
    for (size_t i = 0; i < n->child_count(); ++i)
      visit(n->child(i), c, w);
    return;
  }
  const auto* item = static_cast<const CanvasItem*>(n);
  // Ends the whole branch, so a hidden item also takes its lights, cameras and children out of the
  // frame.
  if (!item->visible) return;
  if (roles & kCamera) {
    const auto* cam = static_cast<const Camera2D*>(n);
    // When several cameras are current, the last one visited wins; it matters only when the walk
    // finds no viewport.
    if (cam->current && !ctx.screen) w.camera = cam;
  }
  if ((roles & kTint) && !ctx.screen)
    w.out.world_tint = static_cast<const CanvasModulate*>(n)->color;

  Ctx c = ctx;
  // With a parent at z 5, z_index 2 gives 7 when relative and 2 otherwise.
  c.z = item->z_as_relative ? ctx.z + item->z_index : item->z_index;
  c.modulate = ctx.modulate * item->modulate;
  c.xform = ctx.chain ? ctx.xform * item->get_transform() : item->get_transform();
  c.chain = true;

  if (const auto* light = (roles & kLight) ? static_cast<const PointLight2D*>(n) : nullptr;
      light && light->enabled && !ctx.screen) {
    const Vec2 s = c.xform.get_scale();
    // A light has one radius, so under uneven scale the larger axis counts: radius 48 at scale (1,
    // -2) becomes 96.
    w.out.lights.push_back({c.xform.origin, light->color * c.modulate, light->energy,
                            light->radius * std::max(std::abs(s.x), std::abs(s.y))});
  }

  visit_children(n, c, w, item->y_sort, true);
  // The scratch list is shared by all items, so it is cleared after the children behind have used
  // it and emptied into dest before those in front do. self_modulate enters only here and so tints
  // the item but not its children.
  w.scratch.clear();
  Canvas canvas(w.scratch, c.xform, c.modulate * item->self_modulate);
  const_cast<CanvasItem*>(item)->_draw(canvas);
  auto& dest = ctx.screen ? w.screen : w.world;
  for (auto& cmd : w.scratch)
    dest.push_back({c.layer, c.z, w.seq++, std::move(cmd)});
  visit_children(n, c, w, item->y_sort, false);
}

}  // namespace

void build_render_frame(const SceneTree& tree, RenderFrame& out) {
  out.world.clear();
  out.lights.clear();
  out.screen.clear();
  out.views.clear();
  out.world_tint = {1, 1, 1, 1};
  out.glow = false;
  Walk w{out, {}, {}, {}, 0, nullptr, {}};
  visit(tree.root(), Ctx{}, w);

  auto by_key = [](const Keyed& a, const Keyed& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.z != b.z) return a.z < b.z;
    return a.seq < b.seq;
  };
  std::sort(w.world.begin(), w.world.end(), by_key);
  std::sort(w.screen.begin(), w.screen.end(), by_key);
  out.world.reserve(w.world.size());
  for (auto& k : w.world)
    out.world.push_back(std::move(k.cmd));
  out.screen.reserve(w.screen.size());
  for (auto& k : w.screen)
    out.screen.push_back(std::move(k.cmd));

  if (!w.views.empty()) {
    for (const ViewportView* v : w.views) {
      RenderView rv;
      rv.screen_rect = v->screen_rect;
      if (const Camera2D* cam = v->camera())
        v->last_view = cam->view_transform(v->screen_rect.size);
      // Without a camera the viewport keeps the view it had last.
      rv.view = v->last_view;
      out.views.push_back(rv);
    }
  } else {
    RenderView rv;
    // canvas_size is read but never written here, so it must hold the frame's size beforehand.
    rv.screen_rect = {{0, 0}, out.canvas_size};
    if (w.camera) rv.view = w.camera->view_transform(out.canvas_size);
    out.views.push_back(rv);
  }
}

}  // namespace eng
