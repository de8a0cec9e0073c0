/*
 * Checks the race clock arithmetic, in which a time is a whole number of hundredths of a second.
 * The first tests take the conversions one by one, to text, from seconds and from a physics step
 * length, using small tables of expected values. The last test joins them: it adds the rounded
 * step over and over as a running clock would, and then reads the sum back as text.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/ui/race/race_clock.h"

namespace {

using game::Hundredths;

TEST(RaceClock, FormatTimeOfClockValues) {
  struct Case {
    Hundredths time;
    const char* text;
  };
  const Case cases[] = {
      {0, "00.00"},          {1, "00.01"},        {414, "04.14"},      {999, "09.99"},
      {1000, "10.00"},       {5999, "59.99"},     {6000, "01:00.00"},  {6001, "01:00.01"},
      {11750, "01:57.50"},   {59999, "09:59.99"}, {60000, "10:00.00"}, {99900, "16:39.00"},
      {999900, "166:39.00"}, {-150, "-01.50"},
  };
  // Minutes appear only from 6000 hundredths on and may outgrow two digits: 999900 is 166 minutes
  // and 3900 hundredths, so 166:39.00.
  for (const Case& c : cases)
    EXPECT_EQ(game::format_time(c.time), c.text) << c.time;
}

TEST(RaceClock, SecondsBecomeTheNearestHundredth) {
  struct Case {
    double seconds;
    Hundredths h;
  };
  // 4.14, 0.29 and 9.996 are not exact in binary; cutting instead of rounding loses a hundredth.
  const Case cases[] = {
      {4.14, 414},      {0.29, 29},   {9.996, 1000}, {9.99, 999},    {999.0, 99900},
      {9999.0, 999900}, {-0.005, -1}, {0.004, 0},    {117.5, 11750}, {1e300, 1000000000000000}};
  // Halves round away from zero, so -0.005 gives -1, and a huge value such as 1e300 stops at a
  // fixed ceiling instead of overflowing the integer.
  for (const Case& c : cases)
    EXPECT_EQ(game::to_hundredths(c.seconds), c.h) << c.seconds;
  EXPECT_EQ(game::format_seconds(4.14), "04.14");
  EXPECT_EQ(game::format_seconds(999.0), "16:39.00");
  EXPECT_EQ(game::format_seconds(9999.0), "166:39.00");
  EXPECT_DOUBLE_EQ(game::to_seconds(11750), 117.5);
}

TEST(RaceClock, StepIsTheStepLengthRoundedToHundredths) {
  EXPECT_EQ(game::race_clock_step(eng::SceneTree::kPhysicsDt), 2);
  EXPECT_EQ(game::race_clock_step(0.015), 2);  // halves round up
  EXPECT_EQ(game::race_clock_step(0.0149), 1);
  EXPECT_EQ(game::race_clock_step(0.1), 10);
  EXPECT_EQ(game::race_clock_step(0.0), 0);
  EXPECT_EQ(game::race_clock_step(-1.0), 0);
}

TEST(RaceClock, StepsAndLapsAddUpWithoutDrift) {
  const Hundredths step = game::race_clock_step(eng::SceneTree::kPhysicsDt);
  Hundredths clock = 0;
  for (int i = 0; i < 500; ++i)
    clock += step;
  EXPECT_EQ(game::format_time(clock), "10.00");  // 500 steps of 0.02 s, not 09.99
  Hundredths sixty = 0;
  for (int i = 0; i < 60; ++i)
    sixty += step;
  EXPECT_EQ(game::format_time(sixty), "01.20");

  // Hundreds of laps of 0.02 s steps: the sum of the laps equals the steps counted overall.
  Hundredths total = 0;
  int64_t steps = 0;
  for (int lap = 0; lap < 700; ++lap) {
    Hundredths lap_clock = 0;
    // Laps vary from 1000 to 1036 steps, and `steps` runs on across them as the independent count.
    for (int i = 0; i < 1000 + lap % 37; ++i, ++steps)
      lap_clock += step;
    total += lap_clock;
  }
  EXPECT_EQ(total, steps * 2);
  EXPECT_EQ(game::format_time(total), game::format_time(steps * 2));
}

}  // namespace
