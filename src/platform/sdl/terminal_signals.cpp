/*
 * Records SIGINT or SIGTERM in one flag that stays set until it is cleared.
 */
#include "platform/sdl/terminal_signals.h"

#include <csignal>

namespace eng::sdl {

namespace {

// A handler can interrupt other code midway, hence this type.
volatile std::sig_atomic_t g_arrived = 0;

extern "C" void on_terminal_signal(int) {
  g_arrived = 1;
}

}  // namespace

void catch_terminal_signals() {
  std::signal(SIGINT, on_terminal_signal);
  std::signal(SIGTERM, on_terminal_signal);
}

bool terminal_signal_arrived() {
  return g_arrived != 0;
}

void clear_terminal_signal() {
  g_arrived = 0;
}

}  // namespace eng::sdl
