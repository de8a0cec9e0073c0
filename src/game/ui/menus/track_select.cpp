/*
 * Runs the screen where the track and the lap count are chosen, and makes the animated preview of
 * each home. The constructor lays out the nodes and starts the previews; _ready then sets texts,
 * focus order, music and the chosen track from the shared Stats_Signals. Each arrow handler writes
 * its new value straight into that state and calls track_select, which swaps the preview and
 * rewrites name and records. Preview frames are drawn from the home's Tiled map, or from a
 * finished picture when the map gives none, and are cached by track number.
 */
#include "game/ui/menus/track_select.h"
#include "game/ui/menus/menu_music.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/menus/shared_focus_keys.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include <fmt/core.h>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/tiled/tile_layer_image.h"
#include "engine/tiled/tiled_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/level/level_builder.h"
#include "game/level/race_lines.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/mode_menu_panel.h"
#include "game/ui/menus/select_screen.h"
#include "game/ui/menus/snow.h"
#include "game/ui/ui_look.h"

namespace game {

using eng::tr;
using eng::Vec2;

// --- rules --------------------------------------------------------------------------------------

namespace {
// Indexed by track number, in the same order as kOwnerTexts and as the finished handlers connected
// in the constructor. These names go into picture and node names, so they are not translated.
constexpr const char* kOwners[kTrackCount] = {"Marvin", "Eddy", "Lizzy", "Betty", "Rozezer"};
// Shown on the screen with the translated word for home appended, hence the blank at the end.
constexpr const char* kOwnerTexts[kTrackCount] = {"Marvin's ", "Eddy's ", "Lizzy's ", "Betty's ",
                                                  "Rozezer's "};
}  // namespace

const char* track_owner_text(int track) {
  return track >= 0 && track < kTrackCount ? kOwnerTexts[track] : "";
}

// Track 0 gives "Marvin_Background". The name serves as the preview node's name, as the file name
// of the fallback picture and as part of the cached frames' names.
std::string track_preview_name(int track) {
  return track >= 0 && track < kTrackCount ? std::string(kOwners[track]) + "_Background" : "";
}

std::string record_time_text(double seconds) {
  // A hair above the value, so 12.34 stored as 12.3399999… still reads 12.34.
  const double t = seconds + 1e-7;
  // Every part is cut off, not rounded, so 59.999 reads 59.99 and never 60.00. 75.5 seconds give 1
  // minute, 15 seconds and 50 hundredths: "01:15.50".
  const long minutes = long(t / 60.0);
  const long secs = long(std::fmod(t, 60.0));
  const long hundredths = long(std::fmod(t, 1.0) * 100.0);
  if (minutes >= 1) return fmt::format("{:02d}:{:02d}.{:02d}", minutes, secs, hundredths);
  return fmt::format("{:02d}.{:02d}", secs, hundredths);
}

// The three hunts keep one record per track and show no round record; every other mode shows the
// total for the chosen lap count plus the best single round. `track` must be a valid track number
// and `laps` at least 1, since both turn into unsigned indexes. Without the game state the result
// stays as TrackRecords starts out.
TrackRecords track_records_text(RaceMode race_mode, int track, int laps) {
  const Stats_Signals* s = stats();
  TrackRecords out;
  if (!s) return out;
  std::optional<SaveKey> table;
  const char* word = nullptr;
  // Modes that one_player_form maps to the same form share one record table.
  switch (one_player_form(race_mode)) {
    case RaceMode::EggHunt:
      table = save_keys::kEggRecords, word = "EGGS";
      break;
    case RaceMode::TrickOrTreat:
      table = save_keys::kSweetsRecords, word = "SWEETS";
      break;
    case RaceMode::PresentHunt:
      table = save_keys::kPresentsRecords, word = "PRESENTS";
      break;
    default:
      break;
  }
  if (table) {
    const RecordPair r = s->record(*table, size_t(track));
    // A hunt's record is a count, so it is rounded to a whole number. The translated word follows
    // the number directly; a gap between them has to come from the translation.
    out.track = fmt::format("{}{}\n({})", std::lround(r.value), tr(word), r.holder);
    out.shows_round = false;
    return out;
  }
  // Each track has its own table with one entry per lap count, counted from 0: a race over 3 laps
  // reads entry 2.
  const RecordPair total = s->record(track_records_key(track), size_t(laps - 1));
  out.track = record_time_text(total.value) + " s\n(" + total.holder + ")";
  // The round records sit in one table indexed by track, so this text stays the same when the lap
  // count changes.
  const RecordPair lap = s->record(save_keys::kRoundRecords, size_t(track));
  out.round = record_time_text(lap.value) + " s\n(" + lap.holder + ")";
  return out;
}

// Wraps round at both ends: right from track 4 goes to 0, left from 0 goes to 4. The comparisons
// also bring a number outside the range back into it.
int track_arrow(int track, bool right) {
  if (right) return track >= kTrackCount - 1 ? 0 : track + 1;
  return track <= 0 ? kTrackCount - 1 : track - 1;
}

// Lap counts run from 1 to 10 and wrap: right from 10 gives 1, left from 1 gives 10.
int laps_arrow(int laps, bool right) {
  if (right) return laps >= 10 ? 1 : laps + 1;
  return laps <= 1 ? 10 : laps - 1;
}

// --- previews -----------------------------------------------------------------------------------

namespace {
// The preview's size on the screen, and of the frames made from a home's map.
constexpr int kPreviewW = 144, kPreviewH = 81;
}  // namespace

TrackPreview::TrackPreview(std::string name) : eng::ui::Control(std::move(name)) {
  mouse_filter = eng::ui::MouseFilter::Ignore;
}

// Clears `paused` as well, so a preview that should start out paused must be paused after this
// call, as _ready does.
void TrackPreview::play(double from_seconds) {
  playing_ = true;
  paused = false;
  time_ = from_seconds;
}

void TrackPreview::stop() {
  playing_ = false;
  time_ = 0.0;
}

// The cap holds the last frame once time_ * fps reaches the frame count: with 32 frames, 32
// becomes index 31. Without frames the 0 is no valid index, so callers check for an empty list
// first.
int TrackPreview::current_frame() const {
  if (frames.empty()) return 0;
  return std::min(int(frames.size()) - 1, int(time_ * fps));
}

void TrackPreview::_process(double delta) {
  if (!playing_ || paused || frames.empty()) return;
  time_ += delta;
  if (time_ >= length()) {
    time_ = length();
    // Must be cleared before the signal goes out: the connected handlers call play(0.0), and
    // clearing it afterwards would stop the preview they have just restarted.
    playing_ = false;
    finished.emit();
  }
}

void TrackPreview::_draw(eng::Canvas& canvas) {
  if (frames.empty()) return;
  // Frames made from the map have the preview's own size and are drawn pixel for pixel.
  const eng::TextureId frame = frames[size_t(current_frame())];
  const eng::Image* img = eng::pictures().image(frame);
  // If the library has no image for the id, the preview's own size stands in as the source size.
  const Vec2 pic = img ? Vec2{double(img->width()), double(img->height())} : size;
  canvas.draw_texture_region(frame, {{0, 0}, pic}, {{0, 0}, size});
  canvas.draw_rect({{0, 0}, size}, {0.09f, 0.08f, 0.15f, 1}, false);
}

namespace {

// Used for the map frames and the fallback frames alike, so a lap takes the same number of frames
// either way.
constexpr int kPreviewFrames = 32;

// Points at even distances along a closed polyline.
std::vector<Vec2> along_loop(const std::vector<Vec2>& pts, int count) {
  // An empty result means there is no usable loop, either too few points or no length;
  // frames_from_level then gives up on the map.
  std::vector<Vec2> out;
  if (pts.size() < 2) return out;
  double total = 0;
  for (size_t i = 0; i < pts.size(); ++i)
    total += (pts[(i + 1) % pts.size()] - pts[i]).length();
  if (total <= 0) return out;
  for (int k = 0; k < count; ++k) {
    // k / count stays below 1, so the last point does not repeat the first and the loop closes
    // without a doubled frame. On a square with sides of 10 and count 8, the distances are 0, 5,
    // 10 and so on up to 35.
    double d = total * k / count;
    for (size_t i = 0; i < pts.size(); ++i) {
      const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      const double len = (b - a).length();
      // The last segment takes whatever distance is left, so a rounding error in the subtractions
      // cannot leave a step without its point.
      if (d <= len || i + 1 == pts.size()) {
        // Two equal neighbouring points make a segment of length 0, which must not be divided by.
        out.push_back(len > 0 ? a + (b - a) * (d / len) : a);
        break;
      }
      d -= len;
    }
  }
  return out;
}

// The racing line drawn over the home's map: a light line with a dark edge, so it reads over
// any floor.
void draw_line(eng::Image& img, Vec2 a, Vec2 b, eng::Rgba c) {
  // One step per pixel along the longer axis leaves no gaps: from (0,0) to (6,3) there are 6 steps
  // and 7 pixels. The minimum of 1 avoids dividing 0 by 0 when both ends are the same point.
  const int steps = std::max(1, int(std::ceil(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)))));
  for (int i = 0; i <= steps; ++i) {
    const Vec2 p = a + (b - a) * (double(i) / steps);
    img.set(int(std::round(p.x)), int(std::round(p.y)), c);
  }
}

