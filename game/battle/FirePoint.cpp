#include "game/battle/FirePoint.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(FirePoint);

void FirePoint::Describe(engine::ComponentDescriptor<FirePoint>& d) {
  d.Field("dps", &FirePoint::dps);
}

void FirePoint::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!other) return;
  // Without the ancestor that carries the side there is no enemy to burn; lighting still works.
  const engine::Object* side = object().Ancestor(kSideLevels);
  if (side && IsEnemySide(side->tag(), contact.otherTag)) {
    world().Send(*other, msg::TakeDamage, dps * time().delta(), engine::Required::No);
  }
  world().Send(*other, msg::Light, {}, engine::Required::No);
}

}  // namespace kestrom
