// Damaged and hostile maps, tilesets and project files: each is refused with one line that names
// the file and the thing at fault, and none of them runs away with memory or time.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/path/curve2d.h"
#include "engine/tiled/tiled_loader.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;
namespace tiled = eng::tiled;
using nlohmann::json;

// A 4 × 2 map of 16 px tiles (64 × 32 px) with one object layer and an embedded tileset.
json small_map() {
  return {
      {"type", "map"},
      {"width", 4},
      {"height", 2},
      {"tilewidth", 16},
      {"tileheight", 16},
      {"tilesets", json::array({{{"firstgid", 1},
                                 {"name", "floor"},
                                 {"tilewidth", 16},
                                 {"tileheight", 16},
                                 {"columns", 2},
                                 {"tilecount", 2},
                                 {"image", "floor.png"},
                                 {"imagewidth", 32},
                                 {"imageheight", 16}}})},
      {"layers",
       json::array({{{"type", "objectgroup"}, {"name", "Racing"}, {"objects", json::array()}}})}};
}

json path_object(json points) {
  return {{"id", 7}, {"name", "RacingPathHard"}, {"x", 0}, {"y", 0}, {"polyline", points}};
}

// Appends to the first layer, so the object group has to stay at index 0 of small_map.
json with_object(json object) {
  json m = small_map();
  m["layers"][0]["objects"].push_back(std::move(object));
  return m;
}

// Replaces one top-level field of a map that otherwise loads, so a refusal can only come from that
// field. Passing "layers" replaces the whole list.
json with(const char* key, json value) {
  json m = small_map();
  m[key] = std::move(value);
  return m;
}

// Same idea for the embedded tileset: one field is set, and the rest still describes two 16 px
// tiles side by side in a 32×16 picture.
json with_tileset(const char* key, json value) {
  json m = small_map();
  m["tilesets"][0][key] = std::move(value);
  return m;
}

// Groups inside groups, `depth` deep, built from the inside out so no level is copied.
json nested_groups(int depth) {
  // The innermost group counts as the first level, which is why the loop starts at 1: a depth of 3
  // wraps twice, and a depth of 1 not at all.
  json inner = {{"type", "group"}, {"name", "G"}, {"layers", json::array()}};
  for (int i = 1; i < depth; ++i) {
    json outer = {{"type", "group"}, {"name", "G"}, {"layers", json::array()}};
    outer["layers"].push_back(std::move(inner));
    // outer now holds the old inner, and moving it back keeps each round's cost constant however
    // deep the value already is.
    inner = std::move(outer);
  }
  json m = small_map();
  m["layers"].push_back(std::move(inner));
  return m;
}

// One row of the table: a label for failure messages, the document to parse, and the pieces of
// text its error has to contain.
struct BadMap {
  const char* what;
  json doc;
  std::vector<std::string> mentions;  // besides the map's name
};

