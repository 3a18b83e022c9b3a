/*
 * Forwards both advert requests as named method calls on the activity that AndroidActivityOf finds
 * in the world or creates there on first use.
 */
#include "game/shell/AdsZanvik.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/platform/AndroidActivity.h"
#include "game/shell/AdvertBackEnds.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(AdsZanvik);

void AdsZanvik::InitZanvikAds(engine::World& world) {
  AndroidActivityOf(world).CallMethod("initSDK", "");
}

void AdsZanvik::ShowVideoAds(engine::World& world) {
  AndroidActivityOf(world).CallMethod("onVideoAdShow", "");
}

}  // namespace kestrom
