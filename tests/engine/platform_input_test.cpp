// Turning SDL's events into the engine's input events; joypad slots and rumble through SDL's
// virtual controllers.

#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <variant>
#include <vector>

#include "engine/input/input_map.h"
#include "platform/sdl/sdl_input.h"

namespace eng::sdl {
namespace {

TEST(SdlKeys, LayoutKeysMapToEngineKeys) {
  // Pairs at both ends of each range catch offset mistakes. SDL numbers keypad 0 after keypad 9,
  // and F13 does not follow F12, so plain arithmetic across those ranges would go wrong. Keys the
  // engine has no name for become Unknown.
  const std::pair<SDL_Keycode, Key> cases[] = {
      {SDLK_a, Key::A},
      {SDLK_z, Key::Z},
      {SDLK_0, Key::Num0},
      {SDLK_9, Key::Num9},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::KpEnter},
      {SDLK_KP_0, Key::Kp0},
      {SDLK_KP_9, Key::Kp9},
      {SDLK_F1, Key::F1},
      {SDLK_F11, Key::F11},
      {SDLK_F12, Key::F12},
      {SDLK_SPACE, Key::Space},
      {SDLK_RCTRL, Key::RightCtrl},
      {SDLK_LEFT, Key::Left},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_AC_BACK, Key::Back},
      {SDLK_F13, Key::Unknown},
      {SDLK_VOLUMEUP, Key::Unknown},
  };
  for (const auto& [sdl, key] : cases)
    EXPECT_EQ(key_from_sdl(sdl), key) << SDL_GetKeyName(sdl);
}

TEST(SdlKeys, AxesAreNormalised) {
  // SDL's axis range is lopsided, from -32768 to 32767, yet both ends have to land exactly on -1
  // and 1.
  EXPECT_DOUBLE_EQ(axis_value_from_sdl(0), 0.0);
  EXPECT_DOUBLE_EQ(axis_value_from_sdl(32767), 1.0);
  EXPECT_DOUBLE_EQ(axis_value_from_sdl(-32768), -1.0);
  EXPECT_NEAR(axis_value_from_sdl(16384), 0.5, 1e-3);
}

PointerMapping hidpi_mapping() {
  // A 1366×768 window on a display with two pixels per point: scale 8, bars of 86×48 pixels.
  PointerMapping p;
  // Mouse coordinates arrive in window points while the canvas box is in drawable pixels, so the
  // mapping needs both sizes. At scale 8 the picture is 2560×1440, which leaves (2732 - 2560) / 2
  // = 86 and (1536 - 1440) / 2 = 48.
  p.window_size = {1366, 768};
  p.drawable_size = {2732, 1536};
  p.box = fit_canvas(2732, 1536);
  return p;
}

std::vector<InputEvent> translate(const SDL_Event& e, const PointerMapping& p = {}) {
  // A new set of joypads per call, so no pad state carries over between events. This helper suits
  // keyboard, pointer and text events.
  SdlJoypads pads;
  std::vector<InputEvent> out;
  translate_event(e, p, pads, out);
  return out;
}

TEST(SdlEvents, KeyEventsCarryLayoutKeyScancodeRepeatModsAndCharacter) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_z;  // a French layout gives Z on the key where QWERTY has W
  e.key.keysym.scancode = SDL_SCANCODE_W;
  e.key.keysym.mod = KMOD_LSHIFT;
  e.key.repeat = 1;
  auto out = translate(e);
  ASSERT_EQ(out.size(), 1u);
  const auto& k = std::get<KeyEvent>(out[0]);
  EXPECT_EQ(k.key, Key::Z);
  EXPECT_EQ(k.scancode, uint32_t(SDL_SCANCODE_W));
  EXPECT_TRUE(k.pressed);
  EXPECT_TRUE(k.repeat);
  // Left Shift arrives as the side-neutral Shift flag.
  EXPECT_EQ(k.mods, kModShift);
  // SDL reports the unshifted key z; the capital comes from combining it with the modifier.
  EXPECT_EQ(k.unicode, U'Z');

  e.type = SDL_KEYUP;
  e.key.repeat = 0;
  e.key.keysym.mod = KMOD_LCTRL;
  // Reassigning out ends the life of the event that k refers to, so k must not be read from here
  // on.
  out = translate(e);
  const auto& up = std::get<KeyEvent>(out[0]);
  EXPECT_FALSE(up.pressed);
  EXPECT_EQ(up.mods, kModCtrl);
  // A release carries no character.
  EXPECT_EQ(up.unicode, 0u);

  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  // SDL stores typed text as UTF-8 in a fixed array inside the event, so the string is copied in
  // with a size limit.
  SDL_strlcpy(t.text.text, "é", sizeof t.text.text);
  out = translate(t);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(std::get<TextInputEvent>(out[0]).text, "é");
}

