// The command line: what each option takes, and one line with exit code 2 for anything else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/command_line.h"

namespace {

// `args` comes by value, so this function owns the strings that `argv` points into. The pointers
// are good only while `parse_command_line` runs.
game::ParseResult parse(std::vector<std::string> args) {
  // Has to come before the `c_str()` calls: inserting moves the strings and may reallocate, which
  // would leave earlier pointers dangling.
  args.insert(args.begin(), "swivel");
  std::vector<const char*> argv;
  for (const std::string& a : args)
    argv.push_back(a.c_str());
  return game::parse_command_line(int(argv.size()), argv.data());
}

TEST(CommandLine, TakesDecimalNumbersListedModesAndNames) {
  // The seed is 2^64 - 1, the largest value 64 bits hold. "Ängel the 2." is 12 characters in 13
  // bytes and passes, while 13 ASCII letters are refused for `--name1` below.
  const auto r = parse({"--race-mode", "114", "--laps", "10", "--seed", "18446744073709551615",
                        "--frames", "0", "--name1", "Юрий", "--name2", "Ängel the 2.",
                        "--user-data-dir", "/tmp/x", "--opponents", "off"});
  ASSERT_TRUE(r.options) << r.message;
  EXPECT_EQ(r.options->race_mode, game::RaceMode::EggHunt2P);
  EXPECT_EQ(r.options->laps, 10);
  EXPECT_EQ(r.options->seed, UINT64_MAX);
  EXPECT_EQ(r.options->frames, 0);
  EXPECT_EQ(r.options->name1, "Юрий");
  EXPECT_EQ(r.options->opponents, false);
  const auto plain = parse({"--seed", "0", "--frames", "600"});
  ASSERT_TRUE(plain.options) << plain.message;
  EXPECT_EQ(plain.options->seed, 0u);
  EXPECT_EQ(plain.options->frames, 600);
}

TEST(CommandLine, RefusesBadValuesInOneLineWithExitCodeTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string mention;
  };
  // `mention` is a piece the message must contain, either the option or the reason. Several values
  // sit just past a limit: 2147483648 is one above the largest 32-bit int, 18446744073709551616
  // one above the largest seed, and 11 one above the most laps.
  const std::vector<Case> cases{
      {{"--race-mode", "0x2"}, "--race-mode"},
      {{"--race-mode", "0x65"}, "--race-mode"},
      {{"--race-mode", "0x7fffffff"}, "0x7fffff"},
      {{"--race-mode", "7"}, "not a race mode"},
      {{"--race-mode", "2147483648"}, "--race-mode"},
      {{"--race-mode", " 1"}, "--race-mode"},
      {{"--laps", "0x5"}, "--laps"},
      {{"--laps", "5.0"}, "--laps"},
      {{"--laps", "1e1"}, "--laps"},
      {{"--laps", "11"}, "from 1 to 10"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "0x10"}, "--seed"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "0x10"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--user-data-dir", ""}, "--user-data-dir"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--name1", "abcdefghijklm"}, "--name1"},
      {{"--name2", "tab\there"}, "control"},
      {{"--opponents", "maybe"}, "--opponents"},
      {{"--windowed", "--fullscreen"}, "excludes"},
  };
  for (const Case& c : cases) {
    const auto r = parse(c.args);
    const std::string shown = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
    EXPECT_FALSE(r.options) << shown;
    EXPECT_EQ(r.exit_code, 2) << shown;
    // Even a newline at the very end of the message fails here.
    EXPECT_EQ(r.message.find('\n'), std::string::npos) << shown << ": " << r.message;
    EXPECT_NE(r.message.find(c.mention), std::string::npos) << shown << ": " << r.message;
  }
}

}  // namespace
