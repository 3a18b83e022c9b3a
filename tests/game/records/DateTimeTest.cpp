/*
 * Checks the text form of a DateTime in both directions. A table of inputs goes through
 * ParseDateTime and is compared with a complete expected value or with nullopt, and chosen values
 * go through FormatDateTime and must give exact text. A test on zones ties the two together: it
 * reads one instant written in two zones, compares the results through SecondsSinceEpoch, and
 * formats parsed texts back to what they were.
 */
#include <gtest/gtest.h>

#include "game/records/DateTime.h"

namespace kestrom {
namespace {

struct ParseCase {
  const char* text;
  std::optional<DateTime> expected;
};

// The seventh number counts ten-millionths of a second: ".5" is 5000000, and ".123456789" is cut,
// not rounded, to 1234567. The eighth is the offset in minutes, so "-01:45" gives -(60 + 45) =
// -105. Leaving it out means no zone, which differs from the 0 that "Z" gives.
const ParseCase kParseCases[] = {
    {"2024-03-01T10:20:30", DateTime{2024, 3, 1, 10, 20, 30, 0}},
    {"2024-03-01T10:20:30.1234567", DateTime{2024, 3, 1, 10, 20, 30, 1234567}},
    {"2024-03-01T10:20:30.123456789", DateTime{2024, 3, 1, 10, 20, 30, 1234567}},
    {"2024-03-01T10:20:30.5Z", DateTime{2024, 3, 1, 10, 20, 30, 5000000, 0}},
    // The clock is kept as written, with its zone: an offset is not lost into UTC.
    {"2024-03-01T10:20:30+08:00", DateTime{2024, 3, 1, 10, 20, 30, 0, 480}},
    {"2023-12-31T22:30:00-01:45", DateTime{2023, 12, 31, 22, 30, 0, 0, -105}},
    {"0001-01-01T00:00:00", DateTime{}},
    {"2000-02-29T00:00:00", DateTime{2000, 2, 29, 0, 0, 0, 0}},
    // The ends of the calendar read with any offset.
    {"0001-01-01T00:00:00+08:00", DateTime{1, 1, 1, 0, 0, 0, 0, 480}},
    {"0001-01-01T00:00:00+14:00", DateTime{1, 1, 1, 0, 0, 0, 0, 840}},
    {"9999-12-31T23:59:59-05:00", DateTime{9999, 12, 31, 23, 59, 59, 0, -300}},
    {"9999-12-31T23:59:59.9999999-14:00", DateTime{9999, 12, 31, 23, 59, 59, 9999999, -840}},
    {"1900-02-29T00:00:00", std::nullopt},
    {"2024-04-31T00:00:00", std::nullopt},
    {"2024-13-01T00:00:00", std::nullopt},
    {"0000-01-01T00:00:00", std::nullopt},
    {"2024-01-01T24:00:00", std::nullopt},
    {"2024-01-01T23:60:00", std::nullopt},
    {"2024-01-01T23:59:60", std::nullopt},
    {"2024-01-01 10:00:00", std::nullopt},
    {"2024-01-01", std::nullopt},
    {"2024-01-01T10:00:00.", std::nullopt},
    {"2024-01-01T10:00:00+0800", std::nullopt},
    {"2024-01-01T10:00:00+15:00", std::nullopt},
    {"2024-01-01T10:00:00Zjunk", std::nullopt},
    {"2024-1-01T10:00:00", std::nullopt},
    {"", std::nullopt},
};

TEST(DateTime, ParsesIsoFormsAndRefusesImpossibleOnes) {
  for (const ParseCase& input : kParseCases) {
    // Both sides are optionals, so a refused input compares as nullopt and nothing is
    // dereferenced.
    EXPECT_EQ(ParseDateTime(input.text), input.expected) << input.text;
  }
}

TEST(DateTime, TimesWithAndWithoutAZoneStayApartAndCompareByTheirInstant) {
  const auto local = ParseDateTime("2024-03-01T10:00:00");
  const auto utc = ParseDateTime("2024-03-01T10:00:00Z");
  const auto east = ParseDateTime("2024-03-01T18:00:00+08:00");
  // The lines below dereference all three, so the test has to stop here if one did not parse.
  ASSERT_TRUE(local && utc && east);
  EXPECT_NE(*local, *utc);
  // 18:00 at +08:00 is 18 - 8 = 10:00 in UTC, the same second as the other text.
  EXPECT_EQ(SecondsSinceEpoch(*utc), SecondsSinceEpoch(*east));
  for (const char* text : {"2024-03-01T10:00:00", "2024-03-01T10:00:00Z",
                           "2024-03-01T18:00:00+08:00", "9999-12-31T23:59:59.5-05:30"}) {
    EXPECT_EQ(FormatDateTime(*ParseDateTime(text)), text);
  }
}

TEST(DateTime, WritesAFractionOnlyWhenThereIsOne) {
  EXPECT_EQ(FormatDateTime(DateTime{}), "0001-01-01T00:00:00");
  EXPECT_EQ(FormatDateTime(DateTime{2024, 3, 1, 9, 5, 7, 0}), "2024-03-01T09:05:07");
  EXPECT_EQ(FormatDateTime(DateTime{2024, 3, 1, 9, 5, 7, 5000000}), "2024-03-01T09:05:07.5");
  // One unit is the seventh decimal place, so its leading zeros must be written, while the
  // trailing zeros of 5000000 are dropped to give ".5".
  EXPECT_EQ(FormatDateTime(DateTime{2024, 3, 1, 9, 5, 7, 1}), "2024-03-01T09:05:07.0000001");
}

}  // namespace
}  // namespace kestrom