TEST(SdlEvents, PointerPositionsGoThroughTheLetterbox) {
  const PointerMapping p = hidpi_mapping();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // 80 points are 160 pixels, and 160 / 8 = 20 canvas pixels. Vertically, 40 points are 80 pixels,
  // which gives 10.
  e.button.x = 43 + 80;  // points: 43 is the bar, then 4 points per canvas pixel
  e.button.y = 24 + 40;
  e.button.clicks = 2;
  auto out = translate(e, p);
  ASSERT_EQ(out.size(), 1u);
  const auto& m = std::get<MouseButtonEvent>(out[0]);
  EXPECT_EQ(m.button, MouseButton::Left);
  EXPECT_TRUE(m.pressed);
  EXPECT_TRUE(m.double_click);
  EXPECT_DOUBLE_EQ(m.position.x, 20);
  EXPECT_DOUBLE_EQ(m.position.y, 10);

  SDL_Event mv{};
  mv.type = SDL_MOUSEMOTION;
  mv.motion.x = 43;
  mv.motion.y = 24;
  // Relative motion is scaled but not shifted by the bars: 8 points × 2 / 8 = 2. The position,
  // exactly on the edge of the bar, maps to 0.
  mv.motion.xrel = 8;
  mv.motion.yrel = -4;
  out = translate(mv, p);
  const auto& motion = std::get<MouseMotionEvent>(out[0]);
  EXPECT_DOUBLE_EQ(motion.position.x, 0);
  EXPECT_DOUBLE_EQ(motion.relative.x, 2);
  EXPECT_DOUBLE_EQ(motion.relative.y, -1);

  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 7;
  // SDL gives touches as fractions of the window. Half the width is pixel 1366, and (1366 - 86) /
  // 8 = 160; half the height is 768, and (768 - 48) / 8 = 90.
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.5f;
  out = translate(f, p);
  const auto& touch = std::get<TouchEvent>(out[0]);
  EXPECT_EQ(touch.finger, 7);
  EXPECT_TRUE(touch.pressed);
  EXPECT_NEAR(touch.position.x, 160, 1e-9);
  EXPECT_NEAR(touch.position.y, 90, 1e-9);
}

TEST(SdlEvents, WheelIsAPressAndARelease) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = -1;
  const auto out = translate(e);
  // A wheel notch has no release of its own, so both halves are produced at once, the press first.
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(std::get<MouseButtonEvent>(out[0]).button, MouseButton::WheelDown);
  EXPECT_TRUE(std::get<MouseButtonEvent>(out[0]).pressed);
  EXPECT_FALSE(std::get<MouseButtonEvent>(out[1]).pressed);
}

TEST(JoypadRegistry, SlotsFollowConnectionOrderAndComeBackByGuid) {
  JoypadRegistry reg;
  EXPECT_EQ(reg.added(10, "pad-a"), 0);
  EXPECT_EQ(reg.added(11, "pad-b"), 1);
  EXPECT_EQ(reg.added(10, "pad-a"), 0) << "a repeated report keeps the slot";
  // Removal returns the slot that was freed. Asking again for the same instance yields nothing.
  EXPECT_EQ(reg.removed(10), 0);
  EXPECT_EQ(reg.slot_of(10), std::nullopt);
  EXPECT_EQ(reg.removed(10), std::nullopt);
  // Pad A comes back under a new instance id and plays as player 1 again.
  EXPECT_EQ(reg.added(12, "pad-a"), 0);
  EXPECT_EQ(reg.instance_in(0), 12);
  EXPECT_EQ(reg.instance_in(1), 11);
  EXPECT_EQ(reg.connected(), 2u);
}

