#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/rect2.h"

namespace eng {

// Uniform grid over world space for the broad phase. Each entry (a shape) sits in every cell
// its box touches, so a query costs what is near it, not what is in the level. Entries larger
// than a few hundred cells (a floor-wide boundary) go to a short list every query checks.
class SpatialGrid {
 public:
  explicit SpatialGrid(double cell_size = 64.0);

  uint32_t insert(const Rect2& box, uint64_t payload);
  // Only touches the cell lists when the box crosses into other cells.
  void update(uint32_t proxy, const Rect2& box);
  void remove(uint32_t proxy);
  size_t size() const { return alive_; }

  // Calls fn(payload) once for every entry whose box meets `box` (touching counts).
  template <class Fn>
  void query(const Rect2& box, Fn&& fn) {
    if (!finite_box(box)) return;
    next_stamp();
    auto visit = [&](uint32_t id) {
      Proxy& p = proxies_[id];
      if (p.stamp == stamp_) return;
      p.stamp = stamp_;
      if (touches(p.box, box)) fn(p.payload);
    };
    for (uint32_t id : big_)
      visit(id);
    const Range r = range_of(box);
    if (r.count() > kMaxQueryCells) {
      for (uint32_t id = 0; id < proxies_.size(); ++id)
        if (proxies_[id].alive && !proxies_[id].big) visit(id);
      return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) {
        auto it = cells_.find(key(x, y));
        if (it == cells_.end()) continue;
        for (uint32_t id : it->second)
          visit(id);
      }
  }

 private:
  static constexpr int64_t kMaxEntryCells = 512;
  static constexpr int64_t kMaxQueryCells = 1024;

  struct Range {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int64_t count() const { return int64_t(x1 - x0 + 1) * int64_t(y1 - y0 + 1); }
    bool operator==(const Range&) const = default;
  };
  struct Proxy {
    Rect2 box;
    Range cells;
    uint64_t payload = 0;
    uint32_t stamp = 0;
    bool big = false;
    bool alive = false;
  };

  static bool finite_box(const Rect2& b);
  static bool touches(const Rect2& a, const Rect2& b) {
    return a.position.x <= b.position.x + b.size.x && b.position.x <= a.position.x + a.size.x &&
           a.position.y <= b.position.y + b.size.y && b.position.y <= a.position.y + a.size.y;
  }
  static uint64_t key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
  Range range_of(const Rect2& b) const;
  void next_stamp();
  void link(uint32_t id);
  void unlink(uint32_t id);

  double inv_cell_;
  std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
  std::vector<Proxy> proxies_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> big_;
  uint32_t stamp_ = 0;
  size_t alive_ = 0;
};

}  // namespace eng
