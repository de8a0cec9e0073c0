/*
 * Turns the program's arguments into a set of options, or into a message and an exit code. CLI11
 * does the parsing and runs the validators defined first; numbers, the season and the opponents
 * switch arrive as text and are converted only after the whole line has passed. The checks and the
 * later conversions share the same helpers, so they accept the same values.
 */
#include "game/app/command_line.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <utf8.h>
#include <CLI/CLI.hpp>

#include "engine/text/utf8_text.h"
#include "game/ui/menus/menu_scenes.h"

namespace game {

namespace {

// "0|1|14|...": the numbers --race-mode takes, for the help text.
std::string race_mode_choices() {
  std::string out;
  for (RaceMode mode : kRaceModes)
    out += (out.empty() ? "" : "|") + std::to_string(to_int(mode));
  return out;
}

// A whole number written in decimal digits, in [lo, hi]. CLI11 on its own also reads 0x10 as
// sixteen and 1e1 as ten, so the numeric options are read as text, checked here and converted
// here: the number checked is the number used.
template <class T>
std::optional<T> decimal(std::string_view text, T lo, T hi) {
  // The cast matters because isdigit is undefined for negative char values. A minus sign passes
  // here, but from_chars still refuses it for unsigned types.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
    return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // Reading must end at the end of the text: "0x10" stops at the x and "1e1" at the e, so both are
  // refused. A number too large for T sets `ec`.
  if (ec != std::errc{} || end != text.data() + text.size() || value < lo || value > hi)
    return std::nullopt;
  return value;
}

// CLI11 takes an empty string from a validator as success and any other as the error text. The
// limits are captured by value because the validator outlives this call.
template <class T>
CLI::Validator decimal_check(T lo, T hi) {
  return CLI::Validator(
      [lo, hi](std::string& s) {
        return decimal<T>(s, lo, hi) ? std::string{}
                                     : fmt::format("'{}' is not a whole number from {} to {}",
                                                   eng::utf8_truncate(s, 40), lo, hi);
      },
      fmt::format("{}..{}", lo, hi));
}

const CLI::Validator kRaceModeCheck(
    [](std::string& s) {
      // Negative numbers stop here; a number that reads well must then also be one of the known
      // modes.
      const auto n = decimal<int>(s, 0, std::numeric_limits<int>::max());
      return n && race_mode_from_int(*n)
                 ? std::string{}
                 : fmt::format("'{}' is not a race mode (one of {})", eng::utf8_truncate(s, 40),
                               race_mode_choices());
    },
    race_mode_choices());

const CLI::Validator kNotEmpty(
    [](std::string& s) { return s.empty() ? std::string("must not be empty") : std::string{}; },
    "");

// A name as the name fields take it: up to kMaxNameLength characters, none of them a control.
const CLI::Validator kNameCheck(
    [](std::string& s) {
      // Checked first, so the two checks below work on well-formed text.
      if (!utf8::is_valid(s.begin(), s.end())) return std::string("is not valid UTF-8");
      // Stripping is used only as a test: a name that would change is refused, not quietly
      // altered.
      if (eng::utf8_strip_controls(s) != s) return std::string("holds a control character");
      if (eng::utf8_length(s) > kMaxNameLength)
        return fmt::format("is longer than {} characters", kMaxNameLength);
      return std::string{};
    },
    "");

// "none|halloween|...": the names --season takes, for the help text.
std::string season_choices() {
  std::string out;
  for (Season season : kSeasons)
    out += (out.empty() ? "" : "|") + std::string(season_name(season));
  return out;
}

// A season by its name, or by its stored number 0 to 4.
std::optional<Season> season_of_word(const std::string& word) {
  if (auto s = season_from_name(word)) return s;
  // Only a one-character word is tried as a number, so "03" is not read as 3.
  if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') return season_from_int(word[0] - '0');
  return std::nullopt;
}

}  // namespace

ParseResult parse_command_line(int argc, const char* const* argv) {
  Options o;
  CLI::App app{"Swivel Rally: office-chair racing through five homes.", "swivel"};
  // Must come before the options are added, since each option copies these defaults when it is
  // created. It keeps the current values of the bound variables out of the help text.
  app.option_defaults()->always_capture_default(false);
  bool windowed = false, fullscreen = false;
  // CLI11 holds references to these and fills them during parse(), so they must live at least
  // until then.
  std::string race_mode, laps, frames, seed, opponents, name1, name2, season;

  app.add_option("--user-data-dir", o.user_data_dir, "Folder for the save file")
      ->type_name("DIR")
      ->check(kNotEmpty);
  auto* w = app.add_flag("--windowed", windowed, "Play in a window (this run only)");
  auto* f = app.add_flag("--fullscreen", fullscreen, "Play fullscreen (this run only)");
  // Giving both flags is a parse error, so at most one of the two is true afterwards.
  w->excludes(f);
  app.add_option("--scene", o.scene, "Start in this scene (e.g. UI/Title, Home_Level0)")
      ->type_name("NAME");
  // The option pointer is kept to tell later whether the option was given. The full 64-bit range
  // is open: 18446744073709551615 is taken, and one more overflows and is refused.
  auto* seed_opt = app.add_option("--seed", seed, "Seed the random generator")
                       ->type_name("N")
                       ->check(decimal_check<uint64_t>(0, UINT64_MAX));
  app.add_option("--input-script", o.input_script, "Play input actions from a script file")
      ->type_name("FILE")
      ->check(CLI::ExistingFile);
  auto* frames_opt = app.add_option("--frames", frames, "Quit after N frames (0: run until quit)")
                         ->type_name("N")
                         ->check(decimal_check<int64_t>(0, kMaxFrames));
  app.add_option("--screenshot", o.screenshot, "Save the last frame as a PNG picture")
      ->type_name("FILE")
      ->check(kNotEmpty);
  app.add_flag("--headless", o.headless, "No window and no sound, on the virtual clock");
  app.add_flag("--mute", o.mute, "No sound");
  app.add_option("--renderer", o.renderer,
                 "Drawing path: gpu, software (the CPU), or auto (the GPU only if it is a real "
                 "one); also set by SWIVEL_RENDERER")
      ->check(CLI::IsMember({"auto", "gpu", "software"}));
  app.add_flag(
      "--frame-stats", o.frame_stats,
      "Print frame times (median, 99th percentile, frames over 20 ms) and draw calls at exit");
  auto* mode_opt =
      app.add_option("--race-mode", race_mode, "Race mode for a level started with --scene")
          ->type_name("N")
          ->check(kRaceModeCheck);
  auto* laps_opt = app.add_option("--laps", laps, "Laps of the race (1 to 10)")
                       ->type_name("N")
                       ->check(decimal_check<int>(1, 10));
  auto* season_opt =
      app.add_option("--season", season,
                     "Season of this run instead of the calendar's (never saved); also the "
                     "season of a level started with --scene")
          ->type_name("NAME")
          ->check(CLI::Validator(
              [](std::string& s) {
                return season_of_word(s) ? std::string{}
                                         : fmt::format("'{}' is not a season (one of {})",
                                                       eng::utf8_truncate(s, 40), season_choices());
              },
              season_choices()));
  auto* opp_opt = app.add_option("--opponents", opponents, "Computer opponents on or off")
                      ->check(CLI::IsMember({"on", "off"}));
  auto* n1 =
      app.add_option("--name1", name1, "Name of player 1")->type_name("NAME")->check(kNameCheck);
  auto* n2 =
      app.add_option("--name2", name2, "Name of player 2")->type_name("NAME")->check(kNameCheck);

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
  // With neither flag the value stays unset, which is different from false.
  if (windowed) o.fullscreen = false;
  if (fullscreen) o.fullscreen = true;
  // Each was checked when read; the conversions cannot fail here.
  if (*seed_opt) o.seed = decimal<uint64_t>(seed, 0, UINT64_MAX);
  // An option converts to true when it appeared on the command line, so an explicit 0 is told
  // apart from no option at all.
  if (*frames_opt) o.frames = decimal<int64_t>(frames, 0, kMaxFrames).value_or(0);
  if (*mode_opt) o.race_mode = race_mode_from_int(decimal<int>(race_mode, 0, INT_MAX).value_or(-1));
  if (*laps_opt) o.laps = decimal<int>(laps, 1, 10);
  // The same lookup as in the option's check, so a word that passed there yields a season here.
  if (*season_opt) o.season = season_of_word(season);
  // The check admits only "on" and "off", so anything but "on" means off; without the option the
  // value stays unset.
  if (*opp_opt) o.opponents = opponents == "on";
  if (*n1) o.name1 = name1;
  if (*n2) o.name2 = name2;
  // Set only on this path, so a result with options always means that parsing succeeded.
  r.options = std::move(o);
  return r;
}

}  // namespace game