TEST(JoypadRegistry, IdenticalPadsGetASlotEachAndLeaveOneByOne) {
  JoypadRegistry reg;
  EXPECT_EQ(reg.added(1, "same"), 0);
  EXPECT_EQ(reg.added(2, "same"), 1);
  // With equal GUIDs only the instance id tells the pads apart, so removing 2 must free slot 1 and
  // leave slot 0 alone. The next pad cannot take slot 0, which is still in use.
  EXPECT_EQ(reg.removed(2), 1);
  EXPECT_EQ(reg.slot_of(1), 0) << "unplugging the second pad leaves the first";
  EXPECT_EQ(reg.added(3, "same"), 1);
}

// --- through SDL, with virtual controllers --------------------------------------------------

struct RumbleLog {
  std::vector<std::pair<uint16_t, uint16_t>> calls;  // (low, high)
};

// SDLCALL gives the function the calling convention SDL expects of a callback. The user pointer is
// the descriptor's userdata, and returning 0 reports success.
int SDLCALL record_rumble(void* user, Uint16 low, Uint16 high) {
  static_cast<RumbleLog*>(user)->calls.emplace_back(low, high);
  return 0;
}

class VirtualPads : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without SDL.
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  void TearDown() override {
    // Has to come before SDL_Quit(), while SDL and the logs that the rumble callback writes to
    // still exist.
    pads_.close_all();  // stops the motors, which SDL reports to the logs
    SDL_Quit();
  }
  // A deque keeps references to its elements valid when more are appended, and the attached pads
  // hold pointers to these logs.
  RumbleLog& log() { return logs_.emplace_back(); }
  int attach(RumbleLog& log, uint16_t product) {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.vendor_id = 0x1234;
    // The tests give different pads different product numbers and reuse a number to stand for the
    // same pad coming back.
    d.product_id = product;
    d.name = "Test Pad";
    d.userdata = &log;
    d.Rumble = record_rumble;
    // This is a device index, which can shift as devices come and go. Callers turn it into an
    // instance id to identify a pad lasting through that.
    const int index = SDL_JoystickAttachVirtualEx(&d);
    EXPECT_GE(index, 0) << SDL_GetError();
    return index;
  }
  // Lets SDL report hot-plugs and hands them to the joypads as the platform does.
  std::vector<InputEvent> pump() {
    std::vector<InputEvent> out;
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PollEvent(&e))
      translate_event(e, {}, pads_, out);
    return out;
  }
  std::deque<RumbleLog> logs_;
  SdlJoypads pads_;
};

TEST_F(VirtualPads, HotPlugGivesSlotsInOrderAndKeepsThemOnReconnect) {
  RumbleLog &a = log(), &b = log();
  const int ia = attach(a, 1);
  attach(b, 2);
  pump();
  ASSERT_EQ(pads_.connected(), 2u);

  // Pad A goes away and comes back: still slot 0, so rumble for slot 0 reaches it.
  const SDL_JoystickID id_a = SDL_JoystickGetDeviceInstanceID(ia);
  EXPECT_EQ(pads_.slot_of(id_a), 0);
  ASSERT_EQ(SDL_JoystickDetachVirtual(ia), 0);
  pump();
  EXPECT_EQ(pads_.connected(), 1u);
  // The returning pad gets its own log, so rumble that reaches it can be told from anything sent
  // to the old connection.
  RumbleLog& a2 = log();
  attach(a2, 1);
  pump();
  EXPECT_EQ(pads_.connected(), 2u);
  // The arguments are weak then strong, while SDL's callback gets the strong, low-frequency motor
  // first. 0.5 × 65535 rounds to 0x8000, and 0.25 × 65535 on the line below rounds to 0x4000.
  pads_.rumble(0, 0.5, 1.0, 0.2);
  pads_.rumble(1, 0.0, 0.25, 0.2);
  ASSERT_EQ(a2.calls.size(), 1u);
  EXPECT_EQ(a2.calls[0].first, 0xFFFF);  // the strong (low-frequency) motor
  EXPECT_EQ(a2.calls[0].second, 0x8000);
  ASSERT_EQ(b.calls.size(), 1u);
  EXPECT_EQ(b.calls[0].first, 0x4000);
  EXPECT_EQ(b.calls[0].second, 0);
  EXPECT_TRUE(a.calls.empty());
}

