#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/input/input_map.h"

namespace eng {

// One row of a control table: an action, its deadzone and the bindings it starts with.
struct ActionRow {
  std::string_view name;
  double deadzone;
  std::vector<Binding> bindings;
  DeadZoneShape shape = DeadZoneShape::PerAxis;
};

// Adds every action of `table` with its bindings, replacing the bindings of those that exist;
// other actions stay.
void load_actions(InputMap& map, std::span<const ActionRow> table);

}  // namespace eng