void draw_lap(eng::Image& img, const std::vector<Vec2>& pts) {
  const eng::Rgba edge{24, 20, 37, 255}, line{254, 231, 97, 255};  // palette black and yellow
  // The dark edge is the whole loop drawn four times, shifted by one pixel each way. All of it
  // comes before the light line; done segment by segment, the edge of one would cover the line of
  // its neighbour.
  for (const Vec2 off : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
    for (size_t i = 0; i < pts.size(); ++i)
      draw_line(img, pts[i] + off, pts[(i + 1) % pts.size()] + off, edge);
  for (size_t i = 0; i < pts.size(); ++i)
    draw_line(img, pts[i], pts[(i + 1) % pts.size()], line);
}

// The whole picture `world` shrunk to fit `w` x `h`, centred, each pixel the average of the
// home's pixels it covers; `scale` and `origin` map the home's points into it.
eng::Image shrink_to_fit(const eng::Image& world, int w, int h, double& scale, Vec2& origin) {
  // The smaller ratio keeps the whole home inside the frame. A home of 640 x 640 in 144 x 81 gets
  // scale 81/640, becomes 81 x 81 and starts at x = 31, y = 0.
  scale = std::min(double(w) / world.width(), double(h) / world.height());
  const int sw = std::max(1, int(world.width() * scale)),
            sh = std::max(1, int(world.height() * scale));
  // Whole numbers, so the picture's pixels and the lap points mapped with the same origin line up.
  origin = {std::floor((w - sw) / 2.0), std::floor((h - sh) / 2.0)};
  eng::Image out(w, h, {24, 20, 37, 255});
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x) {
      // The covered source columns, end excluded: at scale 0.25, x = 3 covers 12 to 15. At least
      // one column is taken, so a home smaller than the frame still fills its pixels when
      // enlarged.
      const int x0 = int(x / scale), x1 = std::max(x0 + 1, int((x + 1) / scale));
      const int y0 = int(y / scale), y1 = std::max(y0 + 1, int((y + 1) / scale));
      int r = 0, g = 0, b = 0, n = 0;
      // The block can reach past the home's last row or column, so it is cut there. If nothing
      // remains, n stays 0 and the background colour is kept instead of dividing by zero.
      for (int v = y0; v < std::min(y1, world.height()); ++v)
        for (int u = x0; u < std::min(x1, world.width()); ++u) {
          const eng::Rgba p = world.get(u, v);
          r += p.r, g += p.g, b += p.b, ++n;
        }
      if (n)
        out.set(int(origin.x) + x, int(origin.y) + y,
                {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 255});
    }
  return out;
}

