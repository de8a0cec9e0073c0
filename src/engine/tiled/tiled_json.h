#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/tiled/tiled_map.h"

// Shared by the map loader and the project reader: one property value as Tiled writes it.
namespace eng::tiled::detail {

// Reads {"name", "type", "value"} into `out`. A missing value gives the type's zero (the editor
// leaves it out for some defaults). False with `why` for an unknown type or a value that does
// not fit the type.
bool read_property(const nlohmann::json& j, Property& out, std::string& why, bool value_required);

// "#RRGGBB" or "#AARRGGBB"; an empty text is "no colour" (all zero).
bool parse_color(const std::string& text, Color& out);

}  // namespace eng::tiled::detail
