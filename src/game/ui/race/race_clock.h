#pragma once

#include <cstdint>
#include <string>

namespace game {

// Race clocks, lap times, totals and gaps are whole hundredths of a second, so sums over many
// laps never drift and equal laps compare equal. Stored records stay seconds as reals; they
// cross over through to_hundredths / to_seconds and nowhere else.
using Hundredths = int64_t;

// What one physics step adds to a running race clock: the step length rounded to the nearest
// hundredth, halves up. A 1/60 s step adds 2, so race clocks gain 1.2 s every real second.
Hundredths race_clock_step(double step_seconds);

// Seconds (a stored record, 999.0, a migrated value) to the nearest hundredth, halves away from
// zero. Not-a-number reads as 0; values too large for the clock are held at its limits.
Hundredths to_hundredths(double seconds);
constexpr double to_seconds(Hundredths h) {
  return double(h) / 100.0;
}

// "SS.hh" below a minute, "MM:SS.hh" from one minute on (minutes grow past two digits:
// 9999 s reads "166:39.00"). A negative time gets a leading minus sign.
std::string format_time(Hundredths time);
// The same for a stored value in seconds.
inline std::string format_seconds(double seconds) {
  return format_time(to_hundredths(seconds));
}

}  // namespace game
