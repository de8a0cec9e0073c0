#include "engine/input/joypad_slots.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(JoypadSlots, SlotsInOrderOfConnection) {
  JoypadSlots slots;
  EXPECT_EQ(slots.connect("pad-a"), 0);
  EXPECT_EQ(slots.connect("pad-b"), 1);
  EXPECT_EQ(slots.connect("pad-c"), 2);
  EXPECT_EQ(slots.connected_count(), 3);
  EXPECT_EQ(slots.slot_of("pad-b"), 1);
  EXPECT_EQ(slots.device_in(2), "pad-c");
}

TEST(JoypadSlots, ReconnectKeepsTheSlot) {
  JoypadSlots slots;
  slots.connect("pad-a");
  slots.connect("pad-b");
  EXPECT_EQ(slots.disconnect("pad-a"), 0);
  EXPECT_FALSE(slots.is_connected(0));
  EXPECT_EQ(slots.slot_of("pad-a"), std::nullopt);
  EXPECT_EQ(slots.device_in(0), "pad-a");  // kept for its return
  EXPECT_EQ(slots.connect("pad-a"), 0);

  // Player 2 unplugs and plugs in again while player 1 plays on.
  slots.disconnect("pad-b");
  EXPECT_EQ(slots.connect("pad-b"), 1);
  EXPECT_TRUE(slots.is_connected(0));
  EXPECT_TRUE(slots.is_connected(1));
}

TEST(JoypadSlots, ReconnectInAnyOrder) {
  JoypadSlots slots;
  slots.connect("pad-a");
  slots.connect("pad-b");
  slots.disconnect("pad-a");
  slots.disconnect("pad-b");
  EXPECT_EQ(slots.connect("pad-b"), 1);
  EXPECT_EQ(slots.connect("pad-a"), 0);
}

TEST(JoypadSlots, NewPadTakesOverAnAbsentPlayersSlot) {
  JoypadSlots slots;
  slots.connect("pad-a");
  slots.connect("pad-b");
  slots.disconnect("pad-a");
  // A replacement pad plays as player 1 rather than waiting in slot 2.
  EXPECT_EQ(slots.connect("pad-new"), 0);
  EXPECT_EQ(slots.device_in(0), "pad-new");
  // The old pad then comes back in a free slot.
  EXPECT_EQ(slots.connect("pad-a"), 2);
}

TEST(JoypadSlots, ANewPadTakesTheLowestFreeSlotPlayerOnesFirst) {
  JoypadSlots slots;
  slots.connect("pad-a");
  slots.disconnect("pad-a");
  // Alone with player 1's pad gone, a different pad steers player 1 at once.
  EXPECT_EQ(slots.connect("pad-b"), 0);
  // The first pad, back again, finds its slot taken and becomes the next player's.
  EXPECT_EQ(slots.connect("pad-a"), 1);
}

TEST(JoypadSlots, IdenticalPadsGetASlotEach) {
  JoypadSlots slots;
  EXPECT_EQ(slots.connect("same-guid"), 0);
  EXPECT_EQ(slots.connect("same-guid"), 1);
  slots.disconnect_slot(1);
  EXPECT_EQ(slots.slot_of("same-guid"), 0);
  EXPECT_EQ(slots.connect("same-guid"), 1);
}

TEST(JoypadSlots, UnknownDevicesAndSlots) {
  JoypadSlots slots;
  EXPECT_EQ(slots.disconnect("nobody"), std::nullopt);
  slots.disconnect_slot(-1);
  slots.disconnect_slot(7);
  EXPECT_FALSE(slots.is_connected(-1));
  EXPECT_FALSE(slots.is_connected(0));
  EXPECT_EQ(slots.device_in(5), std::nullopt);
  EXPECT_EQ(slots.connected_count(), 0);
}

}  // namespace
}  // namespace eng
