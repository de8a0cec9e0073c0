#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class SceneTree;
}  // namespace eng

namespace eng::sdl {

class SdlPlatform;

struct RunOptions {
  uint64_t frames = 0;     // stop after this many frames; 0 runs until a quit
  std::string screenshot;  // PNG of the last frame, written when the loop ends
  int screenshot_scale = 4;
  // Prints the frame times and drawing costs on stdout when the loop ends.
  bool frame_stats = false;
  // Called once per frame after the tree's frame (the audio engine fills its queue here).
  std::function<void()> audio_pump;
  // Called at the start of every frame with its number from 0, before input is read (an input
  // script presses its actions here).
  std::function<void(uint64_t frame)> before_frame;
};

// The main loop: per frame read input, run the tree's frame, draw it and show it, pump audio.
// Headless runs use the virtual clock and never wait; windowed runs use real time, paced by
// vsync (or by a sleep when the renderer has none). Ctrl-C or SIGTERM end it at the end of the
// frame. Returns the tree's exit code, 0 after such a signal.
int run(SdlPlatform& platform, SceneTree& tree, const RunOptions& options);

}  // namespace eng::sdl