// A round dot of 21 pixels about (cx, cy): the limit of 5 drops just the four corners of the 5 x 5
// square, where the sum is 8. One white pixel up and left of the middle serves as a highlight.
void draw_marker(eng::Image& img, int cx, int cy) {
  for (int y = -2; y <= 2; ++y)
    for (int x = -2; x <= 2; ++x)
      if (x * x + y * y <= 5) img.set(cx + x, cy + y, {172, 50, 50, 255});
  img.set(cx - 1, cy - 1, {255, 255, 255, 255});
}

// A tile object (furniture) drawn into the home's picture at its place and size.
void draw_tile_object(const eng::tiled::Map& map, const eng::tiled::Object& o, eng::Image& world) {
  const auto ref = map.resolve(o.gid);
  if (!ref) return;
  const eng::tiled::Tileset& ts = *ref->tileset;
  const eng::tiled::Tile* tile = ts.tile(ref->local_id);
  const eng::Image* src = nullptr;
  int sx = 0, sy = 0, sw = ts.tilewidth, sh = ts.tileheight;
  // Without a shared image each tile names its own picture in its "picture" property, and the
  // source size comes from the tile. Otherwise the tile is a rectangle in the tileset's image,
  // found by tile_rect.
  if (ts.image.empty()) {
    const std::string name = tile ? tile->properties.get_string("picture") : std::string();
    if (name.empty() || !tile) return;
    src = eng::pictures().image(eng::pictures().get(name));
    sw = tile->image_width;
    sh = tile->image_height;
    // A picture holding several frames side by side is cut to its first one, as sx stays 0: with
    // frame_width 32, columns 0 to 31 are used.
    if (const int fw = int(tile->properties.get_int("frame_width")); fw > 0) sw = fw;
  } else {
    src = eng::pictures().image(eng::pictures().get(data_resource_name(ts.image)));
    ts.tile_rect(ref->local_id, sx, sy);
  }
  if (!src || sw <= 0 || sh <= 0 || o.size.x <= 0 || o.size.y <= 0) return;
  // Tile objects stand on their bottom-left corner.
  const int x0 = int(o.position.x), y0 = int(o.position.y - o.size.y);
  const int w = int(o.size.x), h = int(o.size.y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Nearest pixel scaling in whole numbers: a source 16 wide drawn 32 wide uses each column
      // twice. The flips below mirror the source position, so the object's place in the home does
      // not change.
      int u = x * sw / w, v = y * sh / h;
      if (ref->flip_h) u = sw - 1 - u;
      if (ref->flip_v) v = sh - 1 - v;
      const eng::Rgba p = src->get(sx + u, sy + v);
      if (p.a) world.blend(x0 + x, y0 + y, p);
    }
}

