#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrom {

// A calendar date and time as the server sends it, to 100 ns. The zero value, 0001-01-01T00:00:00,
// is the unset date-time.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int ticks = 0;  // fraction of the second in 100 ns units, 0 to 9'999'999

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Reads ISO 8601 "YYYY-MM-DDTHH:MM:SS", optionally with a fraction and a zone ("Z" or "+hh:mm").
// A time with an offset is moved to UTC, so times from different zones compare as they should.
// Fraction digits past the seventh are dropped. Impossible dates and times give nothing.
std::optional<DateTime> ParseDateTime(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS", with ".fffffff" trimmed of trailing zeros only when the fraction is not 0.
std::string FormatDateTime(const DateTime& time);

}  // namespace kestrom
