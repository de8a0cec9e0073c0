// A small menu drawn for real (software renderer, the game's fonts and UI pictures): the looks
// that tell the player what is focused, pressed and disabled must show in the pixels. The
// picture is also written out for a look by eye.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "art/art.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_frame.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/virtual_joystick.h"
#include "platform/sdl/sdl_canvas_renderer.h"
#include "platform/sdl/sdl_image.h"
#include "platform/sdl/sdl_text.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Renders real frames into a 320 by 180 surface in memory and judges them by their pixels. Setting
// up installs a picture generator, a text measurer and theme pictures, then builds surface,
// renderer and canvas, each resting on the one before. Every draw() rebuilds the frame from the
// tree and reads the result into one shared image, which the counting helpers and the saved
// screenshots use. A change to a control therefore shows in the counts only after another draw().
class UiRender : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
    // The font store keeps a pointer to a member of this fixture, so TearDown has to take it out
    // before the fixture is destroyed.
    fonts().set_measurer(&text);
    fonts().define("UI/Font_test_menu", 9);
    Theme& t = theme();
    t.font = "UI/Font_test_menu";
    t.button.normal = "UI/button.png";
    t.button.focus = "UI/button_focus.png";
    t.button.pressed = "UI/button_pressed.png";
    t.check.on = "UI/Checkbox_active.png";
    t.check.off = "UI/Checkbox_inactive.png";
    t.joystick.base = "UI/joystick_base.png";
    t.joystick.tip = "UI/joystick_knob.png";
    surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    canvas = std::make_unique<sdl::CanvasRenderer>(renderer, &text);
  }
  void TearDown() override {
    // Released in the reverse order of creation: the canvas uses the renderer, and the renderer
    // draws into the surface. The null checks matter because TearDown also runs after a failed
    // assertion in SetUp.
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    fonts().set_measurer(nullptr);
  }
  // The returned reference is to the shared image, which the next call overwrites; a caller that
  // wants to compare two pictures must copy the first.
  const Image& draw() {
    RenderFrame f;
    f.clear_color = {0, 0, 0, 1};
    build_render_frame(tree, f);
    canvas->draw(f);
    EXPECT_TRUE(canvas->read_canvas(img));
    return img;
  }
  // Adds up the differences of red, green and blue and ignores alpha. A pixel that is 7 off in
  // each channel sums to 21 and counts; one that is 8 off in each reaches 24 and does not. The
  // rectangle's end is exclusive.
  int count_near(Rgba c, Rect2 r) const {
    int n = 0;
    for (int y = int(r.position.y); y < int(r.end().y); ++y)
      for (int x = int(r.position.x); x < int(r.end().x); ++x) {
        const Rgba p = img.get(x, y);
        n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 24;
      }
    return n;
  }
  // First column from the left with a lit pixel inside r.
  int first_lit_column(Rect2 r) const {
    // Columns form the outer loop, so the first hit is the leftmost one whatever its row. Only red
    // is tested, which picks out light text on a darker ground.
    for (int x = int(r.position.x); x < int(r.end().x); ++x)
      for (int y = int(r.position.y); y < int(r.end().y); ++y)
        if (img.get(x, y).r > 128) return x;
    return -1;
  }

  sdl::SdlText text;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::CanvasRenderer> canvas;
  Image img;
};

