/*
 * Checks the path from Tiled files to things the engine can use: project classes, maps, collision
 * shapes and tile pictures. The map tests first load a fixture project, whose classes then supply
 * defaults and decide which object properties are acceptable. Whole files come from the fixtures
 * directory, while smaller faults are built as JSON in memory and handed to the parser. Refusals
 * are checked by the words in the error, so changing a message can break a test. The shape and
 * flip tests need no files and compare against values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tiled/tile_layer_image.h"
#include "engine/tiled/tiled_loader.h"
#include "engine/tiled/tiled_shapes.h"

namespace {

namespace tiled = eng::tiled;
using eng::Vec2;
using nlohmann::json;

// Ends in a slash, so file names are appended directly.
const std::string kFixtures = std::string(SWIVEL_TEST_DATA_DIR) + "/../tests/fixtures/levels/";

// Uses EXPECT and not ASSERT because a fatal assertion returns without a value, which a function
// with a result does not allow. After a failed load the caller still gets a project, and the
// failure is already recorded.
tiled::Project fixture_project() {
  tiled::Project p;
  std::string error;
  EXPECT_TRUE(p.load(kFixtures + "project.tiled-project", error)) << error;
  return p;
}

// Looks at this layer's own objects only, not at nested layers, and returns the first match or
// null. The pointer leads into the layer, so the map has to outlive it.
const tiled::Object* object_named(const tiled::Layer& layer, const std::string& name) {
  for (const auto& o : layer.objects)
    if (o.name == name) return &o;
  return nullptr;
}

TEST(TiledLoader, ReadsLayersFlipsShapesAndFillsClassDefaults) {
  const tiled::Project project = fixture_project();
  std::string error;
  const auto map = tiled::load_map(kFixtures + "good.tmj", &project, error);
  ASSERT_TRUE(map) << error;
  ASSERT_EQ(map->tilesets.size(), 1u);
  // Only the file name is compared, so the directory in front of it does not matter.
  EXPECT_EQ(std::filesystem::path(map->tilesets[0].image).filename(), "walls.png");
  ASSERT_NE(map->tilesets[0].tile(1), nullptr);
  EXPECT_EQ(map->tilesets[0].tile(1)->collision.size(), 1u);

  const tiled::Layer& floor = map->layers[0];
  // Tiled keeps the flip flags in the top bits of a cell's number. A small local id next to a set
  // flag shows that the bits were split off before the tile was looked up.
  const auto h = map->resolve(floor.data[2]);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->local_id, 2);
  EXPECT_TRUE(h->flip_h && !h->flip_v && !h->flip_d);
  const auto v = map->resolve(floor.data[4]);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->local_id, 3);
  EXPECT_TRUE(v->flip_v && !v->flip_h);
  const auto d = map->resolve(floor.data[5]);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->flip_d);
  EXPECT_FALSE(map->resolve(floor.data[3]));  // 0 is an empty cell

  const tiled::Layer* ysort = map->find_layer("YSort");
  ASSERT_NE(ysort, nullptr);
  EXPECT_TRUE(ysort->properties.get_bool("ysort"));
  // YSort is a group, and the objects sit in its first child layer.
  const tiled::Layer& things = ysort->layers.at(0);
  const tiled::Object* racer = object_named(things, "Racer3");
  ASSERT_NE(racer, nullptr);
  EXPECT_EQ(racer->shape, tiled::ShapeKind::Point);
  EXPECT_EQ(racer->properties.get_int("id"), 3);
  EXPECT_EQ(racer->properties.get_object("line"), 1);
  // Left out in the map, so the class default stands.
  EXPECT_DOUBLE_EQ(racer->properties.get_float("speed"), 1.5);
  const tiled::Object* zone = object_named(things, "Zone");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->properties.get_int("checkpointNo"), 1);
  EXPECT_TRUE(zone->properties.has("lastCheckpoint"));
  // The fallback passed in is true, so a false answer can only come from the stored property.
  EXPECT_FALSE(zone->properties.get_bool("lastCheckpoint", true));
  EXPECT_EQ(object_named(things, "Line")->shape, tiled::ShapeKind::Polyline);
  EXPECT_EQ(object_named(things, "Pond")->shape, tiled::ShapeKind::Ellipse);
  EXPECT_EQ(object_named(things, "Wedge")->points.size(), 3u);
  EXPECT_EQ(object_named(things, "Block")->shape, tiled::ShapeKind::Tile);
}

// A fixture file and the pieces of text its error must contain, so that whoever edits the map can
// find the object and property.
struct FileRefusal {
  const char* file;
  std::vector<std::string> mentions;
};

TEST(TiledLoader, RefusesBrokenMapFilesNamingMapObjectAndProperty) {
  const tiled::Project project = fixture_project();
  const std::vector<FileRefusal> cases{
      {"missing_required.tmj", {"missing_required.tmj", "'Opponent' (id 7)", "'id'", "Racer"}},
      {"wrong_type.tmj", {"wrong_type.tmj", "'Zone1' (id 4)", "'checkpointNo'", "string", "int"}},
      {"unknown_class.tmj", {"unknown_class.tmj", "'Sofa' (id 9)", "'Couch'"}},
      {"missing_tileset.tmj", {"missing_tileset.tmj", "no_such_tileset.tsj"}},
      {"no_such_map.tmj", {"no_such_map.tmj", "cannot be opened"}},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(tiled::load_map(kFixtures + c.file, &project, error)) << c.file;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.file << ": '" << error << "' lacks " << m;
  }
}

// A one-object map for the refusals that need no file of their own.
json map_with(json object, json extra_layer = nullptr) {
  json layers = json::array({{{"type", "objectgroup"}, {"name", "L"}, {"objects", {object}}}});
  if (!extra_layer.is_null()) layers.push_back(extra_layer);
  return {{"type", "map"},
          {"width", 2},
          {"height", 1},
          {"tilewidth", 16},
          {"tileheight", 16},
          {"layers", layers},
          {"tilesets", json::array({{{"firstgid", 1},
                                     {"name", "t"},
                                     {"tilewidth", 16},
                                     {"tileheight", 16},
                                     {"columns", 1},
                                     {"tilecount", 1},
                                     {"image", "t.png"}}})}};
}

TEST(TiledLoader, RefusesWhatCannotBeBuiltInsteadOfGuessing) {
  const tiled::Project project = fixture_project();
  // The starting point for the variants below, each changing a copy. It is also used as it is
  // where the fault lies in a layer or in the map.
  const json zone = {{"id", 5}, {"name", "Z"}, {"type", "Zone"}, {"x", 0}, {"y", 0}};
  struct Case {
    const char* what;
    json doc;
    std::string mention;
  };
  json undeclared = zone;
  // The fixture class Racer has a speed but Zone does not, so a property has to be looked up in
  // the object's own class.
  undeclared["properties"] = {{{"name", "speed"}, {"type", "float"}, {"value", 2.0}}};
  json float_for_int = zone;
  // Converting 1.5 to int would quietly give 1, which is the guessing this test rules out.
  float_for_int["properties"] = {{{"name", "checkpointNo"}, {"type", "int"}, {"value", 1.5}}};
  json two_point_polygon = {{"id", 5},
                            {"name", "P"},
                            {"x", 0},
                            {"y", 0},
                            {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 0}}}}};
  json templ = {{"id", 5}, {"template", "chair.tx"}, {"x", 0}, {"y", 0}};
  // The id is supplied, so no required member is missing, and the reference is the only fault: the
  // map's sole object has id 5, and nothing has id 42.
  json bad_ref = {{"id", 5},
                  {"name", "R"},
                  {"type", "Racer"},
                  {"x", 0},
                  {"y", 0},
                  {"properties",
                   {{{"name", "id"}, {"type", "int"}, {"value", 3}},
                    {{"name", "line"}, {"type", "object"}, {"value", 42}}}}};
  // The tileset starts at 1 and has one tile, so number 9 lies past its end.
  json tile_far = {{"id", 5}, {"name", "T"}, {"x", 0}, {"y", 0}, {"gid", 9}};
  const json base64_layer = {{"type", "tilelayer"}, {"name", "F"},          {"width", 2},
                             {"height", 1},         {"encoding", "base64"}, {"data", "AAAA"}};
  // 2 × 1 cells need two values and only one is given.
  const json short_layer = {
      {"type", "tilelayer"}, {"name", "F"}, {"width", 2}, {"height", 1}, {"data", {1}}};
  json infinite = map_with(zone);
  infinite["infinite"] = true;
  const std::vector<Case> cases{
      {"undeclared property", map_with(undeclared), "'speed' is not declared by class 'Zone'"},
      {"float for an int", map_with(float_for_int), "'checkpointNo'"},
      {"two-point polygon", map_with(two_point_polygon), "too few points"},
      {"template", map_with(templ), "template"},
      {"reference to nothing", map_with(bad_ref), "names object 42"},
      {"tile of no tileset", map_with(tile_far), "tile 9 is in no tileset"},
      {"base64 layer", map_with(zone, base64_layer), "CSV"},
      {"short layer", map_with(zone, short_layer), "1 tiles for a 2-tile layer"},
      {"infinite map", infinite, "infinite"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(tiled::parse_map(c.doc, "m.tmj", &project, error)) << c.what;
    EXPECT_NE(error.find("m.tmj"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.mention), std::string::npos) << c.what << ": " << error;
  }
}

TEST(TiledProject, MembersWithoutValueAreRequiredAndClassesAreUnique) {
  tiled::Project p = fixture_project();
  // This pointer was handed out by p, so it is used only before the parse calls below work on the
  // same project.
  const tiled::ClassType* racer = p.find_class("Racer");
  ASSERT_NE(racer, nullptr);
  // An empty default is what marks a member as required; speed has one and may therefore be left
  // out of a map.
  EXPECT_FALSE(racer->member("id")->default_value);
  ASSERT_TRUE(racer->member("speed")->default_value);
  EXPECT_EQ(racer->member("line")->type, tiled::PropertyType::Object);

  std::string error;
  // Neither class has members, so the repeated name is the only thing to object to.
  const json twice = {
      {"propertyTypes", {{{"type", "class"}, {"name", "A"}}, {{"type", "class"}, {"name", "A"}}}}};
  EXPECT_FALSE(p.parse(twice, "p.tiled-project", error));
  EXPECT_NE(error.find("'A' is declared twice"), std::string::npos) << error;
  const json bad_default = {{"propertyTypes",
                             {{{"type", "class"},
                               {"name", "B"},
                               {"members", {{{"name", "n"}, {"type", "int"}, {"value", "x"}}}}}}}};
  EXPECT_FALSE(p.parse(bad_default, "p.tiled-project", error));
  EXPECT_NE(error.find("'n'"), std::string::npos) << error;
}

// Sets just the fields that describe a shape. The rotation is in degrees, and the points matter
// only to polygons and polylines.
tiled::Object shaped(tiled::ShapeKind k, Vec2 pos, Vec2 size, double rot = 0,
                     std::vector<Vec2> pts = {}) {
  tiled::Object o;
  o.shape = k;
  o.position = pos;
  o.size = size;
  o.rotation = rot;
  o.points = std::move(pts);
  return o;
}

TEST(TiledShapes, PlacesRectanglesEllipsesAndConvexPolygonsAndRefusesTheRest) {
  std::string why;
  // A 20×10 rectangle turned 90° clockwise about its top-left corner (10, 10).
  const auto r =
      tiled::object_shape(shaped(tiled::ShapeKind::Rectangle, {10, 10}, {20, 10}, 90), why);
  ASSERT_TRUE(r) << why;
  // The unturned centre lies (10, 5) from the corner. A quarter turn clockwise with y pointing
  // down maps (x, y) to (-y, x), giving (-5, 10), and adding the corner (10, 10) gives (5, 20).
  EXPECT_NEAR(r->xform.origin.x, 5, 1e-9);
  EXPECT_NEAR(r->xform.origin.y, 20, 1e-9);
  // The half extents stay those of the unturned rectangle; the turn is carried by the transform
  // alone.
  EXPECT_EQ(r->shape.half_extents, (Vec2{10, 5}));

  // Equal axes of 8 give a true circle of radius 4. With unequal axes no single radius fits, so
  // the oval below becomes a polygon.
  const auto round = tiled::object_shape(shaped(tiled::ShapeKind::Ellipse, {0, 0}, {8, 8}), why);
  ASSERT_TRUE(round);
  EXPECT_EQ(round->shape.type, eng::ShapeType::Circle);
  EXPECT_DOUBLE_EQ(round->shape.radius, 4);
  const auto oval = tiled::object_shape(shaped(tiled::ShapeKind::Ellipse, {0, 0}, {8, 4}), why);
  ASSERT_TRUE(oval);
  EXPECT_EQ(oval->shape.type, eng::ShapeType::ConvexPolygon);

  // The position is the bottom-left corner and y points down, so the centre is at (0 + 8, 16 - 8).
  const auto tile = tiled::object_shape(shaped(tiled::ShapeKind::Tile, {0, 16}, {16, 16}), why);
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->xform.origin, (Vec2{8, 8}));  // hangs from its bottom-left corner

  // In the first polygon the point (5, 2) dents the outline inwards. The second has its three
  // points on one line and encloses nothing, and it is refused with the same words.
  const std::vector<std::pair<tiled::Object, std::string>> refused{
      {shaped(tiled::ShapeKind::Polygon, {}, {}, 0, {{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}),
       "not convex"},
      {shaped(tiled::ShapeKind::Polygon, {}, {}, 0, {{0, 0}, {5, 0}, {10, 0}}), "not convex"},
      {shaped(tiled::ShapeKind::Rectangle, {}, {0, 10}), "without area"},
      {shaped(tiled::ShapeKind::Point, {}, {}), "point"},
      {shaped(tiled::ShapeKind::Polyline, {}, {}, 0, {{0, 0}, {4, 0}}), "polyline"},
  };
  for (const auto& [o, mention] : refused) {
    // Emptied for each row, so a reason left from the one before cannot pass for this one.
    why.clear();
    EXPECT_FALSE(tiled::object_shape(o, why));
    EXPECT_NE(why.find(mention), std::string::npos) << why;
  }
}

TEST(TileLayerImage, AppliesTheEightFlipsAsTheEditorDoes) {
  // Source tile  a b    (2×2, one colour per corner)
  //              c d
  eng::Image src(2, 2);
  const eng::Rgba a{1, 0, 0, 255}, b{2, 0, 0, 255}, c{3, 0, 0, 255}, d{4, 0, 0, 255};
  // The four colours differ only in red, which is enough to tell which source corner ended up
  // where.
  src.set(0, 0, a), src.set(1, 0, b), src.set(0, 1, c), src.set(1, 1, d);
  struct Case {
    bool h, v, diag;
    std::array<eng::Rgba, 4> out;  // top-left, top-right, bottom-left, bottom-right
  };
  // All eight combinations of the three flags. The diagonal swap comes first and the mirrors
  // follow: a b / c d becomes a c / b d, and the horizontal flip then gives c a / d b, a quarter
  // turn clockwise. Mirroring first would give b d / a c, the turn the other way.
  const std::vector<Case> cases{
      {false, false, false, {a, b, c, d}}, {true, false, false, {b, a, d, c}},
      {false, true, false, {c, d, a, b}},  {true, true, false, {d, c, b, a}},
      {false, false, true, {a, c, b, d}},  // transposed
      {true, false, true, {c, a, d, b}},   // turned a quarter clockwise
      {false, true, true, {b, d, a, c}},   // turned a quarter anticlockwise
      {true, true, true, {d, b, c, a}},
  };
  for (const Case& k : cases) {
    // A new target for each case, so pixels of the previous one cannot hide a corner that was not
    // written.
    eng::Image dst(2, 2);
    tiled::blit_tile(src, 0, 0, 2, 2, dst, 0, 0, k.h, k.v, k.diag);
    EXPECT_EQ(dst.get(0, 0), k.out[0]) << k.h << k.v << k.diag;
    EXPECT_EQ(dst.get(1, 0), k.out[1]) << k.h << k.v << k.diag;
    EXPECT_EQ(dst.get(0, 1), k.out[2]) << k.h << k.v << k.diag;
    EXPECT_EQ(dst.get(1, 1), k.out[3]) << k.h << k.v << k.diag;
  }
}

}  // namespace
