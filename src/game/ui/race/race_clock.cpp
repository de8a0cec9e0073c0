/*
 * Converts step lengths and seconds to whole hundredths and hundredths to text, dealing with
 * unusable numbers before the cast to an integer.
 */
#include "game/ui/race/race_clock.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

Hundredths race_clock_step(double step_seconds) {
  // Written as a negated test so that not-a-number, which fails every comparison, also gives 0.
  if (!(step_seconds > 0.0)) return 0;
  return Hundredths(std::floor(step_seconds / 0.01 + 0.5));
}

Hundredths to_hundredths(double seconds) {
  if (std::isnan(seconds)) return 0;
  const double h = std::round(seconds * 100.0);
  // Keep far inside the 64-bit range so sums of clamped values cannot overflow either.
  constexpr double kLimit = 1e15;
  if (h > kLimit) return Hundredths(kLimit);
  if (h < -kLimit) return -Hundredths(kLimit);
  return Hundredths(h);
}

std::string format_time(Hundredths time) {
  const char* sign = time < 0 ? "-" : "";
  const uint64_t t = time < 0 ? uint64_t(-time) : uint64_t(time);
  // For 12345 this gives 2 minutes, 3 seconds and 45 hundredths, shown as "02:03.45".
  const uint64_t minutes = t / 6000, seconds = t / 100 % 60, hundredths = t % 100;
  if (minutes > 0) return fmt::format("{}{:02}:{:02}.{:02}", sign, minutes, seconds, hundredths);
  return fmt::format("{}{:02}.{:02}", sign, seconds, hundredths);
}

}  // namespace game
