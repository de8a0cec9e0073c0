// The one-line text field: lengths in characters, what may get in, and the keys it keeps for
// itself while the typed-code watchers still hear them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Drives one text field with key events, text events and direct calls, and records what its two
// signals report. Keys reach the field only while it has the focus, so the typing tests begin with
// grab_focus(), whereas insert_at_caret() and set_text() are used without it. The recorded lists
// grow through a whole test, so their expected contents are the full history unless the test
// empties them. Other tests watch the input map and the key observers to see which keys the field
// keeps to itself.
class LineEditTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    field = add<LineEdit>({10, 10, 120, 14}, "NameField1");
    field->text_changed.connect(field, [this](const std::string& t) { changes.push_back(t); });
    field->text_entered.connect(field, [this](const std::string& t) { entered.push_back(t); });
  }
  LineEdit* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> entered;
};

TEST_F(LineEditTest, LengthLimitCountsCharactersNotBytes) {
  struct Case {
    std::string typed;
    size_t max;
    std::string kept;
  };
  // Four Cyrillic letters take eight bytes and two emoji take eight as well, so a limit counted in
  // bytes would cut these far too early. A maximum of 0 means no limit.
  const Case cases[] = {
      {"Jürgen", 6, "Jürgen"},     {"Jürgens", 6, "Jürgen"}, {"Юрий Гагарин", 4, "Юрий"},
      {"はなこさん", 3, "はなこ"}, {"abc", 0, "abc"},        {"😀😀x", 2, "😀😀"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    field->clear();
    field->max_length = c.max;
    field->insert_at_caret(c.typed);
    EXPECT_EQ(field->text(), c.kept);
    field->insert_at_caret("z");  // full: nothing more gets in
    // Skipped for a maximum of 0, where the extra "z" does get in.
    if (c.max > 0) {
      EXPECT_EQ(field->text(), c.kept);
    }
  }
}

TEST_F(LineEditTest, LineBreaksAndControlCharactersNeverGetIn) {
  struct Case {
    std::string pasted;
    std::string kept;
  };
  // The three escaped bytes before "sep" are U+2028, the Unicode line separator, which must go
  // like a newline. The last row shows that other characters of several bytes survive the filter.
  const Case cases[] = {
      {"Anna\nBerta", "AnnaBerta"},       {"line\r\nbreak", "linebreak"},
      {"tab\there", "tabhere"},           {"bell\x07!", "bell!"},
      {"\xe2\x80\xa8sep", "sep"},         {"\n\n", ""},
      {"ok \xc3\xa9t\xc3\xa9", "ok été"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    field->clear();
    // Emptied after clear(), so that a change reported by clear() itself is not counted as the
    // paste's.
    changes.clear();
    field->insert_at_caret(c.pasted);
    EXPECT_EQ(field->text(), c.kept);
    EXPECT_EQ(changes.size(), c.kept.empty() ? 0u : 1u) << "one change per paste, none if empty";
  }
  field->set_text("two\nlines");
  EXPECT_EQ(field->text(), "twolines");
}

TEST_F(LineEditTest, PasteFromTheClipboardIsCleanedAndCut) {
  // The line break is dropped before the length is cut. Cutting to 8 first would leave "Lizzy",
  // the break and "an", which cleans to the seven characters "Lizzyan" instead of "Lizzyand".
  set_clipboard_reader([] { return std::string("Lizzy\nand more"); });
  field->max_length = 8;
  field->grab_focus();
  tap_key(Key::V, U'v', kModCtrl);
  EXPECT_EQ(field->text(), "Lizzyand");
  // The reader is not part of the field, so it is taken out again before other tests run.
  set_clipboard_reader({});
}

TEST_F(LineEditTest, TypingEditingAndEnter) {
  field->grab_focus();
  for (auto [k, c] : {std::pair{Key::M, U'M'}, {Key::A, U'a'}, {Key::X, U'x'}})
    type_char(k, c);
  send(TextInputEvent{"ö"});
  EXPECT_EQ(field->text(), "Maxö");
  tap_key(Key::Backspace);  // one character, two bytes
  EXPECT_EQ(field->text(), "Max");
  // From "Max": Home puts the caret at 0, Delete removes the M, Right moves to 1 behind the a, and
  // the dash goes in there, leaving the caret at 2.
  tap_key(Key::Home);
  tap_key(Key::Delete);
  tap_key(Key::Right);
  send(TextInputEvent{"-"});
  EXPECT_EQ(field->text(), "a-x");
  EXPECT_EQ(field->caret(), 2u);
  tap_key(Key::Enter);
  // Seven edits give seven reports; Home, Right and Enter change no text and report nothing.
  EXPECT_EQ(changes, (std::vector<std::string>{"M", "Ma", "Max", "Maxö", "Max", "ax", "a-x"}));
  EXPECT_EQ(entered, (std::vector<std::string>{"a-x"}));
  field->clear();
  tap_key(Key::KpEnter);  // an empty name is a name too
  EXPECT_EQ(entered.back(), "");
}

TEST_F(LineEditTest, KeysTypedIntoTheFieldPressNoActionsOtherKeysStillDo) {
  const InputMap& map = tree.input();
  field->grab_focus();
  key(Key::W, true, U'w');  // player 2's up
  EXPECT_FALSE(map.is_action_pressed("up_2"));
  key(Key::W, false);
  key(Key::Space, true, U' ');  // ui_accept and use_2
  EXPECT_FALSE(map.is_action_just_pressed("ui_accept"));
  EXPECT_FALSE(map.is_action_pressed("use_2"));
  key(Key::Space, false);
  key(Key::Enter, true);
  EXPECT_FALSE(map.is_action_pressed("use_1"));
  key(Key::Enter, false);
  key(Key::Enter, true, 0, kModAlt);  // a system chord stays one
  EXPECT_TRUE(map.is_action_just_pressed("fullscreen"));
  key(Key::Enter, false, 0, kModAlt);
  key(Key::Escape, true);
  EXPECT_TRUE(map.is_action_pressed("ui_cancel"));
  key(Key::Escape, false);

  // The same key now presses its action, which shows that the focus held it back earlier and not a
  // missing binding.
  field->release_focus();
  key(Key::W, true, U'w');
  EXPECT_TRUE(map.is_action_pressed("up_2"));
  key(Key::W, false);
  EXPECT_FALSE(map.is_action_pressed("up_2"));
}

TEST_F(LineEditTest, ArrowsMoveTheCaretButUpAndDownLeaveTheField) {
  auto* ok = add<Button>({10, 40, 40, 14}, "OK", "OK");
  field->grab_focus();
  // Leaves the caret behind the b at 2, so one Left brings it to 1.
  field->set_text("ab");
  tap_key(Key::Left);
  EXPECT_TRUE(field->has_focus());
  EXPECT_EQ(field->caret(), 1u);
  tap_key(Key::Down);
  EXPECT_TRUE(ok->has_focus());
  tap_key(Key::Enter);  // now Enter is the button's again
  EXPECT_TRUE(entered.empty());
}

TEST_F(LineEditTest, KeyObserversHearEveryKeyFirstAlsoThoseTheFieldTakes) {
  auto* detector = tree.current_scene()->add<Node>("CheatCodeDetector");
  std::vector<std::string> seen;
  key_observers().add(detector, [&](const KeyEvent& e) {
    // Before the field: the text is not in yet when the key arrives.
    if (e.pressed) seen.push_back(std::string(key_name(e.key)) + ":" + field->text());
  });
  field->grab_focus();
  type_char(Key::R, U'r');
  type_char(Key::U, U'u');
  tap_key(Key::Backspace);
  tap_key(Key::Enter);
  // Each entry pairs the key with the text before that key took effect, so Backspace still sees
  // "ru" and Enter sees "r".
  EXPECT_EQ(seen, (std::vector<std::string>{"R:", "U:r", "Backspace:ru", "Enter:r"}));

  tree.set_paused(true);  // like any input, not while its owner is paused
  type_char(Key::S, U's');
  tree.set_paused(false);
  detector->queue_free();
  // queue_free() only marks the node; the frame carries it out. The count then stays at 4,
  // covering both the S typed during the pause and the T typed after the observer's owner was
  // gone.
  frame();
  type_char(Key::T, U't');
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace eng::ui::test
