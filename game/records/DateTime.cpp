/*
 * Parses, prints and counts date-times without any system clock or time zone data. Parsing walks
 * the text with one position that the small readers advance, then checks ranges. The clock fields
 * stay in the written zone; only SecondsSinceEpoch applies the offset.
 */
#include "game/records/DateTime.h"

#include <fmt/format.h>

#include <cstdint>

namespace kestrom {
namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so the leap day falls at the end and January and February belong
  // to the year before.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down: -1 lands in
  // era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the March-based year: 1 March gives 0, 1 January gives 306.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Reads exactly `count` decimal digits at `pos`, advancing it.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  out = value;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text) {
  DateTime time;
  std::size_t pos = 0;
  if (!ReadDigits(text, pos, 4, time.year) || !Expect(text, pos, '-') ||
      !ReadDigits(text, pos, 2, time.month) || !Expect(text, pos, '-') ||
      !ReadDigits(text, pos, 2, time.day) || !Expect(text, pos, 'T') ||
      !ReadDigits(text, pos, 2, time.hour) || !Expect(text, pos, ':') ||
      !ReadDigits(text, pos, 2, time.minute) || !Expect(text, pos, ':') ||
      !ReadDigits(text, pos, 2, time.second)) {
    return std::nullopt;
  }
  // The month is checked before DaysInMonth uses it as a table index. Second 60 is refused, so
  // leap seconds do not parse.
  if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > DaysInMonth(time.year, time.month) || time.hour > 23 || time.minute > 59 ||
      time.second > 59) {
    return std::nullopt;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Later digits are skipped but still counted, so the padding below runs only for short
      // fractions: ".5" becomes 5, then 5'000'000.
      if (digits < 7) time.ticks = time.ticks * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    for (int i = digits; i < 7; ++i) time.ticks *= 10;
  }
  // Ending here leaves the offset unset, which differs from an offset of 0.
  if (pos == text.size()) return time;
  if (text[pos] == 'Z' && pos + 1 == text.size()) {
    time.offsetMinutes = 0;
    return time;
  }
  if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
  const int sign = text[pos] == '-' ? -1 : 1;
  ++pos;
  int offsetHours = 0;
  int offsetMinutes = 0;
  if (!ReadDigits(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
      !ReadDigits(text, pos, 2, offsetMinutes) || pos != text.size() || offsetHours > 14 ||
      offsetMinutes > 59) {
    return std::nullopt;
  }
  // The sign covers hours and minutes together: "-05:30" gives -330.
  time.offsetMinutes = sign * (offsetHours * 60 + offsetMinutes);
  return time;
}

std::string FormatDateTime(const DateTime& time) {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month,
                                 time.day, time.hour, time.minute, time.second);
  if (time.ticks != 0) {
    // Padding to seven digits keeps leading zeros: 50 ticks become "0000050", then "000005" once
    // trimmed.
    std::string fraction = fmt::format("{:07}", time.ticks);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += '.';
    text += fraction;
  }
  if (time.offsetMinutes) {
    const int offset = *time.offsetMinutes;
    if (offset == 0) {
      text += 'Z';
    } else {
      // Split without the sign so it is printed once: -330 gives "-05:30".
      const int magnitude = offset < 0 ? -offset : offset;
      text += fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
  }
  return text;
}

std::int64_t SecondsSinceEpoch(const DateTime& time) {
  const std::int64_t days = DaysFromCivil(time.year, time.month, time.day) - DaysFromCivil(1, 1, 1);
  // Subtracting the offset converts to UTC, so 0001-01-01T00:00:00+14:00 gives -50400.
  return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second -
         std::int64_t{time.offsetMinutes.value_or(0)} * 60;
}

}  // namespace kestrom
