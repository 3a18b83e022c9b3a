/*
 * Checks the engine's interval timing: time steps are added to a clock until their sum covers an
 * interval. One helper counts fixed steps up to that point and a table compares the count with
 * whole numbers. The second test walks a single clock through counting, reset and odd inputs, so
 * each check there depends on the calls before it. The last test asks the same question of two
 * plain time stamps, without a clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/IntervalClock.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Steps of the engine's fixed step as frame code sees it: a float.
int StepsToReach(double interval) {
  // The float nearest 0.02 lies slightly below it, so fifty steps sum to just under 1.0. The table
  // still expects 50, not 51, which holds only if the clock tolerates that rounding.
  const float step = static_cast<float>(GameTime::kFixedStep);
  IntervalClock clock(interval);
  int steps = 0;
  // The cap turns a clock that fails to finish into a wrong count instead of a hang.
  while (!clock.Reached() && steps < 1'000'000) {
    clock.Advance(step);
    ++steps;
  }
  return steps;
}

TEST(IntervalClock, ReachesAnIntervalAtTheStepThatCompletesIt) {
  struct Case {
    double interval;
    int steps;
  };
  // Float intervals as the templates give them, up to a whole battle.
  const Case cases[] = {{1.0, 50},
                        {static_cast<float>(0.1), 5},
                        {static_cast<float>(0.3), 15},
                        {3.0, 150},
                        {static_cast<float>(0.33), 17},  // rounded up to whole steps
                        {10.0, 500},
                        {60.0, 3000},
                        {0.0, 0},
                        {-1.0, 0}};
  // 0.33 / 0.02 is 16.5, hence 17 steps. Zero and negative intervals count as reached before the
  // first step.
  for (const Case& c : cases) EXPECT_EQ(StepsToReach(c.interval), c.steps) << c.interval;
}

TEST(IntervalClock, ResetStartsOverAndRemainingCountsDown) {
  IntervalClock clock(1.0);
  for (int i = 0; i < 25; ++i) clock.Advance(0.02f);
  EXPECT_NEAR(clock.elapsed(), 0.5, 1e-6);
  EXPECT_NEAR(clock.remaining(), 0.5, 1e-6);
  EXPECT_FALSE(clock.Reached());
  for (int i = 0; i < 25; ++i) clock.Advance(0.02f);
  EXPECT_TRUE(clock.Reached());
  EXPECT_EQ(clock.remaining(), 0.0);
  clock.Advance(0.02f);
  EXPECT_TRUE(clock.Reached()) << "it keeps counting until reset";

  clock.Reset();
  EXPECT_EQ(clock.elapsed(), 0.0);
  EXPECT_FALSE(clock.Reached());
  // The argument replaces the interval, so two steps of 0.02 complete it below.
  clock.Reset(0.04);
  clock.Advance(-1.0);
  clock.Advance(std::nan(""));
  EXPECT_EQ(clock.elapsed(), 0.0) << "negative and NaN times are ignored";
  clock.Advance(0.02f);
  clock.Advance(0.02f);
  EXPECT_TRUE(clock.Reached());
}

TEST(IntervalClock, CoversComparesTwoTimeStampsTheSameWay) {
  EXPECT_TRUE(IntervalClock::Covers(2.9999999, 3.0));
  // One step of 0.02 short is a real shortfall, unlike the 1e-7 above.
  EXPECT_FALSE(IntervalClock::Covers(2.98, 3.0));
  EXPECT_FALSE(IntervalClock::Covers(std::nan(""), 3.0));
  EXPECT_FALSE(IntervalClock::Covers(5.0, std::nan("")));
}

}  // namespace
}  // namespace engine
