/*
 * Integrates a constant pull for an object, stepping from the frame after Start until OnDestroy
 * removes it from the physics world.
 */
#include "engine/physics/GravityBody.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(GravityBody);

void GravityBody::Describe(ComponentDescriptor<GravityBody>& d) {
  d.Field("velocity", &GravityBody::velocity)
      .Field("gravity", &GravityBody::gravity)
      .Field("useGravity", &GravityBody::useGravity);
}

void GravityBody::Start() {
  startFrame_ = time().frameCount();
  PhysicsWorld::Of(world()).Add(*this);
}

void GravityBody::OnDestroy() {
  if (auto* physics = world().GetService<PhysicsWorld>()) physics->Remove(*this);
}

void GravityBody::Step(float dt) {
  if (time().frameCount() == startFrame_) return;
  const glm::vec3 pull = useGravity ? glm::vec3(0.0f, -gravity, 0.0f) : glm::vec3(0.0f);
  Object& o = object();
  // Position must use the velocity from before this step: from rest, gravity 10 and dt 0.1 drop
  // 0.05, then 0.15, totalling the exact 0.2.
  o.SetPosition(o.position() + velocity * dt + pull * (0.5f * dt * dt));
  velocity += pull * dt;
}

}  // namespace engine