TEST_F(VirtualPads, RumbleIsClampedAndAnEmptySlotFeelsNothing) {
  RumbleLog& a = log();
  attach(a, 3);
  pump();
  pads_.rumble(1, 1, 1, 1);  // nobody in slot 1
  // -3 is clamped to 0 and 7 to 1. The single logged call also shows that the request for slot 1
  // did not spill over to this pad.
  pads_.rumble(0, -3, 7, 0.1);
  ASSERT_EQ(a.calls.size(), 1u);
  EXPECT_EQ(a.calls[0].first, 0xFFFF);
  EXPECT_EQ(a.calls[0].second, 0);
}

TEST_F(VirtualPads, ButtonsAndAxesArriveWithTheirSlot) {
  RumbleLog &a = log(), &b = log();
  attach(a, 4);
  const int ib = attach(b, 5);
  pump();
  SDL_Joystick* jb = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(ib));
  ASSERT_NE(jb, nullptr);
  // These calls only set the state of the virtual device. SDL_GameControllerUpdate() makes SDL
  // read it and queue the events that pump() then collects.
  SDL_JoystickSetVirtualButton(jb, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(jb, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_GameControllerUpdate();
  const auto out = pump();
  // Other events may be in the list too, so the flags record that both expected ones really turned
  // up; otherwise the loop could pass without checking anything.
  bool button = false, axis = false;
  for (const InputEvent& ev : out) {
    if (const auto* bt = std::get_if<JoypadButtonEvent>(&ev)) {
      button = true;
      EXPECT_EQ(bt->slot, 1);
      EXPECT_EQ(bt->button, JoyButton::A);
      EXPECT_TRUE(bt->pressed);
    }
    if (const auto* ax = std::get_if<JoypadAxisEvent>(&ev); ax && ax->axis == JoyAxis::LeftX) {
      axis = true;
      EXPECT_EQ(ax->slot, 1);
      EXPECT_DOUBLE_EQ(ax->value, -1.0);
    }
  }
  EXPECT_TRUE(button);
  EXPECT_TRUE(axis);
}

// A pad pulled out while its button and stick are held, reported without the releases (as SDL
// does when the pad vanishes before it can recentre it): its slot lets go of everything, and the
// other player's pad keeps what it holds.
TEST_F(VirtualPads, UnpluggingAPadReleasesEverythingItHeld) {
  RumbleLog &a = log(), &b = log();
  // The index is converted at once, before attaching another pad can change it.
  const SDL_JoystickID ia = SDL_JoystickGetDeviceInstanceID(attach(a, 6));
  const SDL_JoystickID ib = SDL_JoystickGetDeviceInstanceID(attach(b, 7));
  pump();
  InputMap map;
  map.add_action("use_1");
  map.add_binding("use_1", JoyButtonBinding{JoyButton::A, 0});
  map.add_action("left_1");
  // The -1 selects the left half of the stick's axis, and the last value is the slot.
  map.add_binding("left_1", JoyAxisBinding{JoyAxis::LeftX, -1, 0});
  map.add_action("use_2");
  map.add_binding("use_2", JoyButtonBinding{JoyButton::A, 1});
  // Hand-made events skip SDL's queue, so no release that SDL might add can hide a missing one.
  // They still pass through pads_, which turns the instance id into a slot.
  auto send = [&](SDL_Event e) {
    std::vector<InputEvent> out;
    translate_event(e, {}, pads_, out);
    for (const InputEvent& ev : out)
      map.feed(ev);
  };
  auto button_down = [](SDL_JoystickID id) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = id;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    return e;
  };
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.which = ia;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  stick.caxis.value = -32768;
  send(button_down(ia));
  send(stick);
  send(button_down(ib));
  // Confirms that all three are held first, so the later false results mean a release and not a
  // press that never arrived.
  ASSERT_TRUE(map.is_action_pressed("use_1"));
  ASSERT_TRUE(map.is_action_pressed("left_1"));
  ASSERT_TRUE(map.is_action_pressed("use_2"));

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal SDL puts the instance id in this field, whereas for an added device it holds the
  // device index.
  removed.cdevice.which = ia;
  send(removed);
  // The map learns of changes only through the events fed to it, so translating the removal has to
  // produce the releases for slot 0.
  EXPECT_FALSE(map.is_action_pressed("use_1"));
  EXPECT_FALSE(map.is_action_pressed("left_1"));
  EXPECT_DOUBLE_EQ(map.get_action_strength("left_1"), 0.0);
  EXPECT_TRUE(map.is_action_pressed("use_2")) << "the other pad still holds its button";
}

}  // namespace
}  // namespace eng::sdl