// The whole home shrunk to the preview with its lap drawn on it; frame by frame a racer goes
// round the lap.
std::optional<std::vector<eng::Image>> frames_from_level(int track) {
  const std::string path = level_data_dir() + "/levels/Home_Level" + std::to_string(track) + ".tmj";
  // A missing map returns without a message, while one that fails to load is reported on stderr.
  // In both cases the caller falls back to frames_from_art.
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::string error;
  const auto map = eng::tiled::load_map(path, nullptr, error);
  if (!map) {
    fmt::print(stderr, "swivel: track preview {}: {}\n", track, error);
    return std::nullopt;
  }
  // Finds the picture for bake_tile_layer by the same rule as draw_tile_object: the tileset's
  // image, else the tile's own, else none.
  auto picture = [](const eng::tiled::Tileset& ts,
                    const eng::tiled::Tile* tile) -> const eng::Image* {
    std::string name = !ts.image.empty() ? data_resource_name(ts.image)
                       : tile            ? tile->properties.get_string("picture")
                                         : std::string();
    return name.empty() ? nullptr : eng::pictures().image(eng::pictures().get(name));
  };
  // The home as one picture: its tile layers, then the furniture standing on them.
  std::vector<Vec2> path_points;
  eng::Image world(map->width * map->tilewidth, map->height * map->tileheight, {24, 20, 37, 255});
  // Points into the layers of `map`, which lives unchanged until the function returns.
  std::vector<const eng::tiled::Object*> furniture;
  // A std::function because the walk calls itself for nested layers. Skipping a seasonal layer
  // skips its objects and everything nested in it too.
  const std::function<void(const std::vector<eng::tiled::Layer>&)> walk =
      [&](const std::vector<eng::tiled::Layer>& layers) {
        for (const eng::tiled::Layer& l : layers) {
          // Seasonal decoration stays out of the all-year preview.
          if (l.name == "halloween" || l.name == "Xmas" || l.name == "Easter") continue;
          if (!l.data.empty()) world.blit(eng::tiled::bake_tile_layer(*map, l, picture), 0, 0);
          for (const eng::tiled::Object& o : l.objects) {
            // Furniture is collected rather than drawn here, so that it ends up above every tile
            // layer and can be sorted across layers.
            if (o.gid != 0) furniture.push_back(&o);
            // The first polyline met with points becomes the lap; later ones are ignored. Its
            // points are relative to the object, so the position is added.
            if (o.shape == eng::tiled::ShapeKind::Polyline && path_points.empty())
              for (Vec2 p : o.points)
                path_points.push_back(o.position + p);
          }
          walk(l.layers);
        }
      };
  walk(map->layers);
  // Back to front, as the depth-sorted level draws them.
  std::stable_sort(furniture.begin(), furniture.end(),
                   [](const auto* a, const auto* b) { return a->position.y < b->position.y; });
  for (const eng::tiled::Object* o : furniture)
    draw_tile_object(*map, *o, world);
  // Still in the home's pixels; scale and origin are applied once the shrunken picture has set
  // them.
  const auto stops = along_loop(path_points, kPreviewFrames);
  if (stops.empty()) return std::nullopt;
  double scale = 1;
  Vec2 origin;
  eng::Image map_view = shrink_to_fit(world, kPreviewW, kPreviewH, scale, origin);
  std::vector<Vec2> lap;
  for (Vec2 p : path_points)
    lap.push_back(origin + p * scale);
  // Drawn after shrinking, at preview size. Drawn into the full home first, the thin line would be
  // averaged away into the floor.
  draw_lap(map_view, lap);
  std::vector<eng::Image> frames;
  for (Vec2 c : stops) {
    eng::Image f = map_view;
    const Vec2 at = origin + c * scale;
    draw_marker(f, int(std::round(at.x)), int(std::round(at.y)));
    frames.push_back(std::move(f));
  }
  return frames;
}