TEST_F(UiRender, MenuShowsFocusPressedDisabledTickAndLeadingBlanks) {
  const Rgba blue{0x00, 0x99, 0xdb, 255}, gold{0xfe, 0xae, 0x34, 255};
  const Rgba tick_green{0x63, 0xc7, 0x4d, 255};
  auto* panel = add<Panel>({4, 4, 200, 172}, "Panel");
  panel->picture = "UI/panel.png";
  auto* title = add<Label>({8, 8, 192, 16}, "titleLabel", "Swivel Rally");
  title->align = HAlign::Center;
  auto* play = add<Button>({12, 30, 64, 16}, "Play", "1 Player");
  auto* play2 = add<Button>({12, 50, 64, 16}, "Play2", "2 Players");
  auto* quit = add<Button>({12, 70, 64, 16}, "Quit", "Quit");
  quit->set_disabled(true);
  auto* ai = add<CheckButton>({90, 30, 100, 14}, "AIButton", "Opponents");
  ai->set_pressed_no_signal(true);
  auto* name = add<LineEdit>({90, 50, 100, 14}, "NameField1");
  name->placeholder = "Name";
  name->set_text("Jürgen");
  auto* rich = add<RichLabel>({90, 70, 110, 14}, "Rich");
  rich->text = "[color=#feae34]1st![/color] Anna";
  auto* plain = add<Label>({12, 100, 80, 12}, "Plain", "X");
  auto* spaced = add<Label>({12, 114, 80, 12}, "Spaced", "   X");
  auto* stick = add<VirtualJoystick>({230, 90, 80, 80}, "Joystick");
  stick->_ready();
  // Only one control can have the focus, so Play shows the normal look and Play2 the focused one
  // in the same picture.
  play2->grab_focus();
  (void)title;

  draw();
  const std::string shot = testing::TempDir() + "ui_menu.png";
  // Saved before the pixel checks, so the picture is there to look at when one of them fails.
  EXPECT_TRUE(sdl::save_png(img, shot, 4));
  std::printf("menu screenshot: %s\n", shot.c_str());

  // A button has 64 * 16 = 1024 pixels. Asking for more than 300 leaves room for caption and
  // border, while fewer than 50 means that the colour has all but gone.
  EXPECT_GT(count_near(blue, play->global_rect()), 300) << "normal button";
  EXPECT_GT(count_near(gold, play2->global_rect()), 300) << "focused button";
  EXPECT_LT(count_near(blue, quit->global_rect()), 50) << "disabled button is greyed";
  EXPECT_GT(count_near(tick_green, ai->global_rect()), 4) << "the tick shows";
  EXPECT_GT(count_near(gold, rich->global_rect()), 5) << "the gold run";
  const int x_plain = first_lit_column(plain->global_rect());
  const int x_spaced = first_lit_column(spaced->global_rect());
  // Without this, a missing plain X would give -1 and the comparison below could pass for the
  // wrong reason. Both labels start at x = 12, so the blanks alone can move the second X.
  ASSERT_GE(x_plain, 0);
  EXPECT_GT(x_spaced, x_plain + 4) << "three blanks push the text right";
  EXPECT_GT(count_near({255, 255, 255, 255}, name->global_rect()), 10) << "the name is drawn";

  // Press GO with the mouse and hold it: the pressed picture replaces the normal one.
  mouse_button({20, 38}, true);
  // Drawn while the button is still down, since the release would bring the other look back.
  draw();
  EXPECT_LT(count_near(blue, play->global_rect()), 100);
  mouse_button({20, 38}, false);
}

