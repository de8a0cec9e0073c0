// The whole platform, headless: start-up, services it installs, events into the tree, the
// frame loop and screenshots.

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/os/os.h"
#include "engine/os/rumble.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_image.h"
#include "platform/sdl/sdl_platform.h"

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

// The process id in the name keeps test processes running side by side out of each other's folder.
// Callers delete it as their last step, so an ASSERT that returns early leaves files behind;
// remove_all clears them if the name comes up again.
fs::path temp_dir(const std::string& name) {
  const fs::path p =
      fs::temp_directory_path() / ("swivel_platform_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Records what reaches it from the platform.
struct Listener : Node2D {
  using Node2D::Node2D;
  std::vector<OsRequest> requests;
  std::vector<InputEvent> events;
  int processed = 0;
  // The count is raised before it is compared, so it starts at 1 and -1 never matches: the game
  // runs on. With 2, the second _process call quits with exit code 3.
  int quit_at = -1;
  void _os_request(OsRequest r) override { requests.push_back(r); }
  void _input(const InputEvent& e) override { events.push_back(e); }
  void _process(double) override {
    if (++processed == quit_at) tree()->quit(3);
  }
};

// Members are destroyed in reverse order, so the tree goes before the platform. listener_ only
// borrows a node that the tree owns.
class HeadlessPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformOptions o;
    o.headless = true;
    o.mute = true;
    // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs with listener_
    // still null.
    ASSERT_TRUE(platform_.init(o));
    auto root = std::make_unique<Node2D>("Root");
    listener_ = root->add<Listener>("Listener");
    tree_.set_initial_scene(std::move(root));
  }
  // Only queues the event, which SDL copies; the tree sees nothing until poll runs. No release is
  // sent, so the key counts as held afterwards.
  void push_key(SDL_Keycode key, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }

  SdlPlatform platform_;
  SceneTree tree_;
  Listener* listener_ = nullptr;
};

TEST_F(HeadlessPlatform, InstallsItsServicesWhileItLives) {
  EXPECT_TRUE(platform_.ready());
  EXPECT_EQ(platform_.render_path(), RenderPath::Software);
  EXPECT_EQ(&os(), &platform_.os_service());
  EXPECT_EQ(&rumble(), &platform_.joypads());
  EXPECT_FALSE(os().is_fullscreen());
  // The real font: narrow letters measure far below the estimate of 0.6 × size each.
  EXPECT_LT(fonts().measure_size(12, "iiii").x, 20);

  platform_.shutdown();
  EXPECT_NE(&os(), &platform_.os_service());
  EXPECT_NE(&rumble(), &platform_.joypads());
  // 4 letters × 0.6 × 12 = 28.8: after shutdown the estimate is back in place of the real font.
  EXPECT_NEAR(fonts().measure_size(12, "iiii").x, 29, 0.5);
}

TEST_F(HeadlessPlatform, EventsReachTheInputMapAndTheTree) {
  tree_.input().add_action("ui_accept");
  tree_.input().add_binding("ui_accept", KeyBinding{Key::Enter});
  push_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  platform_.poll(tree_);
  EXPECT_TRUE(tree_.input().is_action_pressed("ui_accept"));
  ASSERT_EQ(listener_->events.size(), 1u);
  EXPECT_EQ(std::get<KeyEvent>(listener_->events[0]).key, Key::Enter);
  EXPECT_TRUE(listener_->requests.empty());
}

TEST_F(HeadlessPlatform, BackKeyAndWindowCloseBecomeRequests) {
  push_key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK);
  platform_.poll(tree_);
  ASSERT_EQ(listener_->requests.size(), 1u);
  EXPECT_EQ(listener_->requests[0], OsRequest::GoBack);
  EXPECT_FALSE(tree_.quit_requested());

  // A game that asks before quitting keeps running after the close request.
  os().set_quit_on_close(false);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  platform_.poll(tree_);
  // Set back before the ASSERT below, which could return with the flag still off, and because the
  // second close event must quit.
  os().set_quit_on_close(true);
  ASSERT_EQ(listener_->requests.size(), 2u);
  EXPECT_EQ(listener_->requests[1], OsRequest::CloseWindow);
  EXPECT_FALSE(tree_.quit_requested());

  SDL_PushEvent(&quit);
  platform_.poll(tree_);
  EXPECT_TRUE(tree_.quit_requested());
}