// Without a map: the home's picture with a racer going round its drawn loop.
std::vector<eng::Image> frames_from_art(int track) {
  std::vector<eng::Image> frames;
  const eng::Image* base =
      eng::pictures().image(eng::pictures().get("UI/" + track_preview_name(track) + ".png"));
  for (int k = 0; k < kPreviewFrames; ++k) {
    // If the picture is missing, a plain dark one of 96 x 54 takes its place, so there are frames
    // to show in any case.
    eng::Image f = base ? *base : eng::Image(96, 54, {24, 20, 37, 255});
    // One full turn in 32 steps round (48, 32): step 0 puts the marker at (82, 32), step 8 at (48,
    // 47).
    const double a = 2 * 3.14159265358979 * k / kPreviewFrames;
    draw_marker(f, 48 + int(34 * std::cos(a)), 32 + int(15 * std::sin(a)));
    frames.push_back(std::move(f));
  }
  return frames;
}

}  // namespace

// Returns no frames for a track number out of range. The map is loaded and drawn on the first call
// for a track; later calls return the kept ids.
std::vector<eng::TextureId> track_preview_frames(int track) {
  if (track < 0 || track >= kTrackCount) return {};
  const std::string prefix = "UI/Previews/" + track_preview_name(track) + "_";
  // Made once per run and kept in the library; made again if the library was emptied.
  static std::array<std::vector<eng::TextureId>, kTrackCount> made;
  std::vector<eng::TextureId>& ids = made[size_t(track)];
  // Checks the first id alone and stands for the whole set: if the library no longer knows it
  // under this track's name, all frames are made again.
  const bool kept = !ids.empty() && eng::pictures().name_of(ids.front()) == prefix + "0";
  if (!kept) {
    ids.clear();
    auto frames = frames_from_level(track);
    std::vector<eng::Image> imgs = frames ? std::move(*frames) : frames_from_art(track);
    for (size_t i = 0; i < imgs.size(); ++i)
      ids.push_back(eng::pictures().put(prefix + std::to_string(i), std::move(imgs[i])));
  }
  return ids;
}

// --- the screen ---------------------------------------------------------------------------------

