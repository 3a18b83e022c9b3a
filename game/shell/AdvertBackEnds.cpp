/*
 * Hands out the advert back ends of a world, creating each on the first request and finding it
 * again afterwards. The SDK and the activity are both built on PlayerOf, so within one world they
 * share a single advert player. A service already registered under the interface type is used as
 * it is, so a different implementation has to be added before the first request.
 */
#include "game/shell/AdvertBackEnds.h"

#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/LocalAdvertPlayer.h"
#include "engine/platform/LocalAndroidActivity.h"
#include "engine/platform/LocalRewardedVideoSdk.h"
#include "game/shell/ShellStores.h"

namespace kestrom {

namespace {

engine::LocalAdvertPlayer& PlayerOf(engine::World& world) {
  if (auto* player = world.GetService<engine::LocalAdvertPlayer>()) return *player;
  // Read at each use, so a changed setting counts from the next advert on.
  return world.AddService<engine::LocalAdvertPlayer>([&world]() -> std::optional<std::string> {
    // Stores or settings may be absent when this runs, and the setting then counts as unset.
    const ShellStores* stores = ShellStores::Of(world);
    const auto* settings = stores ? stores->settings() : nullptr;
    if (!settings) return std::nullopt;
    return settings->GetString(engine::kLocalAdvertSetting);
  });
}

}  // namespace

engine::RewardedVideoSdk& AdvertSdkOf(engine::World& world) {
  if (auto* sdk = world.GetService<engine::RewardedVideoSdk>()) return *sdk;
  return world.AddServiceAs<engine::RewardedVideoSdk, engine::LocalRewardedVideoSdk>(
      world, PlayerOf(world));
}

engine::AndroidActivity& AndroidActivityOf(engine::World& world) {
  if (auto* activity = world.GetService<engine::AndroidActivity>()) return *activity;
  return world.AddServiceAs<engine::AndroidActivity, engine::LocalAndroidActivity>(world,
                                                                                   PlayerOf(world));
}

}  // namespace kestrom
