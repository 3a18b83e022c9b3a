/*
 * Runs a laser beam as one ray cast per physics step; that single result decides the hit effect,
 * the damage sent and the drawn length, so the three agree within a step.
 */
#include "game/weapons/back/XLine.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(XLine);

void XLine::Describe(engine::ComponentDescriptor<XLine>& d) {
  d.Field("Line", &XLine::Line).Field("FXef", &XLine::FXef).Field("dps", &XLine::dps);
}

void XLine::FixedUpdate() {
  // Any collider stops the beam, triggers too; only the first one counts.
  const auto hit =
      engine::PhysicsWorld::Of(world()).RayCast(object().position(), object().forward());
  engine::Object* effect = FXef.get();
  float length = kMissLength;
  if (hit) {
    length = hit->distance;
    if (effect) {
      effect->SetPosition(hit->point);
      effect->SetActive(true);
    }
    engine::Object* struck = hit->object.get();
    // An object that is not on the enemy side still stops the beam and shows the effect; it only
    // takes no damage.
    if (struck && IsEnemySide(object().tag(), struck->tag())) {
      // Scaled by the step: with dps at 10 and a step of 0.02, one step sends 0.2.
      world().Send(*struck, msg::TakeDamage, dps * time().delta(), engine::Required::No);
    }
  } else if (effect) {
    effect->SetActive(false);
  }
  // A hit at distance 12 gives the scale {0.5, 12, 0.5}.
  if (engine::Object* line = Line.get()) line->SetLocalScale({kLineWidth, length, kLineWidth});
}

}  // namespace kestrom
