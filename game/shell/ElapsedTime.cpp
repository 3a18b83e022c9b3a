/*
 * Turns a stamp and the device's clock into whole elapsed seconds, and derives countdown labels
 * and whole hours from them. The functions that take a world read the clock through DeviceNow, and
 * all results rest on SecondsBetween, where missing zones and future stamps are settled.
 */
#include "game/shell/ElapsedTime.h"

#include <cstdint>

#include "engine/core/World.h"
#include "game/common/DeviceOf.h"

namespace kestrom {

namespace {

engine::LocalDateTime DeviceNow(engine::World& world) {
  const auto* device = DeviceOf(world);
  return device ? device->localNow() : engine::HeadlessDevice::SystemLocalNow();
}

// Seconds from the stamp to now, never negative.
std::int64_t SecondsBetween(const DateTime& since, const engine::LocalDateTime& now) {
  DateTime stamp = since;
  if (!stamp.offsetMinutes) stamp.offsetMinutes = now.utcOffsetMinutes;
  const DateTime to{now.year,   now.month,  now.day, now.hour,
                    now.minute, now.second, 0,       now.utcOffsetMinutes};
  const std::int64_t elapsed = SecondsSinceEpoch(to) - SecondsSinceEpoch(stamp);
  return elapsed < 0 ? 0 : elapsed;
}

}  // namespace

CountdownParts CountdownLeft(const DateTime& since, const engine::LocalDateTime& now,
                             int periodHours) {
  const std::int64_t elapsed = SecondsBetween(since, now);
  // Testing this first keeps the hours below at 1 or more; the 64-bit product cannot overflow for
  // a long period.
  if (elapsed >= std::int64_t{periodHours} * 3600) return {0, 0};
  // With 12300 seconds gone of 10 hours, 12300 / 3600 = 3 leaves 7 hours, and 205 % 60 = 25 leaves
  // 35 minutes.
  return {periodHours - static_cast<int>(elapsed / 3600),
          60 - static_cast<int>((elapsed / 60) % 60)};
}

CountdownParts CountdownLeft(engine::World& world, const DateTime& since, int periodHours) {
  return CountdownLeft(since, DeviceNow(world), periodHours);
}

int HoursSince(engine::World& world, const DateTime& since) {
  return static_cast<int>(SecondsBetween(since, DeviceNow(world)) / 3600);
}

}  // namespace kestrom