namespace {

// For code that runs with the game state present. stats() can return null, and there is no check
// here.
Stats_Signals& st() {
  return *stats();
}

constexpr const char* kOptionsFont = "UI/Font_track_options";
// The home's name between its arrows, as big as the options where it fits, smaller where a long
// name would reach the arrows.
constexpr const char* kTrackNameFont = "UI/Font_track_name";
// In pixels, a little less than the 110 of the Trackname label.
constexpr double kTrackNameRoom = 106;

// Call it after the label's text and the options font size are set, as it reads both. It starts
// again from the options size each time, so a short name after a long one grows back. Size 7 is
// the floor, even if the name is still too wide there.
void fit_track_name(const eng::ui::Label& name) {
  eng::Fonts& f = eng::fonts();
  f.set_size(kTrackNameFont, f.get(kOptionsFont).size);
  while (f.get(kTrackNameFont).size > 7 && f.measure(kTrackNameFont, name.text).x > kTrackNameRoom)
    f.set_size(kTrackNameFont, f.get(kTrackNameFont).size - 1);
}
constexpr const char* kSelectChairFont = "UI/Font_track_selectchair";

}  // namespace

Track_select::Track_select() : eng::Node("Track_select") {
  add<SharedFocusKeys>();
  eng::fonts().define(kOptionsFont, 12, true);
  eng::fonts().define(kTrackNameFont, 12, true);
  eng::fonts().define(kSelectChairFont, 9, true);
  // Indexes 0 to 50, the range to which _ready clamps the stored background number.
  for (int i = 0; i <= 50; ++i)
    backgroundpool.push_back(background_picture(i));
  layer = add<eng::CanvasLayer>("CanvasLayer");
  eng::Node* L = layer;
  music = add<MenuMusic>("Music", kMenuMusic);
  Background = add_picture(L, "Background", {{0, 0}, eng::kCanvasSize}, backgroundpool[25]);
  Noise = add_picture(L, "Noise", {{0, 0}, eng::kCanvasSize}, "UI/noise.png");
  auto* panel = L->add<eng::ui::Panel>("Panel");
  look::style_panel(*panel);
  panel->set_rect({{8, 8}, {304, 146}});
  panel->mouse_filter = eng::ui::MouseFilter::Ignore;

  Track = add_label(L, "Track", {{16, 14}, {120, 14}}, {}, kOptionsFont);
  arrow_left_track =
      add_icon_button(L, "arrow_left_track", {{16, 32}, {12, 12}}, "UI/arrow_left.png");
  Trackname = add_label(L, "Trackname", {{30, 30}, {110, 14}}, {}, kTrackNameFont);
  Trackname->align = eng::ui::HAlign::Center;
  arrow_right_track =
      add_icon_button(L, "arrow_right_track", {{142, 32}, {12, 12}}, "UI/arrow_right.png");
  Rounds = add_label(L, "Rounds", {{16, 52}, {120, 14}}, {}, kOptionsFont);
  arrow_left_rounds =
      add_icon_button(L, "arrow_left_rounds", {{16, 70}, {12, 12}}, "UI/arrow_left.png");
  Rounds_no = add_label(L, "Rounds_no", {{30, 68}, {110, 14}}, {}, kOptionsFont);
  Rounds_no->align = eng::ui::HAlign::Center;
  arrow_right_rounds =
      add_icon_button(L, "arrow_right_rounds", {{142, 70}, {12, 12}}, "UI/arrow_right.png");
  TrackRecordLabel = add_label(L, "TrackRecordLabel", {{16, 90}, {140, 12}}, {}, kSelectChairFont);
  TrackRecord = add_label(L, "TrackRecord", {{16, 102}, {140, 24}}, {}, kSelectChairFont);
  RoundRecordLabel =
      add_label(L, "RoundRecordLabel", {{164, 102}, {140, 12}}, {}, kSelectChairFont);
  RoundRecord = add_label(L, "RoundRecord", {{164, 114}, {140, 24}}, {}, kSelectChairFont);
  for (int t = 0; t < kTrackCount; ++t) {
    auto* p = L->add<TrackPreview>(track_preview_name(t));
    p->set_rect({{164, 14}, {double(kPreviewW), double(kPreviewH)}});
    p->frames = track_preview_frames(t);
    p->play();  // the previews start as the screen opens
    previews[size_t(t)] = p;
  }
  // Each preview restarts itself through its own handler; the index here must match the track
  // number, as previews are filled in track order.
  previews[0]->finished.connect(this, [this] { _on_Marvin_Background_finished(); });
  previews[1]->finished.connect(this, [this] { _on_Eddy_Background_finished(); });
  previews[2]->finished.connect(this, [this] { _on_Lizzy_Background_finished(); });
  previews[3]->finished.connect(this, [this] { _on_Betty_Background_finished(); });
  previews[4]->finished.connect(this, [this] { _on_Rozezer_Background_finished(); });

  Title = add_button(L, "Title", {{8, 162}, {66, 14}}, {}, kSelectChairFont);
  Back = add_button(L, "Back", {{80, 162}, {56, 14}}, {}, kSelectChairFont);
  Select_Chair = add_button(L, "Select_Chair", {{216, 162}, {96, 14}}, {}, kSelectChairFont);
  arrow_left_track->pressed.connect(this, [this] { _on_arrow_left_track_pressed(); });
  arrow_right_track->pressed.connect(this, [this] { _on_arrow_right_track_pressed(); });
  arrow_left_rounds->pressed.connect(this, [this] { _on_arrow_left_rounds_pressed(); });
  arrow_right_rounds->pressed.connect(this, [this] { _on_arrow_right_rounds_pressed(); });
  Select_Chair->pressed.connect(this, [this] { _on_Select_Chair_pressed(); });
  Back->pressed.connect(this, [this] { _on_Back_pressed(); });
  Title->pressed.connect(this, [this] { _on_Title_pressed(); });
  SecretTint = add_secret_tint(L);
  L->add<Falling_Snow>("Falling_Snow");
}

