#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "e2e/run_program.h"
#include "engine/storage/value_codec.h"
#include "game/state/save_store.h"

namespace {

// The global node writes the defaults on a first run, before any screen looks at the file. A
// level started directly writes nothing more (the title records its first start).
TEST(Program, HeadlessRunLeavesTheDefaultSaveFile) {
  e2e::TempDir dir("defaults");
  const auto r = e2e::run_swivel("--headless --frames 60 --scene Home_Level0 --user-data-dir '" +
                                 dir.path.string() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  std::ifstream f(dir.path / "KWB_data_0.330.sav", std::ios::binary);
  ASSERT_TRUE(f) << "no save file written; the program said:\n" << r.output;
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
  const auto decoded = eng::decode_value_file(bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  // The desktop build's defaults, before any title screen changed them.
  EXPECT_EQ(*decoded.value, eng::Value(game::default_save_dict(game::BuildFlags{0, false})));
}

// Ctrl-C and SIGTERM end a run cleanly wherever it is, without a question on the title or a
// detour through the pause menu; the save file stays whole.
TEST(Program, TerminalSignalsEndTheRunWithExitCodeZero) {
  struct Case {
    const char* signal;
    const char* scene;
  };
  const Case cases[] = {{"TERM", "UI/Title"}, {"INT", "UI/Title"}, {"TERM", "Home_Level1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.signal) + " in " + c.scene);
    e2e::TempDir dir("signal");
    // A run that would go on for ever is sent the signal once it has written its save file, so
    // well into its frames on a machine of any speed; a program that does not end on it is
    // killed five seconds later.
    const auto r = e2e::run_swivel_with_signal(c.signal, dir.path / "KWB_data_0.330.sav",
                                               "--headless --scene " + std::string(c.scene) +
                                                   " --user-data-dir '" + dir.path.string() + "'");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::ifstream f(dir.path / "KWB_data_0.330.sav", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), {}};
    EXPECT_TRUE(eng::decode_value_file(bytes)) << "the save file was damaged";
  }
}

TEST(Program, BadOptionsPrintOneLineAndExitWithTwo) {
  const char* cases[] = {"--bogus",     "--laps 11",          "--race-mode 7",
                         "--frames -1", "--opponents maybe",  "--windowed --fullscreen",
                         "--seed x",    "--race-mode 0x2",    "--seed -1",
                         "--laps 0x5",  "--user-data-dir ''", "--name1 'a name far too long'",
                         "--season 5",  "--renderer fast"};
  for (const char* args : cases) {
    const auto r = e2e::run_swivel(std::string(args) + " --headless");
    EXPECT_EQ(r.exit_code, 2) << args << ": " << r.output;
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << args << ": " << r.output;
  }
}

TEST(Program, UnknownSceneListsTheKnownOnes) {
  e2e::TempDir dir("scene");
  const auto r = e2e::run_swivel("--headless --frames 1 --scene No_Such --user-data-dir '" +
                                 dir.path.string() + "'");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.output.find("Dev/ArtGallery"), std::string::npos) << r.output;
}

TEST(Program, HelpListsTheOptions) {
  const auto r = e2e::run_swivel("--help");
  EXPECT_EQ(r.exit_code, 0);
  for (const char* opt :
       {"--user-data-dir", "--headless", "--frames", "--seed", "--input-script", "--screenshot",
        "--scene", "--mute", "--windowed", "--fullscreen", "--season", "--frame-stats"})
    EXPECT_NE(r.output.find(opt), std::string::npos) << opt;
}

// The measuring script reads this one line at the end of a run.
TEST(Program, FrameStatsPrintOneLineAtExit) {
  e2e::TempDir dir("frame_stats");
  const auto r = e2e::run_swivel(
      "--headless --frames 90 --frame-stats --scene Home_Level0 "
      "--user-data-dir '" +
      dir.path.string() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.output;
  EXPECT_NE(r.output.find("frame-stats: frames 29,"), std::string::npos) << r.output;
}

}  // namespace
