#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tiled/tiled_map.h"
#include "engine/tiled/tiled_project.h"

namespace eng {
class Node;
class Node2D;
}  // namespace eng

namespace game {

class Home_Level;

// What a class factory gets besides its object: the map, and a way to ask for links to other
// objects once every object is built (an opponent's race lines).
struct LevelBuildContext {
  const eng::tiled::Map& map;
  std::string error;  // set by a factory that refuses its object
  std::map<int, eng::Node*> by_object_id;
  std::vector<std::function<bool(LevelBuildContext&)>> links;

  // The node built for a map object id, or nullptr.
  eng::Node* node_of(int object_id) const;
};

// Sets ctx.error with the map and the object (its name and id, or its id alone), and gives
// nullptr: what a factory returns for an object it refuses.
std::nullptr_t refuse_object(LevelBuildContext& ctx, const eng::tiled::Object& o,
                             const std::string& why);
// The object's name, or `fallback` for an object without one.
std::string name_or(const eng::tiled::Object& o, const char* fallback);

// Builds the scene node of one map object of a class; nullptr (with ctx.error) refuses it.
using LevelClassFactory =
    std::function<std::unique_ptr<eng::Node>(const eng::tiled::Object&, LevelBuildContext&)>;

// Builds the node of a group layer of a class (its children are the layer's own).
using LevelGroupFactory = std::function<std::unique_ptr<eng::Node2D>(const eng::tiled::Layer&)>;

// The one table from a map class to what the game makes of it. Later behaviours (the
// opponents' driving, pickups, props) replace or add entries before a level is built.
std::map<std::string, LevelClassFactory, std::less<>>& level_classes();
// The same for group layers; a group without a class is a plain node.
std::map<std::string, LevelGroupFactory, std::less<>>& level_group_classes();

// A level scene from a map: tile layers become baked floor pictures and wall bodies, object
// layers become the objects of their classes, groups become nodes of the layer's name; the
// screens, cameras, tints and the music come from code and the map's own properties. nullptr,
// with a message naming the map and the object, when something cannot be built.
std::unique_ptr<Home_Level> build_level(const eng::tiled::Map& map, std::string& error);

// The data folder the levels are read from: the picture library's, else the source tree's.
std::string level_data_dir();
// The project file that declares the classes, read once.
const eng::tiled::Project* level_project(std::string& error);
// Loads data/levels/<name>.tmj and builds it; nullptr with a message on failure.
std::unique_ptr<Home_Level> load_level(const std::string& name, std::string& error);

// The resource name of a file under the data folder ("tiles/home0.png"), or the path as given
// when it lies outside.
std::string data_resource_name(const std::string& path);

}  // namespace game