Track_select::~Track_select() = default;

std::unique_ptr<Track_select> make_Track_select() {
  return std::make_unique<Track_select>();
}

void Track_select::_ready() {
  Stats_Signals* s = stats();
  if (!s) return;
  // The title's backdrop and the texts in the current language.
  Background->set_texture(backgroundpool[size_t(std::clamp(s->currentBackground, 0, 50))]);
  Rounds->set_text(tr("ROUNDS"));
  Track->set_text(tr("TRACK"));
  TrackRecordLabel->set_text(tr("RECORD_TRACK2"));
  RoundRecordLabel->set_text(tr("RECORD_ROUND"));
  Select_Chair->text = tr("SELECT_CHAIR");
  Back->text = tr("BACK");
  Title->text = tr("TITLE");
  arrow_left_track->grab_focus();
  apply_select_season(s->seasonEvent, *Noise, *SecretTint, *music);
  // A hunt runs against its timer, not over laps: no lap count to choose.
  if (is_collect(s->race_mode))
    for (eng::CanvasItem* c :
         {static_cast<eng::CanvasItem*>(Rounds_no), static_cast<eng::CanvasItem*>(Rounds),
          static_cast<eng::CanvasItem*>(arrow_left_rounds),
          static_cast<eng::CanvasItem*>(arrow_right_rounds)})
      c->hide();
  // Keyboard and joypad: track, laps, then on to the chair select screen.
  using eng::ui::Side;
  // With the lap row hidden, down leads from the track row to Select_Chair, not to an arrow that
  // is not shown. This reads `visible`, so it has to come after the hunt's hiding above.
  arrow_left_track->set_focus_neighbour(Side::Bottom,
                                        Rounds_no->visible ? arrow_left_rounds : Select_Chair);
  arrow_right_track->set_focus_neighbour(Side::Bottom,
                                         Rounds_no->visible ? arrow_right_rounds : Select_Chair);
  arrow_left_rounds->set_focus_neighbour(Side::Bottom, Select_Chair);
  arrow_right_rounds->set_focus_neighbour(Side::Bottom, Select_Chair);
  Select_Chair->set_focus_neighbour(Side::Top, arrow_left_track);
  // The music goes on where the previous select screen left it.
  if (!s->playbackPosition || *s->playbackPosition == 0.0) s->playbackPosition = 0.0;
  // The position is optional; the line above has filled an empty one with 0.0, so there is a value
  // to read.
  music->play(*s->playbackPosition);
  // Only the chosen track's preview shows and plays.
  for (TrackPreview* p : previews) {
    p->paused = true;
    p->hide();
  }
  // Has to be set before track_select, which begins by hiding and pausing `current`.
  current = previews[size_t(std::clamp(s->trackNo, 0, kTrackCount - 1))];
  current->paused = false;
  track_select();
  // The lap count, and the Russian font sizes if they apply.
  Rounds_no->set_text(std::to_string(s->max_rounds));
  const bool ru = s->locale() == Locale::Russian;
  // Both cases set a size, because the fonts are shared by name and would otherwise keep the
  // Russian size after a change of language.
  eng::fonts().set_size(kOptionsFont, ru ? 10 : 12);
  // track_select has already fitted the name, but against the options size from before the line
  // above, so it is fitted again.
  fit_track_name(*Trackname);
  eng::fonts().set_size(kSelectChairFont, ru ? 7 : 9);
}

