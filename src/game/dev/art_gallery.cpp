/*
 * Shows a list of pictures in pages of 32 cells and registers the scene that holds them. The scene
 * builder puts one page node on a canvas layer. The physics step advances the clock and turns the
 * page, and drawing reads both, making a picture the first time its cell is drawn and keeping its
 * id for later.
 */
#include "game/dev/art_gallery.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/racer.h"
#include "engine/core/node2d.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"

namespace game {
namespace {

constexpr double kCanvasW = eng::kCanvasWidth, kCanvasH = eng::kCanvasHeight;
constexpr double kTitleBar = 10;

// One page of pictures, each shrunk by whole steps to fit its cell; a strip of frames plays its
// frames one after the other.
class GalleryPage : public eng::Node2D {
 public:
  // Pictures are made when their page is first shown, so the gallery opens at once.
  explicit GalleryPage(std::vector<std::string> names)
      : eng::Node2D("Page"), names_(std::move(names)), ids_(names_.size(), -1) {}

  void _physics_process(double delta) override {
    time_ += delta;
    auto& in = tree()->input();
    const int pages = page_count();
    // At most one turn happens per step. The idle time grows only in the last branch, when no key
    // was pressed, and every turn resets it, so a page reached by hand also gets its full three
    // seconds.
    if (in.is_action_just_pressed_physics("right_1") || in.is_action_just_pressed_physics("down_1"))
      turn(+1, pages);
    else if (in.is_action_just_pressed_physics("left_1") ||
             in.is_action_just_pressed_physics("up_1"))
      turn(-1, pages);
    else if ((idle_ += delta) >= kAutoTurnSeconds)
      turn(+1, pages);
  }

  void _draw(eng::Canvas& c) override {
    c.draw_rect({0, 0, kCanvasW, kCanvasH}, eng::Color::hex(0x222034));
    // page_count is at least 1 and make_gallery never passes an empty list, so names_[first] in
    // the title below is in range.
    const int first = page_ * kPerPage;
    for (int i = 0; i < kPerPage && first + i < int(ids_.size()); ++i)
      draw_cell(c, i, first + i);
    c.draw_rect({0, 0, kCanvasW, kTitleBar}, eng::Color::hex(0x000000, 200));
    const std::string title = "Art " + std::to_string(page_ + 1) + "/" +
                              std::to_string(page_count()) + "  " + names_[size_t(first)];
    c.draw_text_sized(8, {2, 0}, title, eng::Color::hex(0xfbf236));
  }

 private:
  static constexpr int kCols = 8, kRows = 4, kPerPage = kCols * kRows;

  static constexpr double kAutoTurnSeconds = 3.0;
  static constexpr double kFramesPerSecond = 4.0;

  void turn(int by, int pages) {
    // Adding `pages` first keeps the left side of % from going negative: back from page 0 of 5 is
    // (0 - 1 + 5) % 5 = 4, the last page.
    page_ = (page_ + by + pages) % pages;
    idle_ = 0;
  }

  // Rounds up, so 33 pictures take (33 + 31) / 32 = 2 pages. The minimum of 1 keeps turn from
  // dividing by zero.
  int page_count() const { return std::max(1, int((ids_.size() + kPerPage - 1) / kPerPage)); }

  void draw_cell(eng::Canvas& c, int cell, int index) {
    const double cw = kCanvasW / kCols, ch = (kCanvasH - kTitleBar) / kRows;
    // Cells fill row by row: cell 10 is in column 2 of row 1. The division by kCols must stay an
    // integer one.
    const eng::Vec2 origin{(cell % kCols) * cw, kTitleBar + (cell / kCols) * ch};
    eng::TextureId& id = ids_[size_t(index)];
    // -1 means the picture hasn't been asked for yet. `id` is a reference into ids_, so the result
    // is remembered for the next draw.
    if (id < 0) id = eng::pictures().get(names_[size_t(index)]);
    const eng::Image* img = eng::pictures().image(id);
    if (!img || img->empty()) return;
    if (is_racer_sheet(*img)) {
      draw_racer(c, origin, cw, ch, id);
      return;
    }
    const eng::Rect2 src = shown_frame(names_[size_t(index)], *img);
    // Whole-number shrink only, so the pixels stay crisp.
    const double fit = std::min((cw - 2) / src.size.x, (ch - 2) / src.size.y);
    // Small pictures grow by whole steps and large ones shrink by them: a fit of 2.7 gives 2, a
    // fit of 0.3 gives 1/4. Both round towards the smaller size, so the picture never leaves its
    // cell.
    const double shrink = fit >= 1 ? std::floor(fit) : 1.0 / std::ceil(1.0 / fit);
    const eng::Vec2 size = src.size * shrink;
    const eng::Vec2 at = origin + eng::Vec2{(cw - size.x) / 2, (ch - size.y) / 2};
    c.draw_texture_region(id, src, {eng::Vec2{std::round(at.x), std::round(at.y)}, size});
  }

  // The whole picture, or the frame of a strip that is on show now.
  eng::Rect2 shown_frame(const std::string& name, const eng::Image& img) const {
    const int fw = art::picture_frame_width(name);
    const eng::Rect2 whole{0, 0, double(img.width()), double(img.height())};
    // No frame width, or one as wide as the picture, means there is nothing to play. This also
    // keeps the divisions below from having a zero divisor.
    if (fw <= 0 || fw >= img.width()) return whole;
    const int frames = img.width() / fw;
    // For a strip 64 wide with frames of 16, 1.5 seconds gives step 6 and 6 % 4 = 2, so the region
    // starts at x = 32.
    const int shown = int(time_ * kFramesPerSecond) % frames;
    return {double(shown * fw), 0, double(fw), double(img.height())};
  }

  // A whole sheet shrunk to a cell is noise: show the racer standing and rolling instead.
  static bool is_racer_sheet(const eng::Image& img) {
    // Goes by size alone: any picture of 192 by 192 is drawn as a racer.
    return img.width() == 192 && img.height() == 192;
  }
  static void draw_racer(eng::Canvas& c, eng::Vec2 origin, double cw, double ch,
                         eng::TextureId tex) {
    const int frames[] = {art::racer_frame(art::FrameKind::Idle),
                          art::racer_frame(art::FrameKind::Roll, art::Facing::Right)};
    const double top = std::round(origin.y + (ch - 24) / 2);
    for (int i = 0; i < 2; ++i) {
      const eng::Rect2 src = art::racer_frame_rect(frames[i]);
      // The two frames are centred together as a block 40 wide and 24 high, the second starting 16
      // to the right of the first.
      const double left = std::round(origin.x + (cw - 40) / 2 + i * 16);
      c.draw_texture_region(tex, src, {{left, top}, src.size});
    }
  }

  // names_ and ids_ run in parallel: the same index is the same picture in both.
  std::vector<std::string> names_;
  std::vector<eng::TextureId> ids_;
  int page_ = 0;
  double idle_ = 0;
  double time_ = 0;
};

std::unique_ptr<eng::Node> make_gallery() {
  auto root = std::make_unique<eng::Node>("ArtGallery");
  auto* layer = root->add<eng::CanvasLayer>("Screen");
  std::vector<std::string> names = art::picture_names();
  // The page's title reads the first name of the page, so the list must hold at least one.
  if (names.empty()) names.push_back("UI/none");
  layer->add<GalleryPage>(std::move(names));
  return root;
}

}  // namespace

void register_art_gallery_scene() {
  eng::scenes().add("Dev/ArtGallery", make_gallery);
}

}  // namespace game
