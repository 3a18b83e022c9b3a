#pragma once

#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace kestrom {

// The world's device, whichever implementation it was added as.
inline engine::Device* DeviceOf(const engine::World& world) {
  if (auto* device = world.GetService<engine::Device>()) return device;
  return world.GetService<engine::HeadlessDevice>();
}

}  // namespace kestrom
