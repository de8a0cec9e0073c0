#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/tiled/tiled_map.h"
#include "engine/tiled/tiled_project.h"

namespace eng::tiled {

// Reads a .tmj map and the external .tsj tilesets it names (paths relative to the map).
//
// With a project, every object, layer and map that names a class is checked against it: an
// unknown class, a property the class does not declare, a property of another type, or a
// declared property without default that the object leaves out refuses the whole map. Left-out
// properties are filled in from the class defaults, so the result holds every declared property.
// The message names the map, the object (name and id) and the property. Nothing is guessed.
std::optional<Map> load_map(const std::string& path, const Project* project, std::string& error);

// The same from a parsed document; `path` names the map in messages and anchors relative paths.
std::optional<Map> parse_map(const nlohmann::json& doc, const std::string& path,
                             const Project* project, std::string& error);

// Reads one tileset file.
std::optional<Tileset> load_tileset(const std::string& path, std::string& error);

}  // namespace eng::tiled
