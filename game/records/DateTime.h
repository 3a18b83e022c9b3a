#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrom {

// A calendar date and time as the server sends it, to 100 ns, with the zone it was given in. The
// zero value, 0001-01-01T00:00:00 without a zone, is the unset date-time.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int ticks = 0;  // fraction of the second in 100 ns units, 0 to 9'999'999
  // Minutes east of UTC ("Z" is 0); none when the text named no zone. The clock fields are the
  // time in that zone, as written: a time with an offset is never mistaken for one without.
  std::optional<int> offsetMinutes = std::nullopt;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Reads ISO 8601 "YYYY-MM-DDTHH:MM:SS", optionally with a fraction and a zone ("Z" or "+hh:mm",
// up to 14 hours). Every date the calendar holds reads, with any offset, from
// 0001-01-01T00:00:00+14:00 to 9999-12-31T23:59:59-14:00. Fraction digits past the seventh are
// dropped. Impossible dates and times give nothing.
std::optional<DateTime> ParseDateTime(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS", with ".fffffff" trimmed of trailing zeros only when the fraction is not 0,
// then the zone: "Z" for offset 0, "+hh:mm" or "-hh:mm" otherwise, nothing without one.
std::string FormatDateTime(const DateTime& time);

// Seconds from 0001-01-01T00:00:00 UTC to the time; a time without a zone counts as UTC.
std::int64_t SecondsSinceEpoch(const DateTime& time);

}  // namespace kestrom
