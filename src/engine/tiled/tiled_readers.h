#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/tiled/tiled_map.h"
#include "engine/tiled/tiled_members.h"
#include "engine/tiled/tiled_project.h"

// The pieces the map and tileset readers share. Each refuses (throws a Refusal) with a message
// that begins with `where`.
namespace eng::tiled::detail {

// A path from a file, relative to the file that names it.
std::string resolve_path(const std::string& base_file, const std::string& rel);
// "object 'Name' (id 3)", or "object 3" for an object without a name.
std::string object_label(const Object& o);
// The class of an object, tile or layer ("class", or "type" in older files).
std::string read_class(const nlohmann::json& j);
Properties read_properties(const nlohmann::json& j, const std::string& where);
// The class check of load_map: declared, of the declared types, defaults filled in.
void apply_class(const std::string& where, const std::string& cls, Properties& props,
                 const Project* project);
// Reads an object whose place, size and points lie within `reach`; the tile-object defaults
// (class and properties of its tile) are merged by the caller once the tilesets are known.
Object read_object(const nlohmann::json& j, const std::string& where_prefix, const Reach& reach);
// A tileset from its JSON; `in_map` begins the messages of one embedded in a map ("map …: ").
Tileset read_tileset(const nlohmann::json& j, const std::string& file, int firstgid,
                     const std::string& in_map = {});

}  // namespace eng::tiled::detail
