#include "engine/physics/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

SpatialGrid::SpatialGrid(double cell_size) : inv_cell_(1.0 / std::max(1.0, cell_size)) {}

bool SpatialGrid::finite_box(const Rect2& b) {
  return std::isfinite(b.position.x) && std::isfinite(b.position.y) && std::isfinite(b.size.x) &&
         std::isfinite(b.size.y);
}

SpatialGrid::Range SpatialGrid::range_of(const Rect2& b) const {
  // Clamp far-away coordinates so the cell index stays an int.
  auto cell = [this](double v) {
    return int(std::clamp(std::floor(v * inv_cell_), -1.0e9, 1.0e9));
  };
  return {cell(b.position.x), cell(b.position.y), cell(b.position.x + b.size.x),
          cell(b.position.y + b.size.y)};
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
  p.big = p.cells.count() > kMaxEntryCells;
  if (p.big) {
    big_.push_back(id);
    return;
  }
  for (int y = p.cells.y0; y <= p.cells.y1; ++y)
    for (int x = p.cells.x0; x <= p.cells.x1; ++x)
      cells_[key(x, y)].push_back(id);
}

void SpatialGrid::unlink(uint32_t id) {
  Proxy& p = proxies_[id];
  if (p.big) {
    std::erase(big_, id);
  } else {
    for (int y = p.cells.y0; y <= p.cells.y1; ++y)
      for (int x = p.cells.x0; x <= p.cells.x1; ++x) {
        auto it = cells_.find(key(x, y));
        if (it == cells_.end()) continue;
        auto& v = it->second;
        auto pos = std::find(v.begin(), v.end(), id);
        if (pos != v.end()) {
          *pos = v.back();
          v.pop_back();
        }
      }
  }
  p.cells = {};
  p.big = false;
}

uint32_t SpatialGrid::insert(const Rect2& box, uint64_t payload) {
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
  if (finite_box(box) && !p.big && p.cells == range_of(box) && p.cells.count() > 0) return;
  unlink(id);
  link(id);
}

void SpatialGrid::remove(uint32_t id) {
  if (id >= proxies_.size() || !proxies_[id].alive) return;
  unlink(id);
  proxies_[id].alive = false;
  free_.push_back(id);
  --alive_;
}

}  // namespace eng
