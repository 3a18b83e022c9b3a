#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {
class World;
}

namespace kestrom {

// The second advert channel, reached through the running Android activity; it answers with
// named messages to the shell's object. Holds no state.
class AdsZanvik : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AdsZanvik>&) {}

  static void InitZanvikAds(engine::World& world);
  static void ShowVideoAds(engine::World& world);
};

}  // namespace kestrom
