// The start of every test program: SDL on its dummy video and audio drivers however the program
// is started (ctest, a debugger, by hand) unless the environment already says otherwise, and the
// program-wide services fresh for each test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/fresh_services.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new test_support::FreshServices);
  return RUN_ALL_TESTS();
}
