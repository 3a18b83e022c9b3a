/*
 * Passes the back place's switch messages down to the module mounted there, and adds a manual
 * trigger. The rule path uses OnFire and OffFire, while the key sends a single Fire.
 */
#include "game/battle/Back.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/ui/Keyboard.h"
#include "game/common/MessageNames.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(Back);

void Back::Describe(engine::ComponentDescriptor<Back>& d) {
  d.Field("fire", &Back::fire)
      .Operation(msg::BackOn, &Back::BackOn)
      .Operation(msg::BackOff, &Back::BackOff);
}

void Back::Update() {
  // Looked up on each update and allowed to be missing: without a keyboard service there is simply
  // no firing by hand.
  const auto* keyboard = world().GetService<engine::ui::Keyboard>();
  // Only the back cannon answers; any other module leaves the engine's missing-receiver report.
  if (keyboard && keyboard->WentDown(fire)) {
    world().Broadcast(object(), msg::Fire, {}, engine::Required::Yes);
  }
}

void Back::BackOn() {
  // Not required, so a rule may switch a back place that is empty or holds a module that does not
  // listen.
  world().Broadcast(object(), msg::OnFire, {}, engine::Required::No);
}

void Back::BackOff() {
  world().Broadcast(object(), msg::OffFire, {}, engine::Required::No);
}

}  // namespace kestrom
