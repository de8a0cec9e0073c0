// Mouse and touch on controls: what counts as a click, who gets a press, hover, toggles.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Sends mouse and finger events at fixed canvas points and counts the signals that the controls
// give back. The shared button covers x 100 to 160 and y 50 to 70, so a point such as (110, 60)
// lies on it. A press belongs to the control and the pointer that began it, and the place of the
// release decides whether it becomes a click. The gesture table runs once for the mouse and once
// for a finger, through a pair of functions that hide which events are sent. The remaining tests
// lay further controls over or beside the button, or use their own.
class PointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    button = add<Button>({100, 50, 60, 20}, "Go", "GO");
    button->pressed.connect(button, [this] { ++presses; });
  }
  Button* button = nullptr;
  int presses = 0;
};

// A pointer is either the mouse or one finger; both follow the same rules.
struct Pointer {
  const char* name;
  // Takes the fixture as an argument, so the table of pointers needs no captures and each entry
  // can send its own kind of event.
  std::function<void(UiTest&, Vec2, bool)> press;
  std::function<void(UiTest&, Vec2)> move;
};

class Gesture : public PointerTest {
 public:
  void press(const Pointer& p, Vec2 at, bool down) { p.press(*this, at, down); }
  void move(const Pointer& p, Vec2 at) { p.move(*this, at); }
};

TEST_F(Gesture, ReleaseOverTheButtonClicksDraggingOffCancels) {
  const Pointer pointers[] = {
      {"mouse",
       [](UiTest& t, Vec2 at, bool d) {
         t.send(MouseButtonEvent{MouseButton::Left, d, at, false});
       },
       [](UiTest& t, Vec2 at) {
         t.send(MouseMotionEvent{at, {}});
       }},
      {"finger",
       [](UiTest& t, Vec2 at, bool d) {
         // The finger number must be the same in down, move and up, because a release by another
         // finger does not finish the press.
         t.send(TouchEvent{3, at, d});
       },
       [](UiTest& t, Vec2 at) {
         t.send(TouchDragEvent{3, at, {}});
       }},
  };
  const Vec2 in{110, 60}, in2{150, 65}, out{20, 20};
  struct Case {
    const char* what;
    std::vector<std::pair<char, Vec2>> steps;  // 'd' down, 'm' move, 'u' up
    int clicks;
  };
  // Leaving the button does not end the press: in the fourth row the finger returns and the
  // release inside still clicks. In the last row the press began on nothing, so the button ignores
  // the release over it.
  const Case cases[] = {
      {"down and up inside", {{'d', in}, {'u', in}}, 1},
      {"moves inside, up elsewhere inside", {{'d', in}, {'m', in2}, {'u', in2}}, 1},
      {"dragged off and let go outside", {{'d', in}, {'m', out}, {'u', out}}, 0},
      {"dragged off and back", {{'d', in}, {'m', out}, {'m', in2}, {'u', in2}}, 1},
      {"pressed outside, let go inside", {{'d', out}, {'m', in}, {'u', in}}, 0},
  };
  for (const Pointer& p : pointers)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(p.name) + ": " + c.what);
      presses = 0;
      for (auto [kind, at] : c.steps) {
        if (kind == 'm')
          move(p, at);
        else
          press(p, at, kind == 'd');
      }
      EXPECT_EQ(presses, c.clicks);
      // A button still held here would carry its press into the next case.
      EXPECT_FALSE(button->is_held_down());
    }
}

TEST_F(PointerTest, AnotherFingerCannotFinishOrStealAPress) {
  touch(1, {110, 60}, true);
  touch(2, {120, 60}, true);
  touch(2, {120, 60}, false);
  // The second finger went down and up on the button while the first one held it; neither event
  // may count as a click or end the first finger's hold.
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(button->is_held_down());
  touch(1, {110, 60}, false);
  EXPECT_EQ(presses, 1);
}

TEST_F(PointerTest, DisabledButtonNeitherClicksNorTakesFocus) {
  button->set_disabled(true);
  mouse_button({110, 60}, true);
  mouse_button({110, 60}, false);
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(button->has_focus());
}

TEST_F(PointerTest, TheTopmostControlTakesThePressUnlessItLetsItThrough) {
  // Added later = drawn on top = hears input first.
  auto* cover = add<Panel>({90, 40, 100, 40}, "Cover");
  // The panel covers x 90 to 190 and y 40 to 80, the whole button, so no part of it can be reached
  // past the panel.
  mouse_button({110, 60}, true);
  mouse_button({110, 60}, false);
  EXPECT_EQ(presses, 0) << "a stopping panel over the button";

  cover->mouse_filter = MouseFilter::Pass;
  mouse_button({110, 60}, true);
  mouse_button({110, 60}, false);
  EXPECT_EQ(presses, 1) << "a passing panel";

  // Back to stopping before it is hidden, so that only the hiding can explain the next click.
  cover->mouse_filter = MouseFilter::Stop;
  cover->hide();
  mouse_button({110, 60}, true);
  mouse_button({110, 60}, false);
  EXPECT_EQ(presses, 2) << "a hidden panel";
}

