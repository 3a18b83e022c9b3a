/*
 * Supplies the headless device's starting clock reading and the lookup that prefers a full device
 * over the headless one.
 */
#include "engine/platform/Device.h"

#include "engine/core/World.h"

namespace engine {

HeadlessDevice::HeadlessDevice() : now_(SystemLocalNow()) {}

LocalDateTime HeadlessDevice::SystemLocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900, months from 0 and the offset in seconds: 19800 / 60
  // gives 330 minutes.
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(local.tm_gmtoff / 60)};
}

Device* FindDevice(const World& world) {
  if (auto* device = world.GetService<Device>()) return device;
  return world.GetService<HeadlessDevice>();
}

}  // namespace engine
