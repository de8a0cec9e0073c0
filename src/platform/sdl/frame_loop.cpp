#include "platform/sdl/frame_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/scene_tree.h"
#include "engine/os/os.h"
#include "engine/render/frame_stats.h"
#include "engine/render/render_frame.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/terminal_signals.h"

namespace eng::sdl {

namespace {

// A long stall (a dragged window, a debugger) must not turn into a burst of catch-up steps.
constexpr double kMaxFrameDt = 0.25;

}  // namespace

int run(SdlPlatform& platform, SceneTree& tree, const RunOptions& options) {
  const bool headless = platform.options().headless;
  if (headless) tree.set_virtual_clock(true);
  const bool paced = !headless && !platform.vsync_active();
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  RenderFrame frame;
  FrameStats stats;
  bool drew = false;
  // Without vsync (or without anything shown) the loop keeps time itself.
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(SceneTree::kPhysicsDt));
  auto next_frame = std::chrono::steady_clock::now();
  auto draw = [&] {
    // A minimised or hidden window shows nothing: the frame is not even built.
    if (!platform.window_visible()) return;
    drew = true;
    // Draw calls are only counted for the frame-stats report.
    const CanvasBackend* canvas = options.frame_stats ? platform.canvas() : nullptr;
    const DrawStats before = canvas ? canvas->stats() : DrawStats{};
    build_render_frame(tree, frame);
    platform.present(frame);
    if (!canvas) return;
    const DrawStats& after = canvas->stats();
    stats.add_drawing(after.draw_calls - before.draw_calls,
                      after.target_switches - before.target_switches);
  };
  Uint64 frame_start = 0, busy_end = 0;

  bool ended_by_signal = false;
  for (uint64_t n = 0; options.frames == 0 || n < options.frames; ++n) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (options.frame_stats && n > 0)
      stats.add_frame(double(start - frame_start) / freq * 1000.0,
                      double(busy_end - frame_start) / freq * 1000.0);
    frame_start = start;
    if (options.before_frame) options.before_frame(n);
    platform.poll(tree);
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt =
        headless ? SceneTree::kPhysicsDt : std::clamp(double(now - last) / freq, 0.0, kMaxFrameDt);
    last = now;
    drew = false;
    tree.frame(dt, draw);
    if (options.audio_pump) options.audio_pump();
    busy_end = SDL_GetPerformanceCounter();
    if (tree.quit_requested() || os().quit_requested()) break;
    // Everything the frame saved is on disk by now: end cleanly.
    if (terminal_signal_arrived()) {
      ended_by_signal = true;
      break;
    }
    if (!headless && (paced || !drew)) {
      next_frame += period;
      const auto t = std::chrono::steady_clock::now();
      if (next_frame < t - period)
        next_frame = t;  // far behind (a stall): start counting again rather than rush
      else
        std::this_thread::sleep_until(next_frame);
    }
  }
  if (!options.screenshot.empty())
    platform.screenshot(options.screenshot, options.screenshot_scale);
  if (options.frame_stats) std::printf("%s\n", stats.report().c_str());
  return ended_by_signal ? 0 : tree.exit_code();
}

}  // namespace eng::sdl
