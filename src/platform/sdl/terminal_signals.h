#pragma once

namespace eng::sdl {

// Ctrl-C and SIGTERM from the terminal or the session end the program, unlike the window's close
// button, which the screens answer themselves (a quit question, the way back to the title). The
// signal only raises a flag; the main loop ends at the end of the frame in which it sees it.
void catch_terminal_signals();
bool terminal_signal_arrived();
// Forgets a signal that arrived (tests that run several loops in one process).
void clear_terminal_signal();

}  // namespace eng::sdl