TEST_F(HeadlessPlatform, FrameLoopRunsTheFramesAndWritesTheScreenshot) {
  Image red(2, 2, {255, 0, 0, 255});
  auto* s = listener_->add<Sprite2D>("Sprite");
  s->texture = pictures().put("test/platform/loop_red.png", red);
  s->centered = false;
  s->position = {10, 20};

  const fs::path dir = temp_dir("loop");
  RunOptions o;
  o.frames = 3;
  o.screenshot = (dir / "shot.png").string();
  int pumped = 0;
  std::vector<uint64_t> started;
  o.audio_pump = [&] { ++pumped; };
  o.before_frame = [&](uint64_t n) { started.push_back(n); };
  EXPECT_EQ(run(platform_, tree_, o), 0);
  EXPECT_EQ(tree_.frames_drawn(), 3u);
  EXPECT_EQ(tree_.physics_steps(), 3u) << "headless runs one step per frame";
  EXPECT_EQ(pumped, 3);
  EXPECT_EQ(started, (std::vector<uint64_t>{0, 1, 2}));

  const auto shot = load_image_file(o.screenshot);
  ASSERT_TRUE(shot.has_value());
  EXPECT_EQ(shot->width(), 1280);
  EXPECT_EQ(shot->height(), 720);
  // Canvas pixel (10, 20) is the 4×4 block at (40, 80).
  EXPECT_EQ(shot->get(40, 80), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(shot->get(47, 87), (Rgba{255, 0, 0, 255}));
  // The 2×2 sprite hangs by its top-left corner and covers canvas columns 10 and 11, which are 40
  // to 47 at scale 4. So 48 and 39 are the first pixels outside on either side.
  EXPECT_NE(shot->get(48, 80), (Rgba{255, 0, 0, 255}));
  EXPECT_NE(shot->get(39, 80), (Rgba{255, 0, 0, 255}));

  // The second argument is the scale: at 1 the file is as wide as the canvas, and (11, 21) is the
  // sprite's last pixel.
  ASSERT_TRUE(platform_.screenshot((dir / "small.png").string(), 1));
  const auto small = load_image_file((dir / "small.png").string());
  ASSERT_TRUE(small.has_value());
  EXPECT_EQ(small->width(), 320);
  EXPECT_EQ(small->get(11, 21), (Rgba{255, 0, 0, 255}));
  fs::remove_all(dir);
}

// Minimised or hidden, the window shows nothing: no frame is built or drawn, the game goes on.
TEST_F(HeadlessPlatform, HiddenWindowDrawsNothingWhileTheGameGoesOn) {
  auto* s = listener_->add<Sprite2D>("Sprite");
  s->texture = pictures().put("test/platform/hidden.png", Image(2, 2, {255, 0, 0, 255}));
  RunOptions o;
  o.frames = 2;
  run(platform_, tree_, o);
  // Read as a running total: it must stand still over five hidden frames and grow again with a
  // single visible one.
  const uint64_t drawn = platform_.canvas()->stats().draw_calls;
  EXPECT_GT(drawn, 0u);

  SDL_HideWindow(platform_.window());
  EXPECT_FALSE(platform_.window_visible());
  const int processed = listener_->processed;
  int pumped = 0;
  o.audio_pump = [&] { ++pumped; };  // the music too
  // The limit counts from the start of this run, not of the tree, so five more frames follow the
  // two before.
  o.frames = 5;
  run(platform_, tree_, o);
  EXPECT_EQ(platform_.canvas()->stats().draw_calls, drawn);
  EXPECT_EQ(listener_->processed, processed + 5);
  EXPECT_EQ(pumped, 5);

  SDL_ShowWindow(platform_.window());
  EXPECT_TRUE(platform_.window_visible());
  o.frames = 1;
  run(platform_, tree_, o);
  EXPECT_GT(platform_.canvas()->stats().draw_calls, drawn);
}

TEST_F(HeadlessPlatform, FrameLoopStopsWhenTheGameQuits) {
  listener_->quit_at = 2;
  RunOptions o;  // no frame limit
  EXPECT_EQ(run(platform_, tree_, o), 3);
  // The quit comes in the second frame's _process, and that frame is still drawn before the loop
  // ends.
  EXPECT_EQ(tree_.frames_drawn(), 2u);
}

TEST_F(HeadlessPlatform, FilesUnderDataReplaceGeneratedPictures) {
  const fs::path dir = temp_dir("data");
  fs::create_directories(dir / "Test");
  // 3×2 red against the generator's 1×1 green tells the two sources apart. The odd pixel in the
  // last corner checks that position, blue and alpha survive the trip through the PNG.
  Image file_img(3, 2, {255, 0, 0, 255});
  file_img.set(2, 1, {0, 0, 255, 128});
  ASSERT_TRUE(save_png(file_img, (dir / "Test/override.png").string()));
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // library reads it.
  std::ofstream(dir / "Test/broken.png") << "not a picture";

  const std::string old_dir = pictures().data_dir();
  pictures().set_data_dir(dir.string());
  pictures().set_generator([](std::string_view) { return Image(1, 1, {0, 255, 0, 255}); });
  const Image* from_file = pictures().image(pictures().get("Test/override.png"));
  testing::internal::CaptureStderr();
  const Image* generated = pictures().image(pictures().get("Test/broken.png"));
  const std::string err = testing::internal::GetCapturedStderr();
  // The library is shared by the whole process, so generator and folder are put back before an
  // ASSERT can return. Both pointers are read after this, so pictures already fetched must outlive
  // the change.
  pictures().set_generator({});
  pictures().set_data_dir(old_dir);

  ASSERT_NE(from_file, nullptr);
  EXPECT_EQ(from_file->width(), 3);
  EXPECT_EQ(from_file->get(0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(from_file->get(2, 1), (Rgba{0, 0, 255, 128}));
  ASSERT_NE(generated, nullptr);
  EXPECT_EQ(generated->get(0, 0), (Rgba{0, 255, 0, 255}));
  EXPECT_NE(err.find("broken.png"), std::string::npos);
  fs::remove_all(dir);
}

TEST(ImageFiles, MissingFileAndBadSaveReportAndFail) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(load_image_file("/nonexistent/none.png").has_value());
  // Refused for having no pixels, not for its path; only the two bad paths are looked for in the
  // messages.
  EXPECT_FALSE(save_png(Image(), "/tmp/swivel_empty.png"));
  EXPECT_FALSE(save_png(Image(1, 1), "/nonexistent/dir/out.png"));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("/nonexistent/none.png"), std::string::npos);
  EXPECT_NE(err.find("/nonexistent/dir/out.png"), std::string::npos);
}

}  // namespace
}  // namespace eng::sdl
