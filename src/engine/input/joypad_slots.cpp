/*
 * Keeps a table that ties device ids to slot numbers. Entries are never erased: losing a pad
 * clears its connected flag and leaves the id behind, which is what lets connect() recognise a
 * returning device. A slot's number is its index in the vector, so entries must not shift.
 */
#include "engine/input/joypad_slots.h"

namespace eng {

std::vector<InputEvent> joypad_release_events(int slot) {
  std::vector<InputEvent> out;
  for (int b = 0; b < int(JoyButton::Count); ++b)
    out.emplace_back(JoypadButtonEvent{slot, JoyButton(b), false});
  for (int a = 0; a < int(JoyAxis::Count); ++a)
    out.emplace_back(JoypadAxisEvent{slot, JoyAxis(a), 0.0});
  return out;
}

int JoypadSlots::connect(std::string_view device_id) {
  // The same pad coming back to the slot it left, if no other pad has taken it since.
  for (size_t i = 0; i < slots_.size(); ++i) {
    // Skipping connected entries lets a second pad with the same id go on to a slot of its own.
    if (!slots_[i].connected && !slots_[i].id.empty() && slots_[i].id == device_id) {
      slots_[i].connected = true;
      return int(i);
    }
  }
  // Otherwise the lowest slot without a pad in it, player 1's first.
  size_t slot = 0;
  while (slot < slots_.size() && slots_[slot].connected)
    ++slot;
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  // Overwrites any remembered id, so the pad that left this slot earlier can no longer reclaim it.
  slots_[slot] = {std::string(device_id), true};
  return int(slot);
}

std::optional<int> JoypadSlots::disconnect(std::string_view device_id) {
  const auto slot = slot_of(device_id);
  // Only connected entries are found, so a repeated disconnect changes nothing and returns
  // nothing.
  if (slot) slots_[size_t(*slot)].connected = false;
  return slot;
}

void JoypadSlots::disconnect_slot(int slot) {
  if (slot >= 0 && size_t(slot) < slots_.size()) slots_[size_t(slot)].connected = false;
}

bool JoypadSlots::is_connected(int slot) const {
  return slot >= 0 && size_t(slot) < slots_.size() && slots_[size_t(slot)].connected;
}

std::optional<int> JoypadSlots::slot_of(std::string_view device_id) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].connected && slots_[i].id == device_id) return int(i);
  }
  return std::nullopt;
}

std::optional<std::string> JoypadSlots::device_in(int slot) const {
  if (slot < 0 || size_t(slot) >= slots_.size() || slots_[size_t(slot)].id.empty()) {
    return std::nullopt;
  }
  return slots_[size_t(slot)].id;
}

int JoypadSlots::connected_count() const {
  int n = 0;
  for (const auto& e : slots_)
    n += e.connected ? 1 : 0;
  return n;
}

}  // namespace eng