TEST(TiledBadMaps, AreRefusedNamingTheMapAndWhatIsWrong) {
  // Three points are enough for a line by count, but they coincide, so the path has no length and
  // no direction.
  json same_points =
      json::array({{{"x", 5}, {"y", 5}}, {{"x", 5}, {"y", 5}}, {{"x", 5}, {"y", 5}}});
  // 1e308 is still a finite double, so a check for infinity alone would let it through; squaring
  // it for a distance would overflow.
  json far_point = json::array({{{"x", 0}, {"y", 0}}, {{"x", 1e308}, {"y", 0}}});
  json far_object = path_object(json::array({{{"x", 0}, {"y", 0}}, {{"x", 4}, {"y", 0}}}));
  // The polyline itself is short and valid here. Only the object's own position is out of range,
  // so the error has to name 'x' and not a point.
  far_object["x"] = -1e9;
  json huge_rect = {{"id", 8}, {"name", "Rug"},  {"x", 0},
                    {"y", 0},  {"width", 1e300}, {"height", 4}};
  // 1e300 has no fractional part, so a test for whole numbers accepts it. It has to be refused by
  // range before any conversion to int, which is undefined for a value that does not fit.
  json int_prop = {{"id", 9},
                   {"name", "Zone"},
                   {"x", 0},
                   {"y", 0},
                   {"properties", {{{"name", "checkpointNo"}, {"type", "int"}, {"value", 1e300}}}}};
  json big_int_prop = int_prop;
  // 2 to the power 40 is stored by the JSON library as an exact 64-bit integer, so this row takes
  // the integer route where the one above takes the floating-point route. Narrowed to 32 bits
  // without a check it would become 0.
  big_int_prop["properties"][0]["value"] = int64_t(1) << 40;
  json tile_layer = {{"type", "tilelayer"}, {"name", "Floor"}, {"width", 4}, {"height", 2}};
  // Both bad layers carry eight values for their 4 × 2 cells, so the count is right and the last
  // value is the only thing wrong.
  json bad_gid = tile_layer;
  bad_gid["data"] = {1, 0, 0, 0, 0, 0, 0, -1};
  json float_gid = tile_layer;
  float_gid["data"] = {1, 0, 0, 0, 0, 0, 0, 1.5};
  json too_many_layers = small_map();
  // Nine layers are one more than the eight that the expected message allows. Each is valid by
  // itself and holds only empty cells.
  for (int i = 0; i < 9; ++i) {
    json l = tile_layer;
    l["data"] = json::array({0, 0, 0, 0, 0, 0, 0, 0});
    too_many_layers["layers"].push_back(l);
  }
  // Id 1 is within the tileset's two tiles, so only the repetition is at fault.
  json dup_tiles = small_map();
  dup_tiles["tilesets"][0]["tiles"] = {{{"id", 1}}, {{"id", 1}}};

  // Two rows rest on sums. A width of 1000 tiles at 16 px makes 16000 px, the number the error
  // must show. Nine tiles in 2 columns need 5 rows, or 80 px of height, while the picture is 16 px
  // high.
  const std::vector<BadMap> cases{
      {"width with a fraction", with("width", 72.5), {"'width'", "72.5"}},
      {"tile size of INT_MAX", with("tilewidth", INT_MAX), {"'tilewidth'", "2147483647"}},
      {"pixel size past the limit", with("width", 1000), {"16000", "larger than"}},
      {"negative height", with("height", -2), {"'height'"}},
      {"size as text", with("height", "2"), {"'height'", "\"2\""}},
      {"path of one spot", with_object(path_object(same_points)), {"RacingPathHard", "one spot"}},
      {"path point at 1e308",
       with_object(path_object(far_point)),
       {"RacingPathHard", "far outside"}},
      {"object far off the map", with_object(far_object), {"RacingPathHard", "'x'"}},
      {"rectangle of 1e300", with_object(huge_rect), {"'Rug'", "'width'"}},
      {"int property of 1e300", with_object(int_prop), {"'Zone'", "'checkpointNo'"}},
      {"int property past 32 bits", with_object(big_int_prop), {"'Zone'", "'checkpointNo'"}},
      {"negative tile id",
       [&] {
         // The tile layer is appended by hand, because with("layers", ...) would drop the object
         // layer and with_object adds objects, not layers.
         json m = small_map();
         m["layers"].push_back(bad_gid);
         return m;
       }(),
       {"'Floor'", "-1", "no tile id"}},
      {"tile id with a fraction",
       [&] {
         json m = small_map();
         m["layers"].push_back(float_gid);
         return m;
       }(),
       {"'Floor'", "1.5"}},
      {"nine tile layers", too_many_layers, {"more than 8 tile layers"}},
      {"tilecount of INT_MAX", with_tileset("tilecount", INT_MAX), {"'tilecount'", "floor"}},
      {"columns of INT_MAX", with_tileset("columns", INT_MAX), {"'columns'", "floor"}},
      {"imagewidth of INT_MAX", with_tileset("imagewidth", INT_MAX), {"'imagewidth'", "floor"}},
      {"grid larger than its picture", with_tileset("tilecount", 9), {"floor", "32×16"}},
      {"tile given twice", dup_tiles, {"floor", "tile 1 is given twice"}},
      {"layers not a list", with("layers", json::object()), {"'layers'"}},
      {"a layer that is a number", with("layers", json::array({5})), {"a layer"}},
  };
  // No project is passed, so these refusals come from the map's own checks and not from class
  // declarations.
  for (const BadMap& c : cases) {
    std::string error;
    EXPECT_FALSE(tiled::parse_map(c.doc, "bad.tmj", nullptr, error)) << c.what;
    EXPECT_NE(error.find("bad.tmj"), std::string::npos) << c.what << ": " << error;
    // A line break inside the message would split the report of one bad file over several lines.
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.what << ": '" << error << "' lacks " << m;
  }
  // Built once and never copied: copying a JSON value recurses through it.
  const json deep = nested_groups(10000);
  std::string error;
  // The limit is probed from both sides: 10000 levels are refused, while exactly 16, built below,
  // still load.
  EXPECT_FALSE(tiled::parse_map(deep, "deep.tmj", nullptr, error));
  EXPECT_NE(error.find("nest deeper than 16"), std::string::npos) << error;
  EXPECT_TRUE(tiled::parse_map(nested_groups(16), "ok.tmj", nullptr, error)) << error;
  // The unchanged base map has to load; otherwise the refusals above could all stem from a mistake
  // in small_map and prove nothing.
  EXPECT_TRUE(tiled::parse_map(small_map(), "ok.tmj", nullptr, error)) << error;
}

