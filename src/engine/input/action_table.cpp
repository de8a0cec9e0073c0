/*
 * Registers each table row's action before binding it, since set_bindings ignores unknown names.
 */
#include "engine/input/action_table.h"

namespace eng {

void load_actions(InputMap& map, std::span<const ActionRow> table) {
  for (const auto& row : table) {
    map.add_action(row.name, row.deadzone, row.shape);
    map.set_bindings(row.name, row.bindings);
  }
}

}  // namespace eng
