#pragma once

#include <gtest/gtest.h>

namespace test_support {

// Puts every program-wide service back as a fresh start of the program has it: no mixer voices,
// no sounds or pictures made or remembered as missing, no fonts, theme, focus or key observers,
// no over-long text reported yet, an empty translation table, the generator on its start-up
// seed, the headless OS and rumble, no scenes registered and the map classes as the program
// starts with them. Tests register scenes and classes of their own (stand-ins, opponents that
// drive): none of them outlives its test.
void reset_services();

// Resets the services before each test, so a test passes alone, in any order and as part of one
// whole run alike, and never leans on what an earlier test left behind.
class FreshServices : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { reset_services(); }
};

}  // namespace test_support