// Gives each test a directory of its own, emptied of earlier runs' files and removed afterwards,
// so tests can write maps, tilesets and projects under fixed names.
class TiledBadFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::fresh_test_dir("tiled"); }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes a file and returns its full path, so a table row can create its input in place. The
  // stream is a temporary that closes at the end of its statement, so the contents are on disk
  // before the path is handed out. Binary mode keeps the bytes as given.
  std::string put(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(TiledBadFiles, MapTilesetAndProjectFilesThatCannotBeReadGiveOneLine) {
  // Directories with the names of files: they exist, and on some platforms even open as a stream,
  // so a failed open alone does not catch them.
  fs::create_directories(dir_ / "folder.tmj");
  fs::create_directories(dir_ / "folder.tiled-project");
  // The brackets balance, so this is valid JSON and can only be refused for its depth. A parser or
  // destructor that recursed once per level could exhaust the stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  json with_bad_tileset = small_map();
  // The tileset is named by a relative path and lies in the same directory as the map, so loading
  // the map has to follow the reference and report the fault found there.
  with_bad_tileset["tilesets"] = {{{"firstgid", 1}, {"source", "bad.tsj"}}};
  put("bad.tsj", R"({"name": "bad", "tilewidth": 16, "tileheight": 16, "tilecount": 2147483647})");
  // The distant object is a collision shape inside a tile, which puts the position check to work
  // on tilesets as well as on map layers.
  const std::string far_tile =
      put("far.tsj",
          R"({"name": "far", "tilewidth": 16, "tileheight": 16, "tiles": [{"id": 0, "objectgroup":
          {"objects": [{"id": 1, "x": 1e12, "y": 0, "width": 16, "height": 16}]}}]})");

  struct Case {
    const char* what;
    std::string path;
    std::vector<std::string> mentions;
  };
  const std::vector<Case> maps{
      {"folder for a map", (dir_ / "folder.tmj").string(), {"folder.tmj", "folder"}},
      {"nested 100 000 deep", put("deep.tmj", deep), {"deep.tmj", "nests deeper"}},
      {"not JSON", put("text.tmj", "map: yes"), {"text.tmj", "not valid JSON"}},
      {"tileset of INT_MAX tiles",
       put("uses_bad.tmj", with_bad_tileset.dump()),
       {"uses_bad.tmj", "bad", "'tilecount'"}},
  };
  for (const Case& c : maps) {
    std::string error;
    EXPECT_FALSE(tiled::load_map(c.path, nullptr, error)) << c.what;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.what << ": '" << error << "' lacks " << m;
  }
  std::string error;
  // The tileset is loaded directly here, without a map that refers to it.
  EXPECT_FALSE(tiled::load_tileset(far_tile, error));
  EXPECT_NE(error.find("far"), std::string::npos) << error;
  EXPECT_NE(error.find("'x'"), std::string::npos) << error;

  const std::vector<Case> projects{
      {"folder for a project", (dir_ / "folder.tiled-project").string(), {"folder"}},
      {"type of a class as a number",
       put("num.tiled-project", R"({"propertyTypes": [{"type": 5}]})"),
       {"num.tiled-project", "malformed"}},
      {"int default past 32 bits",
       put("big.tiled-project", R"({"propertyTypes": [{"type": "class", "name": "Zone",
           "members": [{"name": "checkpointNo", "type": "int", "value": 1e300}]}]})"),
       {"big.tiled-project", "'Zone'", "'checkpointNo'"}},
      {"nested 100 000 deep", put("deep.tiled-project", deep), {"nests deeper"}},
  };
  for (const Case& c : projects) {
    // A new project for each row, so that the check for no classes sees only what this load left
    // behind.
    tiled::Project p;
    // The string still holds the tileset's error from above; left in place, it could satisfy or
    // spoil the checks below.
    error.clear();
    EXPECT_FALSE(p.load(c.path, error)) << c.what;
    // A refused project must not keep what was read before the fault, such as the class Zone whose
    // one member has a bad default.
    EXPECT_TRUE(p.classes().empty()) << c.what;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    for (const std::string& m : c.mentions)
      EXPECT_NE(error.find(m), std::string::npos) << c.what << ": '" << error << "' lacks " << m;
  }
}

TEST(CurveBaking, PointsFarApartBakeIntoABoundedPolyline) {
  eng::Curve2D c;
  c.add_point({0, 0});
  // Dividing this length by the 5 px interval gives a count that no integer type holds, so the
  // limit has to apply before the count is converted.
  c.add_point({1e308, 0});
  EXPECT_LE(c.get_baked_points().size(), eng::Curve2D::kMaxBakedPoints + 1);
  eng::Curve2D long_one;
  long_one.add_point({0, 0});
  // 1e7 / 5 gives the two million. This count would fit an integer, so only the cap keeps the list
  // short.
  long_one.add_point({1e7, 0});  // two million intervals of 5 px
  const auto& pts = long_one.get_baked_points();
  EXPECT_LE(pts.size(), eng::Curve2D::kMaxBakedPoints + 1);
  // Capping has to widen the steps and not cut the curve off: the last point is still the exact
  // end, and the length still covers the whole distance.
  EXPECT_EQ(pts.back(), (eng::Vec2{1e7, 0}));
  EXPECT_NEAR(long_one.get_baked_length(), 1e7, 1e-3);
}

}  // namespace
