/*
 * Turns SDL events into engine input events and keeps track of the connected game controllers.
 * translate_event is the way in: it maps keys, buttons and axes through the small lookup
 * functions, window points through PointerMapping, and controller ids to slots through SdlJoypads.
 * SdlJoypads owns the open SDL handles and its JoypadRegistry the instance-to-slot table; the two
 * change together on hot-plug. A controller's buttons and axes make no events until on_added has
 * given it a slot.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include <fmt/core.h>

namespace eng::sdl {

// The ranges rely on SDL's codes and the engine's Key values running in the same order: SDLK_c is
// SDLK_a + 2 and becomes Key::A + 2. Reordering Key would break this without a compile error.
Key key_from_sdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
  // SDL's keypad codes run from 1 to 9 and then 0, so Kp0 cannot join this range and has its own
  // case below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return Key(int(Key::Kp1) + (k - SDLK_KP_1));
  switch (k) {
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_QUOTE:
      return Key::Apostrophe;
    case SDLK_COMMA:
      return Key::Comma;
    case SDLK_MINUS:
      return Key::Minus;
    case SDLK_PERIOD:
      return Key::Period;
    case SDLK_SLASH:
      return Key::Slash;
    case SDLK_SEMICOLON:
      return Key::Semicolon;
    case SDLK_EQUALS:
      return Key::Equals;
    case SDLK_LEFTBRACKET:
      return Key::LeftBracket;
    case SDLK_RIGHTBRACKET:
      return Key::RightBracket;
    case SDLK_BACKSLASH:
      return Key::Backslash;
    case SDLK_BACKQUOTE:
      return Key::Grave;
    case SDLK_RETURN:
      return Key::Enter;
    case SDLK_RETURN2:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    case SDLK_RCTRL:
      return Key::RightCtrl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_RALT:
      return Key::RightAlt;
    case SDLK_LGUI:
      return Key::LeftMeta;
    case SDLK_RGUI:
      return Key::RightMeta;
    case SDLK_CAPSLOCK:
      return Key::CapsLock;
    case SDLK_NUMLOCKCLEAR:
      return Key::NumLock;
    case SDLK_SCROLLLOCK:
      return Key::ScrollLock;
    case SDLK_PRINTSCREEN:
      return Key::PrintScreen;
    case SDLK_PAUSE:
      return Key::Pause;
    case SDLK_MENU:
      return Key::Menu;
    case SDLK_APPLICATION:
      return Key::Menu;
    case SDLK_KP_0:
      return Key::Kp0;
    case SDLK_KP_PERIOD:
      return Key::KpPeriod;
    case SDLK_KP_DIVIDE:
      return Key::KpDivide;
    case SDLK_KP_MULTIPLY:
      return Key::KpMultiply;
    case SDLK_KP_MINUS:
      return Key::KpMinus;
    case SDLK_KP_PLUS:
      return Key::KpPlus;
    case SDLK_KP_ENTER:
      return Key::KpEnter;
    case SDLK_KP_EQUALS:
      return Key::KpEquals;
    // Android's back button arrives as this key.
    case SDLK_AC_BACK:
      return Key::Back;
    default:
      return Key::Unknown;
  }
}

// Each KMOD mask covers the left and the right key, so either side sets the one engine bit. Lock
// states such as Caps Lock are not passed on.
uint8_t mods_from_sdl(uint16_t m) {
  uint8_t out = kModNone;
  if (m & KMOD_SHIFT) out |= kModShift;
  if (m & KMOD_CTRL) out |= kModCtrl;
  if (m & KMOD_ALT) out |= kModAlt;
  if (m & KMOD_GUI) out |= kModMeta;
  return out;
}

// Buttons outside this list give nullopt, and translate_event then makes no event for them.
std::optional<JoyButton> joy_button_from_sdl(int b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      return JoyButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return JoyButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return JoyButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return JoyButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return JoyButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return JoyButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return JoyButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return JoyButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return JoyButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return JoyButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return JoyButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return JoyButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return JoyButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return JoyButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return JoyButton::DpadRight;
    default:
      return std::nullopt;
  }
}

std::optional<JoyAxis> joy_axis_from_sdl(int a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return JoyAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return JoyAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return JoyAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return JoyAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return JoyAxis::TriggerLeft;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return JoyAxis::TriggerRight;
    default:
      return std::nullopt;
  }
}

// 32767 gives 1.0 and -32767 gives -1.0; -32768 would give about -1.00003, which the clamp cuts to
// -1.0.
double axis_value_from_sdl(int16_t raw) {
  // The negative half has one step more than the positive one.
  return std::clamp(double(raw) / 32767.0, -1.0, 1.0);
}

// --- slots -------------------------------------------------------------------------------------

int JoypadRegistry::added(int instance_id, const std::string& guid) {
  // Adding an id that is already known returns its slot without connecting the GUID a second time.
  if (auto known = slot_of(instance_id)) return *known;
  const int slot = slots_.connect(guid);
  slot_by_instance_[instance_id] = slot;
  return slot;
}

std::optional<int> JoypadRegistry::removed(int instance_id) {
  auto it = slot_by_instance_.find(instance_id);
  if (it == slot_by_instance_.end()) return std::nullopt;
  // Copied out first, because the erase below destroys the entry.
  const int slot = it->second;
  // By slot, not by GUID: of two identical pads only the one unplugged goes away.
  slots_.disconnect_slot(slot);
  slot_by_instance_.erase(it);
  return slot;
}

std::optional<int> JoypadRegistry::slot_of(int instance_id) const {
  auto it = slot_by_instance_.find(instance_id);
  if (it == slot_by_instance_.end()) return std::nullopt;
  return it->second;
}

// The table is keyed by instance, so the way back from a slot is a search through the connected
// pads.
std::optional<int> JoypadRegistry::instance_in(int slot) const {
  for (const auto& [instance, s] : slot_by_instance_) {
    if (s == slot) return instance;
  }
  return std::nullopt;
}

SdlJoypads::~SdlJoypads() {
  close_all();
}

// The handles must be closed while SDL is still running, so SdlPlatform::shutdown calls this
// before SDL_Quit. Once open_ is empty, the later call from the destructor does nothing. Erasing
// from the registry inside the loop is fine, as it has a map of its own.
void SdlJoypads::close_all() {
  for (auto& [id, pad] : open_) {
    registry_.removed(id);
    SDL_GameControllerClose(pad);
  }
  open_.clear();
}

std::optional<int> SdlJoypads::on_added(int device_index) {
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) {
    fmt::print(stderr, "swivel: joypad {} could not be opened: {}\n", device_index, SDL_GetError());
    return std::nullopt;
  }
  // A device index shifts as pads come and go, so the lasting instance id is read from the opened
  // pad and used as the key from here on.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (open_.count(id)) {
    // SDL reports pads that were there at start-up once more; the first open stands.
    SDL_GameControllerClose(pad);
    // SDL counts the opens of a device, so that close only gave back the second one and the handle
    // in open_ stays valid.
    return registry_.slot_of(id);
  }
  // A GUID string is 32 hex digits and a terminator, so it fits.
  char guid[64] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(pad)), guid,
                            sizeof guid);
  open_[id] = pad;
  return registry_.added(id, guid);
}

// SDL keeps a handle until it is closed, even when the pad is unplugged. An id that was never
// opened, or was already removed, gives nullopt.
std::optional<int> SdlJoypads::on_removed(SDL_JoystickID instance) {
  auto it = open_.find(instance);
  if (it == open_.end()) return std::nullopt;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  return registry_.removed(instance);
}

// A slot without a pad is ignored. Strengths go from 0..1 to 0..65535, so 0.5 becomes 32768
// (32767.5 rounded up), and seconds become milliseconds, so 0.25 becomes 250, with an hour as the
// upper limit.
void SdlJoypads::rumble(int slot, double weak, double strong, double seconds) {
  const auto instance = registry_.instance_in(slot);
  if (!instance) return;
  auto it = open_.find(*instance);
  if (it == open_.end()) return;
  auto level = [](double m) { return uint16_t(std::lround(std::clamp(m, 0.0, 1.0) * 0xFFFF)); };
  const uint32_t ms = uint32_t(std::lround(std::clamp(seconds, 0.0, 3600.0) * 1000.0));
  // The low-frequency motor is the heavy one.
  SDL_GameControllerRumble(it->second, level(strong), level(weak), ms);
}

// --- events ------------------------------------------------------------------------------------

namespace {

// The character a key press stands for, or 0 for none. It covers printable ASCII only, and a press
// with Ctrl, Alt or GUI held counts as a shortcut, not as typing.
char32_t typed_char(SDL_Keycode k, uint16_t mod) {
  if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return 0;
  if (k < 32 || k > 126) return 0;
  if (k >= SDLK_a && k <= SDLK_z) {
    // Shift and Caps Lock cancel each other out: either alone turns a into A, both together leave
    // it a.
    const bool upper = bool(mod & KMOD_SHIFT) != bool(mod & KMOD_CAPS);
    return upper ? char32_t(k - SDLK_a + 'A') : char32_t(k);
  }
  // Shifted symbols depend on the layout; the text-input event carries those.
  return (mod & KMOD_SHIFT) ? 0 : char32_t(k);
}

std::optional<MouseButton> mouse_button(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Only appends to out, so the caller can gather the events of a whole frame in one vector and has
// to clear it between frames.
void translate_event(const SDL_Event& e, const PointerMapping& pointer, SdlJoypads& pads,
                     std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyEvent k;
      k.key = key_from_sdl(e.key.keysym.sym);
      k.scancode = uint32_t(e.key.keysym.scancode);
      k.pressed = e.type == SDL_KEYDOWN;
      k.repeat = e.key.repeat != 0;
      k.mods = mods_from_sdl(e.key.keysym.mod);
      // Only presses carry a character; a release has 0.
      k.unicode = k.pressed ? typed_char(e.key.keysym.sym, e.key.keysym.mod) : 0;
      out.emplace_back(k);
      break;
    }
    case SDL_TEXTINPUT:
      out.emplace_back(TextInputEvent{std::string(e.text.text)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const auto b = mouse_button(e.button.button);
      // Side buttons have no engine counterpart and make no event.
      if (!b) break;
      MouseButtonEvent m;
      m.button = *b;
      m.pressed = e.type == SDL_MOUSEBUTTONDOWN;
      m.position = pointer.to_canvas({double(e.button.x), double(e.button.y)});
      // SDL counts the clicks of a quick series, so the third click is flagged as well as the
      // second.
      m.double_click = m.pressed && e.button.clicks >= 2;
      out.emplace_back(m);
      break;
    }
    case SDL_MOUSEMOTION: {
      MouseMotionEvent m;
      m.position = pointer.to_canvas({double(e.motion.x), double(e.motion.y)});
      // A movement is a distance, not a place. Subtracting the mapped window origin takes out the
      // offset that the letterbox bars add. If (0,0) maps to (-50,0) and (10,0) to (-45,0), the
      // movement is 5 to the right.
      const Vec2 origin = pointer.to_canvas({0, 0});
      m.relative = pointer.to_canvas({double(e.motion.xrel), double(e.motion.yrel)}) - origin;
      out.emplace_back(m);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // A purely sideways scroll has y 0 and is left out.
      if (e.wheel.y == 0) break;
      int mx = 0, my = 0;
      // The pointer's place is asked from SDL, since the position is needed for the engine's
      // button event.
      SDL_GetMouseState(&mx, &my);
      MouseButtonEvent m;
      m.button = e.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
      // With natural scrolling SDL reports the values the other way round, so the direction is
      // swapped back.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
        m.button = m.button == MouseButton::WheelUp ? MouseButton::WheelDown : MouseButton::WheelUp;
      m.position = pointer.to_canvas({double(mx), double(my)});
      // A wheel cannot be held down, so the press is followed at once by its release. The size of
      // y does not matter: a value of 3 still makes one pair.
      m.pressed = true;
      out.emplace_back(m);
      m.pressed = false;
      out.emplace_back(m);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // Touch positions come as fractions of the window.
      const Vec2 p = pointer.to_canvas({double(e.tfinger.x) * pointer.window_size.x,
                                        double(e.tfinger.y) * pointer.window_size.y});
      if (e.type == SDL_FINGERMOTION) {
        // The same subtraction as for mouse movement, applied to the finger's step.
        const Vec2 d0 = pointer.to_canvas({0, 0});
        const Vec2 d = pointer.to_canvas({double(e.tfinger.dx) * pointer.window_size.x,
                                          double(e.tfinger.dy) * pointer.window_size.y});
        out.emplace_back(TouchDragEvent{int64_t(e.tfinger.fingerId), p, d - d0});
      } else {
        out.emplace_back(TouchEvent{int64_t(e.tfinger.fingerId), p, e.type == SDL_FINGERDOWN});
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // The slot is not needed here: later button and axis events look it up by instance id.
      pads.on_added(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Held buttons would otherwise stay down, since an unplugged pad sends nothing more. A pad
      // that was never opened has no slot and needs no releases.
      if (const auto slot = pads.on_removed(e.cdevice.which)) {
        const auto releases = joypad_release_events(*slot);
        out.insert(out.end(), releases.begin(), releases.end());
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto slot = pads.slot_of(e.cbutton.which);
      const auto b = joy_button_from_sdl(e.cbutton.button);
      // Drops input from a pad without a slot, such as one that could not be opened.
      if (!slot || !b) break;
      out.emplace_back(JoypadButtonEvent{*slot, *b, e.type == SDL_CONTROLLERBUTTONDOWN});
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const auto slot = pads.slot_of(e.caxis.which);
      const auto a = joy_axis_from_sdl(e.caxis.axis);
      if (!slot || !a) break;
      out.emplace_back(JoypadAxisEvent{*slot, *a, axis_value_from_sdl(e.caxis.value)});
      break;
    }
    default:
      break;
  }
}

}  // namespace eng::sdl