// The game's look (no button pictures): every kind of focusable control must look clearly
// different with the focus, also a flat arrow whose icon fills its whole rectangle.
TEST_F(UiRender, EveryKindOfControlShowsItsFocus) {
  const std::string font = theme().font;
  // Drops the pictures set up by the fixture and keeps just the font, so that the captions are
  // still measured and drawn with the test's own.
  theme() = Theme{};
  theme().font = font;
  auto* panel = add<Panel>({0, 0, 320, 180}, "Backdrop");
  panel->fill = Color::hex(0x3a4466);
  struct Kind {
    const char* what;
    Control* control;
  };
  auto* boxed = add<Button>({20, 20, 64, 16}, "Boxed", "Options");
  auto* arrow = add<Button>({20, 50, 12, 12}, "Arrow");
  arrow->flat = true;
  arrow->set_icon("UI/arrow_left.png");
  auto* window = add<ToggleButton>({60, 50, 16, 16}, "Window");
  window->flat = true;
  window->set_icon("UI/icon_fullscreen.png");
  auto* flat_text = add<Button>({20, 80, 64, 14}, "FlatText", "Page 1/2");
  flat_text->flat = true;
  auto* check = add<CheckButton>({20, 110, 90, 14}, "Check", "Opponents");
  auto* field = add<LineEdit>({20, 140, 90, 14}, "Field");
  field->set_text("Anna");
  const Kind kinds[] = {{"boxed button", boxed},      {"flat arrow", arrow},
                        {"flat icon toggle", window}, {"flat text button", flat_text},
                        {"tick box", check},          {"text field", field}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    // Takes the focus from the control of the previous round, so the first picture shows none; in
    // the first round there may be no owner. Both branches are void, as the conditional operator
    // requires.
    Control::focus_owner() ? Control::focus_owner()->release_focus() : void();
    // Has to be a copy: a reference would name the same image as the second draw, and the
    // comparison would find no change at all.
    const Image before = draw();
    k.control->grab_focus();
    const Image& after = draw();
    const Rect2 r = k.control->global_rect().grow(2);
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        const Rgba a = before.get(x, y), b = after.get(x, y);
        // The three channel differences must add up to more than 96, so 33 in each counts and 32
        // in each does not. The whole picture is scanned, which also catches a ring drawn outside
        // the control.
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 96;
      }
    // At least a whole ring of clearly changed pixels around the control.
    EXPECT_GE(changed, int(2 * (r.size.x + r.size.y))) << changed;
  }
  const std::string shot = testing::TempDir() + "ui_focus_kinds.png";
  EXPECT_TRUE(sdl::save_png(img, shot, 4));
  std::printf("focus screenshot: %s\n", shot.c_str());
}

// One highlight at a time: the hovered button lights up only while the mouse was used last, the
// focused one only while the keys were. A mouse that merely rests where the window opened takes
// nothing from the keys.
TEST_F(UiRender, OnlyTheDeviceUsedLastShowsItsHighlight) {
  const std::string font = theme().font;
  theme() = Theme{};
  theme().font = font;
  const Rgba gold{0xfe, 0xae, 0x34, 255}, hover{0x00, 0x99, 0xdb, 255};
  auto* focused = add<Button>({20, 20, 64, 16}, "Focused", "Play");
  auto* pointed = add<Button>({20, 60, 64, 16}, "Pointed", "Quit");
  focused->grab_focus();
  const Vec2 over = pointed->global_rect().center();
  struct Step {
    const char* what;
    std::function<void()> act;
    bool ring, lit;
  };
  // The steps build on each other, each starting from the state the last one left. The mouse's
  // first report sets the hover but lights nothing; one pixel of real movement is enough to
  // switch. The click at (200, 150) hits neither button, yet it counts as use of the mouse.
  const Step steps[] = {
      {"the mouse's first report", [&] { mouse_move(over); }, true, false},
      {"the mouse moves",
       [&] {
         mouse_move(over + Vec2{1, 0});
       },
       false, true},
      {"a key", [&] { tap_key(Key::Left); }, true, false},
      {"a click elsewhere",
       [&] {
         mouse_button({200, 150}, true), mouse_button({200, 150}, false);
       },
       false, true},
      {"a pad button",
       [&] {
         send(JoypadButtonEvent{0, JoyButton::B, true});
       },
       true, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    draw();
    // Focus and hover both stay as they were through every step; only which of them is drawn may
    // change.
    ASSERT_TRUE(focused->has_focus());
    ASSERT_TRUE(pointed->is_hovered());
    // The rectangle is grown by one to take in a ring drawn just outside the button. The ring
    // needs few pixels, the hover colour must fill a good part of the face.
    EXPECT_EQ(count_near(gold, focused->global_rect().grow(1)) > 20, s.ring);
    EXPECT_EQ(count_near(hover, pointed->global_rect()) > 300, s.lit);
  }
}

}  // namespace
}  // namespace eng::ui::test
