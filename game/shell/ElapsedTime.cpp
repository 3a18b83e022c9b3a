#include "game/shell/ElapsedTime.h"

#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/common/DeviceOf.h"

namespace kestrom {

namespace {

// Days from the civil calendar, so two date-times subtract without the C library's time zone.
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

long long SecondsOf(int year, int month, int day, int hour, int minute, int second) {
  return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

}  // namespace

SpanParts SpanBetween(const DateTime& from, const DateTime& to) {
  long long elapsed =
      SecondsOf(to.year, to.month, to.day, to.hour, to.minute, to.second) -
      SecondsOf(from.year, from.month, from.day, from.hour, from.minute, from.second);
  const bool negative = elapsed < 0;
  if (negative) elapsed = -elapsed;
  SpanParts parts{static_cast<int>((elapsed / 3600) % 24), static_cast<int>((elapsed / 60) % 60)};
  if (negative) parts = {-parts.hours, -parts.minutes};
  return parts;
}

SpanParts ElapsedSince(engine::World& world, const DateTime& since) {
  const auto* device = DeviceOf(world);
  const engine::LocalDateTime now =
      device ? device->localNow() : engine::HeadlessDevice::SystemLocalNow();
  const DateTime to{now.year, now.month, now.day, now.hour, now.minute, now.second, 0};
  return SpanBetween(since, to);
}

}  // namespace kestrom
