#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/joypad_slots.h"
#include "engine/os/rumble.h"
#include "engine/render/canvas_size.h"
#include "platform/sdl/letterbox.h"

namespace eng::sdl {

// The key the layout gives (SDL_Keycode) as the engine's key; Unknown for keys the game ignores.
Key key_from_sdl(SDL_Keycode key);
uint8_t mods_from_sdl(uint16_t sdl_mod);
std::optional<JoyButton> joy_button_from_sdl(int sdl_button);
std::optional<JoyAxis> joy_axis_from_sdl(int sdl_axis);
// Sticks to -1..1, triggers to 0..1.
double axis_value_from_sdl(int16_t raw);

// Which slot each connected pad plays in. SDL names a pad by a new instance id every time it
// connects; the slots go by the pad's GUID so that a pad that comes back keeps its slot.
class JoypadRegistry {
 public:
  // A pad connected; returns its slot.
  int added(int instance_id, const std::string& guid);
  // A pad went away; returns the slot it had (nothing for an unknown id).
  std::optional<int> removed(int instance_id);
  std::optional<int> slot_of(int instance_id) const;
  std::optional<int> instance_in(int slot) const;
  size_t connected() const { return slot_by_instance_.size(); }

 private:
  JoypadSlots slots_;
  std::unordered_map<int, int> slot_by_instance_;
};

// The game controllers SDL reports, opened on hot-plug, with their slots and rumble.
class SdlJoypads : public Rumble {
 public:
  SdlJoypads() = default;
  ~SdlJoypads() override;
  SdlJoypads(const SdlJoypads&) = delete;
  SdlJoypads& operator=(const SdlJoypads&) = delete;

  // SDL_CONTROLLERDEVICEADDED gives a device index; returns the new slot.
  std::optional<int> on_added(int device_index);
  // SDL_CONTROLLERDEVICEREMOVED gives an instance id; returns the slot the pad had.
  std::optional<int> on_removed(SDL_JoystickID instance);
  std::optional<int> slot_of(SDL_JoystickID instance) const { return registry_.slot_of(instance); }
  size_t connected() const { return registry_.connected(); }
  void close_all();

  void rumble(int slot, double weak, double strong, double seconds) override;

 private:
  JoypadRegistry registry_;
  std::unordered_map<SDL_JoystickID, SDL_GameController*> open_;
};

// How window points map to the canvas this frame.
struct PointerMapping {
  Letterbox box;
  Vec2 window_size = eng::kCanvasSize;
  Vec2 drawable_size = eng::kCanvasSize;
  Vec2 to_canvas(Vec2 window_point) const {
    return window_to_canvas(box, window_point, window_size, drawable_size);
  }
};

// The input events one SDL event makes (none, one, or a wheel's press and release). Controller
// hot-plug goes to `pads` here as well; a pad that goes away lets go of all it held.
void translate_event(const SDL_Event& event, const PointerMapping& pointer, SdlJoypads& pads,
                     std::vector<InputEvent>& out);

}  // namespace eng::sdl
