#pragma once

namespace engine {
class AndroidActivity;
class RewardedVideoSdk;
class World;
}  // namespace engine

namespace kestrom {

// The world's advert SDK and Android activity. A world that was given none gets the local
// stand-ins, the only ones this game ships: they play a placeholder advert, chosen by the
// "LocalAdvert" setting, and no advert network is reached.
engine::RewardedVideoSdk& AdvertSdkOf(engine::World& world);
engine::AndroidActivity& AndroidActivityOf(engine::World& world);

}  // namespace kestrom
