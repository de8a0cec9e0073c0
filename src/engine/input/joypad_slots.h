#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace eng {

// The events that let go of everything a pad in `slot` can hold: every button up, every axis at
// rest. A pad unplugged mid-press sends no releases of its own, so these stand in for them.
std::vector<InputEvent> joypad_release_events(int slot);

// Gives joypads their slots, which input and rumble share.
//
// A newly connected device takes the lowest slot that has no pad in it, player 1's first, so a
// pad plugged in for one that was unplugged plays as that player at once. A device that comes
// back (a cable came loose) returns to the slot it had, as the same player, unless another pad
// has taken that slot in the meantime.
//
// The id is whatever the platform can recognise a device by again after a reconnect (for
// example its GUID). Two identical pads may share an id; they then get a slot each.
class JoypadSlots {
 public:
  static constexpr int kPlayerSlots = 2;

  // Returns the slot of the newly connected device.
  int connect(std::string_view device_id);
  // Returns the slot the device had, or nothing if no device of that id is connected.
  std::optional<int> disconnect(std::string_view device_id);
  void disconnect_slot(int slot);

  bool is_connected(int slot) const;
  // The connected device's slot (the lowest one, if several share the id).
  std::optional<int> slot_of(std::string_view device_id) const;
  // The id that owns the slot, connected or remembered.
  std::optional<std::string> device_in(int slot) const;
  int connected_count() const;

 private:
  struct Entry {
    std::string id;  // empty: never used
    bool connected = false;
  };
  std::vector<Entry> slots_;
};

}  // namespace eng
