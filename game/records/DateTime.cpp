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
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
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

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Moves `time` by `minutes`, across day, month and year bounds.
std::optional<DateTime> ShiftMinutes(DateTime time, int minutes) {
  std::int64_t minuteOfDay = time.hour * 60 + time.minute + minutes;
  const std::int64_t dayShift = FloorDiv(minuteOfDay, 1440);
  minuteOfDay -= dayShift * 1440;
  CivilFromDays(DaysFromCivil(time.year, time.month, time.day) + dayShift, time.year, time.month,
                time.day);
  if (time.year < 1 || time.year > 9999) return std::nullopt;
  time.hour = static_cast<int>(minuteOfDay / 60);
  time.minute = static_cast<int>(minuteOfDay % 60);
  return time;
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
  if (time.year < 1 || time.month < 1 || time.month > 12 || time.day < 1 ||
      time.day > DaysInMonth(time.year, time.month) || time.hour > 23 || time.minute > 59 ||
      time.second > 59) {
    return std::nullopt;
  }
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (digits < 7) time.ticks = time.ticks * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    for (int i = digits; i < 7; ++i) time.ticks *= 10;
  }
  if (pos == text.size()) return time;
  if (text[pos] == 'Z' && pos + 1 == text.size()) return time;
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
  return ShiftMinutes(time, -sign * (offsetHours * 60 + offsetMinutes));
}

std::string FormatDateTime(const DateTime& time) {
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.year, time.month,
                                 time.day, time.hour, time.minute, time.second);
  if (time.ticks != 0) {
    std::string fraction = fmt::format("{:07}", time.ticks);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += '.';
    text += fraction;
  }
  return text;
}

}  // namespace kestrom
