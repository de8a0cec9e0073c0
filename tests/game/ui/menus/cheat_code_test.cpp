// The typed-code detector on its own: which keys count, presses only, the 32-character buffer,
// list order, and keys typed into a focused text field.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/input_route.h"
#include "engine/ui/line_edit.h"
#include "game/app/controls.h"
#include "game/ui/menus/cheat_code_detector.h"

namespace game {
namespace {

using eng::Key;

// Runs the detector inside a real scene tree and sends events along the input route, so that focus
// and actions take part as well. The detector's signal fills found, which therefore holds the
// codes in the order they were reported.
class CheatCode : public ::testing::Test {
 public:
  void SetUp() override {
    tree.set_virtual_clock(true);
    // Without the actions loaded, the check on "up_2" in the last test would prove nothing.
    game::load_default_actions(tree.input());
    auto scene = std::make_unique<eng::Node>("Screen");
    // The order of the codes matters: each long code stands before the short one it ends with,
    // "plumtreesong" before "song" and "rustyhorsefarm" before "farm".
    detector = scene->add<CheatCodeDetector>(
        std::vector<std::string>{"plumtreesong", "rustyhorsefarm", "farm", "song"});
    layer = scene->add<eng::CanvasLayer>("Layer");
    detector->cheat_detected.connect_forever([this](const std::string& c) { found.push_back(c); });
    // The tree owns the scene from here on; detector and layer are plain pointers to nodes inside
    // it.
    tree.set_initial_scene(std::move(scene));
  }
  void key(Key k, bool down, uint8_t mods = eng::kModNone, bool repeat = false) {
    eng::KeyEvent e;
    e.key = k;
    e.pressed = down;
    // A letter key types its letter, as the platform reports it.
    if (down && k >= Key::A && k <= Key::Z) e.unicode = char32_t('a' + (int(k) - int(Key::A)));
    e.mods = mods;
    e.repeat = repeat;
    eng::ui::deliver_input(tree, e);
  }
  // Takes lower-case letters only, since the key is found by its distance from 'a': 'c' gives
  // Key::A + 2. Each letter is pressed and released before the next.
  void type(std::string_view letters, uint8_t mods = eng::kModNone) {
    for (char c : letters) {
      const Key k = Key(int(Key::A) + (c - 'a'));
      key(k, true, mods);
      key(k, false, mods);
    }
  }

  eng::SceneTree tree;
  CheatCodeDetector* detector = nullptr;
  eng::CanvasLayer* layer = nullptr;
  std::vector<std::string> found;
};

// An empty optional marks a key outside the table, which adds nothing. The keypad's 1 is such a
// key although the digits of the main row are in the table.
TEST_F(CheatCode, KeysOfTheTableAddTheirCharacter) {
  struct Case {
    Key key;
    std::optional<char> c;
  };
  const Case cases[] = {{Key::A, 'a'},
                        {Key::Z, 'z'},
                        {Key::Num0, '0'},
                        {Key::Num9, '9'},
                        {Key::Space, ' '},
                        {Key::Apostrophe, '\''},
                        {Key::Slash, '/'},
                        {Key::LeftBracket, '['},
                        {Key::Backslash, '\\'},
                        {Key::Grave, '`'},
                        {Key::Equals, '='},
                        {Key::Enter, std::nullopt},
                        {Key::LeftShift, std::nullopt},
                        {Key::Left, std::nullopt},
                        {Key::Backspace, std::nullopt},
                        {Key::Kp1, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(code_key_char(c.key), c.c) << int(c.key);
}

TEST_F(CheatCode, ShiftHeldStillMatchesAndOutsideKeysDoNotBreakACode) {
  type("rustyhorse", eng::kModShift);
  // These four go between the two halves of the code. Had any of them added a character or cleared
  // the buffer, "farm" would be reported instead of the long code.
  for (Key k : {Key::LeftShift, Key::Up, Key::Enter, Key::Backspace}) {
    key(k, true);
    key(k, false);
  }
  type("farm");
  EXPECT_EQ(found, (std::vector<std::string>{"rustyhorsefarm"}));
  // A match empties the buffer, so its letters cannot count towards another code.
  EXPECT_TRUE(detector->_previous_keypresses.empty());
}

TEST_F(CheatCode, AnotherTableKeyBreaksTheCodeUntilItIsTypedAgain) {
  type("plumtrex");
  type("song");  // ends with "song", the fourth code
  EXPECT_EQ(found, (std::vector<std::string>{"song"}));
  // The match on "song" has emptied the buffer, so the code has to be typed from its first letter.
  type("plumtreesong");
  EXPECT_EQ(found, (std::vector<std::string>{"song", "plumtreesong"}));
}

TEST_F(CheatCode, OnlyPressesCountNotRepeatsOrReleases) {
  key(Key::F, true);
  // The same key again with the repeat flag set, as a held key sends it; the buffer must still
  // hold a single "f".
  key(Key::F, true, eng::kModNone, true);
  key(Key::F, true, eng::kModNone, true);
  key(Key::F, false);
  EXPECT_EQ(detector->_previous_keypresses, "f");
}

TEST_F(CheatCode, TheBufferKeepsTheLast32Characters) {
  // The first code is one character longer than the buffer. Forty presses would complete it if the
  // buffer kept even 33.
  detector->codes = {std::string(33, 'a'), "ab"};
  for (int i = 0; i < 40; ++i)
    type("a");
  EXPECT_EQ(detector->_previous_keypresses.size(), CheatCodeDetector::MAX_LENGTH);
  EXPECT_TRUE(found.empty());
  // The oldest "a" drops out to make room, and the remaining text ends with "ab".
  type("b");
  EXPECT_EQ(found, (std::vector<std::string>{"ab"}));
}

TEST_F(CheatCode, TheFirstCodeOfTheListWinsWhenOneEndsWithAnother) {
  type("rustyhorsefarm");
  EXPECT_EQ(found, (std::vector<std::string>{"rustyhorsefarm"}));
  // With the order turned round the shorter code is reported first, and the buffer is empty
  // so the longer one cannot match on the same key.
  detector->codes = {"farm", "rustyhorsefarm"};
  type("rustyhorsefarm");
  EXPECT_EQ(found, (std::vector<std::string>{"rustyhorsefarm", "farm"}));
}

TEST_F(CheatCode, KeysTypedIntoAFocusedFieldReachTheDetectorButNotTheActions) {
  auto* field = layer->add<eng::ui::LineEdit>("Field");
  field->set_rect({{0, 0}, {80, 12}});
  field->grab_focus();
  key(Key::W, true);
  // This is checked while W is still down, as the release would clear the action anyway. W does
  // reach the detector, whose buffer then reads "wsong" at the end and still matches, because only
  // the ending counts.
  EXPECT_FALSE(tree.input().is_action_pressed("up_2"));
  key(Key::W, false);
  type("song");
  EXPECT_EQ(found, (std::vector<std::string>{"song"}));
}

}  // namespace
}  // namespace game
