#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/state/race_mode.h"
#include "game/state/season.h"

namespace game {

// Everything the command line can set. Window and run-state options last for this run only;
// none of them is ever written to the save file.
// The most frames --frames takes: past it the frame count would not fit the clock's counters.
inline constexpr int64_t kMaxFrames = int64_t(1) << 53;

struct Options {
  std::string user_data_dir;       // unset: the platform's per-user data folder (never "")
  std::optional<bool> fullscreen;  // --windowed / --fullscreen; unset: as the settings say
  std::string scene;               // registered scene name or its short form; empty: the title
  std::optional<uint64_t> seed;
  std::string input_script;
  int64_t frames = 0;  // 0: run until quit
  std::string screenshot;
  bool headless = false;
  bool mute = false;
  bool frame_stats = false;  // print frame times and drawing costs at exit
  std::string renderer;      // "auto", "gpu" or "software"; empty: as the environment says
  // Run state for a level started directly with --scene.
  std::optional<RaceMode> race_mode;
  std::optional<int> laps;
  // The season of this run instead of the calendar's: the title's date check takes it, and so
  // does a level started with --scene.
  std::optional<Season> season;
  std::optional<bool> opponents;
  std::optional<std::string> name1;
  std::optional<std::string> name2;
};

struct ParseResult {
  std::optional<Options> options;  // set when the program should run
  int exit_code = 0;               // otherwise: 0 after --help, 2 after a bad option or value
  std::string message;             // what to print (help text or the one-line error)
};

// Numbers are whole decimal numbers within their option's range (no 0x…, no exponents, no
// sign where none fits); a race mode is one of the listed modes; a name is what the name fields
// take; the folder and picture paths are not empty. Anything else is one line and exit code 2.
ParseResult parse_command_line(int argc, const char* const* argv);

}  // namespace game
