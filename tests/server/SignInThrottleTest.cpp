#include <gtest/gtest.h>

#include <chrono>

#include "server/SignInThrottle.h"

namespace kestrom::server {
namespace {

using std::chrono::milliseconds;

struct DelayCase {
  const char* name;
  int failures;  // of the same connection, address and name
  bool sameConnection;
  milliseconds wait;
  bool refused;
};

class SignInThrottleTest : public ::testing::TestWithParam<DelayCase> {};

// The delays are computed times, not measured ones: the next attempt's earliest start.
TEST_P(SignInThrottleTest, FailuresGrowTheWaitAndRefuseOnlyTheConnection) {
  const DelayCase& c = GetParam();
  SignInThrottle throttle;
  const auto start = SignInThrottle::Clock::time_point{} + std::chrono::hours(1);
  const SignInThrottle::Who guesser{7, 0x0100007F, "ann"};
  for (int i = 0; i < c.failures; ++i) throttle.Failed(guesser, start);
  const SignInThrottle::Who next =
      c.sameConnection ? guesser : SignInThrottle::Who{8, 0x0200007F, "ann"};
  EXPECT_EQ(throttle.NotBefore(next, start) - start, c.wait);
  EXPECT_EQ(throttle.Refused(next), c.refused);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignInThrottleTest,
    ::testing::Values(DelayCase{"free", 3, true, milliseconds(0), false},
                      DelayCase{"first_delay", 4, true, milliseconds(250), false},
                      DelayCase{"doubled", 6, true, milliseconds(1000), false},
                      DelayCase{"connection_capped_and_refused", 12, true, milliseconds(8000),
                                true},
                      // Another link of another address for the same name: slowed a little,
                      // never refused.
                      DelayCase{"name_only_slows", 12, false, milliseconds(1000), false}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrom::server
