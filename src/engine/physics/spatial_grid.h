#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/rect2.h"

namespace eng {

// Uniform grid over world space for the broad phase. Each entry (a shape) sits in every cell
// its box touches, so a query costs what is near it, not what is in the level. Entries larger
// than a few hundred cells (a floor-wide boundary) go to a short list every query checks.
// Each entry carries tag bits (its object's collision layer), so a query for a mask passes over
// what it could never match without looking at its box.
class SpatialGrid {
 public:
  explicit SpatialGrid(double cell_size = 64.0);

  uint32_t insert(const Rect2& box, uint64_t payload, uint32_t tags = ~0u);
  // Only touches the cell lists when the box crosses into other cells.
  void update(uint32_t proxy, const Rect2& box);
  void set_tags(uint32_t proxy, uint32_t tags);
  void remove(uint32_t proxy);
  size_t size() const { return alive_; }

  // Whether query(box) walks the cells under the box (a finite box over not too many cells)
  // rather than every entry.
  bool searches_cells(const Rect2& box) const {
    return !finite_box(box) || range_of(box).count() <= kMaxQueryCells;
  }
  static bool finite_box(const Rect2& b) {
    return std::isfinite(b.position.x) && std::isfinite(b.position.y) && std::isfinite(b.size.x) &&
           std::isfinite(b.size.y);
  }
  // The grid's meeting test: touching boxes meet.
  static bool touches(const Rect2& a, const Rect2& b) {
    return a.position.x <= b.position.x + b.size.x && b.position.x <= a.position.x + a.size.x &&
           a.position.y <= b.position.y + b.size.y && b.position.y <= a.position.y + a.size.y;
  }

  // Calls fn(payload) once for every entry whose box meets `box` (touching counts) and whose
  // tags meet `tag_mask`, in a fixed order: the big entries, then cell by cell, row by row.
  template <class Fn>
  void query(const Rect2& box, Fn&& fn, uint32_t tag_mask = ~0u) {
    if (!finite_box(box)) return;
    next_stamp();
    auto visit = [&](uint32_t id) {
      Proxy& p = proxies_[id];
      if ((p.tags & tag_mask) == 0 || p.stamp == stamp_) return;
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
        const uint32_t c = find_cell(key(x, y));
        if (c == kNoCell) continue;
        for (const Entry& e : lists_[c])
          if (e.tags & tag_mask) visit(e.id);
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
    uint32_t tags = ~0u;
    bool big = false;
    bool alive = false;
  };

  // A cell's entry carries its proxy's tags, so a query skips what its mask cannot meet
  // without reading the proxy.
  struct Entry {
    uint32_t id;
    uint32_t tags;
  };

  static constexpr uint32_t kNoCell = ~0u;
  // Cell coordinates stay within ±1e9, so this key names no cell.
  static constexpr uint64_t kEmptyKey = 0x8000000080000000ull;

  static uint64_t key(int x, int y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
  static size_t slot_of(uint64_t k, size_t table_mask) {
    return size_t((k * 0x9E3779B97F4A7C15ull) >> 32) & table_mask;
  }
  Range range_of(const Rect2& b) const;
  int cell_of(double v) const;
  void next_stamp();
  void link(uint32_t id);
  void unlink(uint32_t id);
  // The list of a cell, or kNoCell; cells are never forgotten once made.
  uint32_t find_cell(uint64_t k) const {
    if (table_keys_.empty()) return kNoCell;
    const size_t mask = table_keys_.size() - 1;
    for (size_t i = slot_of(k, mask);; i = (i + 1) & mask) {
      if (table_keys_[i] == k) return table_lists_[i];
      if (table_keys_[i] == kEmptyKey) return kNoCell;
    }
  }
  uint32_t make_cell(uint64_t k);
  void grow_table();

  double inv_cell_;
  // Open addressing, power-of-two size, at most half full: cell key → index into lists_.
  std::vector<uint64_t> table_keys_;
  std::vector<uint32_t> table_lists_;
  std::vector<std::vector<Entry>> lists_;
  std::vector<Proxy> proxies_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> big_;
  uint32_t stamp_ = 0;
  size_t alive_ = 0;
};

}  // namespace eng
