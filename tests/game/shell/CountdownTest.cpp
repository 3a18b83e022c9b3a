// The refresh countdowns of the menu, the challenge screen, the shop and the arena.
#include <gtest/gtest.h>

#include <string>

#include "game/shell/ElapsedTime.h"

namespace kestrom {
namespace {

// One moment measured against one stamp, with the parts it must give. The expected hours are the
// period less the whole hours gone, and the minutes are 60 less the minutes past the hour: after 9
// h 59 min of a period of 10, that is 1 and 1. A full hour gone therefore gives 60 minutes, and a
// finished period gives 0 and 0.
struct CountdownCase {
  const char* name;
  DateTime stamp;
  engine::LocalDateTime now;
  int period;
  int hours;
  int minutes;
};

// The offset is in minutes east of UTC, so 180 means a device at +03:00.
constexpr engine::LocalDateTime At(int day, int hour, int minute, int offset = 0) {
  return {2026, 3, day, hour, minute, 0, offset};
}

// With no offset of its own, this stamp is read in the zone of the device's reading.
const DateTime kNoon{2026, 3, 10, 12, 0, 0, 0, std::nullopt};
const DateTime kNoonPlusTwo{2026, 3, 10, 12, 0, 0, 0, 120};

class CountdownTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTest, ShowsWhatIsLeftOfThePeriod) {
  const CountdownCase& c = GetParam();
  const CountdownParts left = CountdownLeft(c.stamp, c.now, c.period);
  EXPECT_EQ(left.hours, c.hours);
  EXPECT_EQ(left.minutes, c.minutes);
}

// A stamp ahead of the device counts as no time gone, and 25 hours must not read as 1.
INSTANTIATE_TEST_SUITE_P(
    Periods, CountdownTest,
    ::testing::Values(CountdownCase{"RightAfter", kNoon, At(10, 12, 0), 10, 10, 60},
                      CountdownCase{"NineHoursFiftyNine", kNoon, At(10, 21, 59), 10, 1, 1},
                      CountdownCase{"TenHours", kNoon, At(10, 22, 0), 10, 0, 0},
                      CountdownCase{"ElevenHours", kNoon, At(10, 23, 0), 10, 0, 0},
                      CountdownCase{"TwentyFiveHours", kNoon, At(11, 13, 0), 10, 0, 0},
                      CountdownCase{"StampAnHourAhead", kNoon, At(10, 11, 0), 10, 10, 60},
                      // 12:00 at +02:00 is 10:00 UTC; the device reads 11:30 UTC.
                      CountdownCase{"StampWithAnOffset", kNoonPlusTwo, At(10, 11, 30), 10, 9, 30},
                      // A stamp without a zone is the device's own local time.
                      CountdownCase{"DeviceZoneForAPlainStamp", kNoon, At(10, 13, 0, 180), 10, 9,
                                    60},
                      CountdownCase{"ShopPastADay", kNoon, At(11, 11, 0), 22, 0, 0},
                      CountdownCase{"ShopTwentyOneHours", kNoon, At(11, 9, 30), 22, 1, 30},
                      CountdownCase{"ArenaTwentyTwoHours", kNoon, At(11, 10, 0), 23, 1, 60}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrom
