/*
 * Keeps boxes in a hashed uniform grid so that a query can look up just the cells it covers.
 * Inserting a box creates a proxy and links it into the list of each cell it touches, or into one
 * shared list when it covers too many; moving or removing it undoes that link through the cell
 * range stored in the proxy. Cells are found through an open-addressed table that maps a cell key
 * to a list index, and per-query stamps keep a proxy found in several cells from being reported
 * twice.
 */
#include "engine/physics/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

// The floor of 1.0 rules out a division by zero and a negative cell size.
SpatialGrid::SpatialGrid(double cell_size) : inv_cell_(1.0 / std::max(1.0, cell_size)) {}

// floor(v / cell), clamped to ±1e9 so far-away coordinates keep the index an int; v is finite.
// Without the library floor call: a race asks this several hundred times a step.
int SpatialGrid::cell_of(double v) const {
  const double c = v * inv_cell_;
  // Written as a negation so that NaN would also land here rather than reach the int conversion.
  if (!(c > -1.0e9)) return -1000000000;
  if (c >= 1.0e9) return 1000000000;
  const int i = int(c);  // toward zero
  // Truncation rounds negatives up, so this steps them down: -0.5 becomes 0, then -1, while an
  // exact -1.0 stays.
  return i - int(c < double(i));
}

SpatialGrid::Range SpatialGrid::range_of(const Rect2& b) const {
  // The far edge's cell is included: with cells of 64, a box from 0 to 64 covers cells 0 and 1, so
  // it shares one with a box starting at 64.
  return {cell_of(b.position.x), cell_of(b.position.y), cell_of(b.position.x + b.size.x),
          cell_of(b.position.y + b.size.y)};
}

uint32_t SpatialGrid::make_cell(uint64_t k) {
  const uint32_t found = find_cell(k);
  if (found != kNoCell) return found;
  // Grows before probing, since growing moves the slots. Staying at most half full guarantees an
  // empty slot to end each probe; the 33rd cell takes a table of 64 to 128.
  if ((lists_.size() + 1) * 2 > table_keys_.size()) grow_table();
  const size_t mask = table_keys_.size() - 1;
  size_t i = slot_of(k, mask);
  while (table_keys_[i] != kEmptyKey)
    i = (i + 1) & mask;
  table_keys_[i] = k;
  table_lists_[i] = uint32_t(lists_.size());
  lists_.emplace_back();
  return table_lists_[i];
}

void SpatialGrid::grow_table() {
  const size_t size = std::max<size_t>(64, table_keys_.size() * 2);
  std::vector<uint64_t> keys(size, kEmptyKey);
  std::vector<uint32_t> lists(size, kNoCell);
  for (size_t j = 0; j < table_keys_.size(); ++j) {
    if (table_keys_[j] == kEmptyKey) continue;
    // The slot depends on the table size, so keys are placed anew; the list indices they map to
    // stay valid.
    size_t i = slot_of(table_keys_[j], size - 1);
    while (keys[i] != kEmptyKey)
      i = (i + 1) & (size - 1);
    keys[i] = table_keys_[j];
    lists[i] = table_lists_[j];
  }
  table_keys_.swap(keys);
  table_lists_.swap(lists);
}

void SpatialGrid::next_stamp() {
  if (++stamp_ != 0) return;
  for (Proxy& p : proxies_)  // wrapped around: old marks must not look like this query's
    p.stamp = 0;
  stamp_ = 1;
}

void SpatialGrid::link(uint32_t id) {
  Proxy& p = proxies_[id];
  if (!finite_box(p.box)) {
    p.cells = {};
    p.big = false;
    return;  // a shape with a broken transform meets nothing
  }
  p.cells = range_of(p.box);
  // A box over 32 by 16 cells makes exactly 512 and still goes into the cells.
  p.big = p.cells.count() > kMaxEntryCells;
  if (p.big) {
    big_.push_back(id);
    return;
  }
  for (int y = p.cells.y0; y <= p.cells.y1; ++y)
    for (int x = p.cells.x0; x <= p.cells.x1; ++x)
      lists_[make_cell(key(x, y))].push_back({id, p.tags});
}

void SpatialGrid::unlink(uint32_t id) {
  Proxy& p = proxies_[id];
  if (p.big) {
    std::erase(big_, id);
  } else {
    // Walks the range saved by link, not the current box, which update has already overwritten.
    for (int y = p.cells.y0; y <= p.cells.y1; ++y)
      for (int x = p.cells.x0; x <= p.cells.x1; ++x) {
        const uint32_t c = find_cell(key(x, y));
        if (c == kNoCell) continue;
        auto& v = lists_[c];
        auto pos = std::find_if(v.begin(), v.end(), [id](const Entry& e) { return e.id == id; });
        if (pos != v.end()) {
          *pos = v.back();
          v.pop_back();
        }
      }
  }
  p.cells = {};
  p.big = false;
}

uint32_t SpatialGrid::insert(const Rect2& box, uint64_t payload, uint32_t tags) {
  uint32_t id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = uint32_t(proxies_.size());
    proxies_.emplace_back();
  }
  Proxy& p = proxies_[id];
  p.box = box;
  p.payload = payload;
  p.tags = tags;
  p.alive = true;
  p.stamp = 0;
  link(id);
  ++alive_;
  return id;
}

void SpatialGrid::update(uint32_t id, const Rect2& box) {
  if (id >= proxies_.size() || !proxies_[id].alive) return;
  Proxy& p = proxies_[id];
  p.box = box;
  // Queries read the box from the proxy, so while the cells stay the same, storing it is enough.
  if (finite_box(box) && !p.big && p.cells == range_of(box) && p.cells.count() > 0) return;
  unlink(id);
  link(id);
}

void SpatialGrid::set_tags(uint32_t id, uint32_t tags) {
  if (id >= proxies_.size() || !proxies_[id].alive) return;
  Proxy& p = proxies_[id];
  p.tags = tags;
  // Big entries have no per-cell copy of the tags to refresh.
  if (p.big) return;
  for (int y = p.cells.y0; y <= p.cells.y1; ++y)
    for (int x = p.cells.x0; x <= p.cells.x1; ++x) {
      const uint32_t c = find_cell(key(x, y));
      if (c == kNoCell) continue;
      for (Entry& e : lists_[c])
        if (e.id == id) e.tags = tags;
    }
}

void SpatialGrid::remove(uint32_t id) {
  if (id >= proxies_.size() || !proxies_[id].alive) return;
  unlink(id);
  proxies_[id].alive = false;
  // The id may go to the next insert, so the caller must drop it. Clearing `alive` first makes a
  // repeated remove return early instead of freeing the id twice.
  free_.push_back(id);
  --alive_;
}

}  // namespace eng
