#include "game/app/command_line.h"

#include <string>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

namespace game {

namespace {

// "0|1|14|...": the numbers --race-mode takes, for the help text.
std::string race_mode_choices() {
  std::string out;
  for (RaceMode mode : kRaceModes)
    out += (out.empty() ? "" : "|") + std::to_string(to_int(mode));
  return out;
}

}  // namespace

ParseResult parse_command_line(int argc, const char* const* argv) {
  Options o;
  CLI::App app{"Swivel Rally: office-chair racing through five homes.", "swivel"};
  app.option_defaults()->always_capture_default(false);
  bool windowed = false, fullscreen = false;
  int race_mode = -1, laps = 0;
  std::string opponents, name1, name2;
  uint64_t seed = 0;

  app.add_option("--user-data-dir", o.user_data_dir, "Folder for the save file")->type_name("DIR");
  auto* w = app.add_flag("--windowed", windowed, "Play in a window (this run only)");
  auto* f = app.add_flag("--fullscreen", fullscreen, "Play fullscreen (this run only)");
  w->excludes(f);
  app.add_option("--scene", o.scene, "Start in this scene (e.g. UI/Title, Home_Level0)")
      ->type_name("NAME");
  auto* seed_opt = app.add_option("--seed", seed, "Seed the random generator")->type_name("N");
  app.add_option("--input-script", o.input_script, "Play input actions from a script file")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  app.add_option("--frames", o.frames, "Quit after N frames (0: run until quit)")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG picture")
      ->type_name("FILE");
  app.add_flag("--headless", o.headless, "No window and no sound, on the virtual clock");
  app.add_flag("--mute", o.mute, "No sound");
  auto* mode_opt =
      app.add_option("--race-mode", race_mode, "Race mode for a level started with --scene")
          ->type_name("N")
          ->check(CLI::Validator(
              [](std::string& s) {
                try {
                  return race_mode_from_int(std::stoi(s)) ? std::string{}
                                                          : "unknown race mode " + s;
                } catch (...) {
                  return "not a race mode: " + s;
                }
              },
              race_mode_choices()));
  auto* laps_opt = app.add_option("--laps", laps, "Laps of the race (1 to 10)")
                       ->type_name("N")
                       ->check(CLI::Range(1, 10));
  auto* opp_opt = app.add_option("--opponents", opponents, "Computer opponents on or off")
                      ->check(CLI::IsMember({"on", "off"}));
  auto* n1 = app.add_option("--name1", name1, "Name of player 1")->type_name("TEXT");
  auto* n2 = app.add_option("--name2", name2, "Name of player 2")->type_name("TEXT");

  ParseResult r;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    r.message = app.help();
    return r;
  } catch (const CLI::ParseError& e) {
    r.exit_code = 2;
    r.message = fmt::format("swivel: {} (see swivel --help)", e.what());
    return r;
  }
  if (windowed) o.fullscreen = false;
  if (fullscreen) o.fullscreen = true;
  if (*seed_opt) o.seed = seed;
  if (*mode_opt) o.race_mode = race_mode_from_int(race_mode);
  if (*laps_opt) o.laps = laps;
  if (*opp_opt) o.opponents = opponents == "on";
  if (*n1) o.name1 = name1;
  if (*n2) o.name2 = name2;
  r.options = std::move(o);
  return r;
}

}  // namespace game