// Brings the screen in line with trackNo and max_rounds; call it after changing either. The
// clamped number is used for display and not written back.
void Track_select::track_select() {
  Stats_Signals& s = st();
  const int n = std::clamp(s.trackNo, 0, kTrackCount - 1);
  // On a lap change the old and new preview are the same one, and hiding then showing it leaves it
  // as it was. A paused preview keeps its time, so a track returned to goes on from where it
  // stopped.
  current->hide();
  current->paused = true;
  Trackname->set_text(std::string(track_owner_text(n)) + tr("HOME"));
  fit_track_name(*Trackname);
  current = previews[size_t(n)];
  current->show();
  current->paused = false;
  const TrackRecords r = track_records_text(s.race_mode, n, s.max_rounds);
  TrackRecord->set_text(r.track);
  // Hunts have no round record, so its label and value disappear together.
  RoundRecord->visible = RoundRecordLabel->visible = r.shows_round;
  if (r.shows_round) RoundRecord->set_text(r.round);
}

void Track_select::_on_arrow_left_track_pressed() {
  menu_tick(1);
  st().trackNo = track_arrow(st().trackNo, false);
  track_select();
}

void Track_select::_on_arrow_right_track_pressed() {
  menu_tick(1);
  st().trackNo = track_arrow(st().trackNo, true);
  track_select();
}

void Track_select::_on_arrow_left_rounds_pressed() {
  menu_tick(1);
  st().max_rounds = laps_arrow(st().max_rounds, false);
  Rounds_no->set_text(std::to_string(st().max_rounds));
  // The total record belongs to a lap count, so the records must be read again although the track
  // is the same.
  track_select();
}

void Track_select::_on_arrow_right_rounds_pressed() {
  menu_tick(1);
  st().max_rounds = laps_arrow(st().max_rounds, true);
  Rounds_no->set_text(std::to_string(st().max_rounds));
  track_select();
}

// Nothing to store here: the arrows have already written track and laps into the state.
void Track_select::_on_Select_Chair_pressed() {
  go_on_with_music(*this, *music, "UI/Chair_select");
}

void Track_select::_on_Back_pressed() {
  go_on_with_music(*this, *music, "UI/Char_select");
}

void Track_select::_on_Title_pressed() {
  go_to_title(*this);
}

// A preview that reached its end starts again; the paused ones stay where they are.
void Track_select::_on_Marvin_Background_finished() {
  // play would also end a pause, but a paused preview does not advance and so never gets to send
  // this signal.
  previews[0]->play(0.0);
}
void Track_select::_on_Eddy_Background_finished() {
  previews[1]->play(0.0);
}
void Track_select::_on_Lizzy_Background_finished() {
  previews[2]->play(0.0);
}
void Track_select::_on_Betty_Background_finished() {
  previews[3]->play(0.0);
}
void Track_select::_on_Rozezer_Background_finished() {
  previews[4]->play(0.0);
}

// Back from the keyboard or joypad runs the same handler as the Back button, so both leave the
// screen in the same way.
void Track_select::_input(const eng::InputEvent& event) {
  select_screen_input(*this, event, [this] { _on_Back_pressed(); });
}

void Track_select::_os_request(eng::OsRequest request) {
  select_screen_os_request(
      request, [this] { _on_Back_pressed(); }, [this] { _on_Title_pressed(); });
}

}  // namespace game
