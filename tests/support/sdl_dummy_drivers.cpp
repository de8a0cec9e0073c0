// Every test program runs SDL on its dummy video and audio drivers, however it is started
// (ctest, a debugger, by hand), unless the environment already says otherwise.
#include <cstdlib>

namespace {
const bool kDummyDrivers = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace
