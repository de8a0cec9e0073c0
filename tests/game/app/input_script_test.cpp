// Input scripts: what a script line may say, and the line number of the first one it may not.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/input_map.h"
#include "game/app/controls.h"
#include "game/app/input_script.h"
#include "support/test_dir.h"

namespace {

// The default controls are loaded first because the parser checks action names against them:
// without them `up_1` would be refused as unknown.
class InputScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { game::load_default_actions(controls); }
  std::optional<game::InputScript> parse(const std::string& text, std::string& error) {
    // "run.script" is only the name that messages start with, as in "run.script:2:"; no such file
    // is opened.
    return game::InputScript::parse(text, "run.script", controls, error);
  }
  eng::InputMap controls;
};

TEST_F(InputScriptTest, ReadsEveryCommandInFrameOrder) {
  std::string error;
  const auto s = parse(
      "# a comment\n"
      "\n"
      "5 press up_1 0.25\n"
      "2 tap use_1\n"
      "7 text hé\n"
      "9 key Escape\n"
      "12 quit\n",
      error);
  ASSERT_TRUE(s) << error;
  const auto& c = s->commands();
  // Five playing lines and a quit give six commands: the tap becomes a press at 2 and a release at
  // 3, and the text becomes "h" at 7 and "é" at 8. Quit is kept apart and answers through
  // `quits_after`. Sorted, the frames are 2, 3, 5, 7, 8, 9.
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].frame, 2);
  EXPECT_EQ(c[1].frame, 3);  // the tap's release
  EXPECT_EQ(c[1].verb, game::InputScript::Command::Verb::Release);
  EXPECT_EQ(c[2].arg, "up_1");
  EXPECT_DOUBLE_EQ(c[2].strength, 0.25);
  EXPECT_EQ(c[3].arg, "h");
  EXPECT_EQ(c[4].arg, "é");
  EXPECT_EQ(c[4].frame, 8);
  EXPECT_FALSE(s->quits_after(11));
  EXPECT_TRUE(s->quits_after(12));
}

TEST_F(InputScriptTest, RefusesWhatItCannotPlayAtItsLine) {
  struct Case {
    const char* what;
    std::string text;
    std::string mention;
  };
  const Case cases[] = {
      {"frame near INT64_MAX", "1 press up_1\n9223372036854775807 tap use_1\n", "run.script:2:"},
      {"text at the last frame", "9223372036854775806 text abc\n", "run.script:1:"},
      {"frame past the last", "1000000001 press up_1\n", "from 0 to 1000000000"},
      {"frame past 64 bits", "99999999999999999999 quit\n", "run.script:1:"},
      {"negative frame", "-1 quit\n", "run.script:1:"},
      {"unknown action", "0 press up_1\n3 press jump_1\n", "run.script:2: unknown action 'jump_1'"},
      {"unknown action released", "4 release fly\n", "unknown action 'fly'"},
      {"NaN strength", "0 press up_1 nan\n", "run.script:1: strength must be from 0 to 1"},
      {"strength above one", "0 press up_1 1.5\n", "strength must be from 0 to 1"},
      {"strength with junk", "0 press up_1 0.5x\n", "bad strength '0.5x'"},
      {"unknown key", "0 key Hyper\n", "unknown key 'Hyper'"},
      {"unknown command", "0 jump\n", "unknown command 'jump'"},
      {"no action", "0 tap\n", "tap needs an action name"},
      {"broken UTF-8", "0 text \xff\n", "not valid UTF-8"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.text, error)) << c.what;
    EXPECT_NE(error.find(c.mention), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(InputScriptTest, AFileThatCannotBeReadIsNamed) {
  const auto dir = test_support::fresh_test_dir("input_script");
  // A folder is a case apart from a missing file: on Linux, opening one as a stream can succeed
  // and only the reading fails.
  std::filesystem::create_directories(dir / "folder.script");
  for (const char* name : {"missing.script", "folder.script"}) {
    std::string error;
    EXPECT_FALSE(game::InputScript::load((dir / name).string(), controls, error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"

namespace {

// A full-strength scripted press reaches the focused button as a player's key press would;
// a half press only holds the action.
TEST(InputScriptPlay, AFullPressOfAMenuActionPressesTheFocusedButton) {
  for (const auto& [line, presses] : std::vector<std::pair<std::string, int>>{
           {"0 tap ui_accept\n", 1}, {"0 press ui_accept\n", 1}, {"0 press ui_accept 0.5\n", 0}}) {
    SCOPED_TRACE(line);
    eng::SceneTree tree;
    tree.set_virtual_clock(true);
    // Must come before the script is parsed against `tree.input()`, or `ui_accept` would be an
    // unknown action.
    game::load_default_actions(tree.input());
    auto root = std::make_unique<eng::ui::Control>();
    // The tree takes over `root` below, and the button with it; this pointer is for use only while
    // the scene lives.
    auto* button = root->add<eng::ui::Button>();
    button->set_rect({{10, 10}, {60, 20}});
    tree.set_initial_scene(std::move(root), "Test/Menu");
    tree.frame(eng::SceneTree::kPhysicsDt);
    button->grab_focus();
    int pressed = 0;
    button->pressed.connect(button, [&] { ++pressed; });
    std::string error;
    const auto script = game::InputScript::parse(line, "run.script", tree.input(), error);
    ASSERT_TRUE(script) << error;
    // Frame 0 presses, frame 1 holds the tap's release, and frame 2 is spare, so a press that
    // stays held and fired again would be counted. The script is applied before each frame so that
    // the frame sees its input.
    for (int64_t f = 0; f < 3; ++f) {
      script->apply(f, tree);
      tree.frame(eng::SceneTree::kPhysicsDt);
    }
    EXPECT_EQ(pressed, presses);
    // Ends the scene while `pressed` still exists. The button's callback refers to it, and as a
    // later local it would be destroyed before `tree`.
    tree.shutdown();
  }
}

}  // namespace