TEST_F(PointerTest, HoverGoesToTheTopmostControlUnderTheMouse) {
  // Over spans x 130 to 190 and y 55 to 75, so (140, 60) lies on both buttons and (120, 60) on GO
  // alone.
  auto* over = add<Button>({130, 55, 60, 20}, "Over", "Over");  // overlaps the right of GO
  std::vector<std::string> log;
  for (Button* b : {button, over}) {
    b->mouse_entered.connect(b, [&log, b] { log.push_back(b->name() + "+"); });
    b->mouse_exited.connect(b, [&log, b] { log.push_back(b->name() + "-"); });
  }
  mouse_move({110, 60});  // GO only
  mouse_move({140, 60});  // both: the one on top
  mouse_move({141, 60});  // still there: nothing new
  mouse_move({120, 60});  // GO only again
  mouse_move({5, 5});     // nothing
  // The old control hears the exit before the new one hears the entry, and GO is left as soon as
  // Over covers the pointer although the mouse is still within GO's rectangle.
  EXPECT_EQ(log, (std::vector<std::string>{"Go+", "Go-", "Over+", "Over-", "Go+", "Go-"}));
  EXPECT_FALSE(button->is_hovered());
  EXPECT_FALSE(over->is_hovered());
}

TEST_F(PointerTest, ControlsInsideAnOffsetLayerAndAParentAreHitWhereTheyAreDrawn) {
  layer->offset = {20, 10};
  auto* box = add<Panel>({10, 100, 100, 40}, "Box");
  box->mouse_filter = MouseFilter::Ignore;
  auto* inner = box->add<Button>("Inner", "In");
  inner->set_rect({5, 5, 30, 10});  // canvas 35..65 × 115..125
  int inner_presses = 0;
  inner->pressed.connect(inner, [&] { ++inner_presses; });
  // The first two points lie just inside opposite corners and the third is one pixel too far left.
  // The last, (15, 105), is where the button would begin if the layer's offset of (20, 10) were
  // left out.
  for (Vec2 p : {Vec2{36, 116}, Vec2{64, 124}, Vec2{34, 116}, Vec2{15, 105}}) {
    mouse_button(p, true);
    mouse_button(p, false);
  }
  EXPECT_EQ(inner_presses, 2);
  EXPECT_EQ(inner->global_rect(), (Rect2{35, 115, 30, 10}));
}

TEST_F(PointerTest, ToggleFlipsOnClickAndReportsOnlyRealChanges) {
  auto* t = add<ToggleButton>({10, 10, 40, 16}, "Toggle", "AI");
  std::vector<bool> toggles;
  int toggle_presses = 0;
  t->toggled.connect(t, [&](bool on) { toggles.push_back(on); });
  t->pressed.connect(t, [&] { ++toggle_presses; });

  mouse_button({20, 15}, true);
  mouse_button({20, 15}, false);
  EXPECT_TRUE(t->is_pressed());
  t->grab_focus();
  tap_key(Key::Space);  // ui_accept flips it back
  EXPECT_FALSE(t->is_pressed());
  EXPECT_EQ(toggle_presses, 2);

  t->set_pressed_no_signal(true);  // a screen showing a stored choice
  EXPECT_TRUE(t->is_pressed());
  t->set_pressed(true);  // no change: no report
  t->set_pressed(false);
  // The click gives true, Space gives false, and the final set_pressed(false) gives the second
  // false. Setting the state from code never adds to toggle_presses, which stays at 2.
  EXPECT_EQ(toggles, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(toggle_presses, 2);
}

TEST_F(PointerTest, HandlerMayFreeTheButtonItPressed) {
  auto* doomed = add<Button>({10, 150, 40, 16}, "Doomed", "X");
  doomed->pressed.connect(doomed, [doomed] { doomed->queue_free(); });
  doomed->grab_focus();
  tap_key(Key::Enter);
  frame();
  // The focus is held outside the button, so it must be given up when the button goes. The click
  // that follows lands where the button used to be.
  EXPECT_EQ(Control::focus_owner(), nullptr);
  mouse_button({20, 155}, true);
  mouse_button({20, 155}, false);
  EXPECT_EQ(presses, 0);
}

}  // namespace
}  // namespace eng::ui::test
