#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/ContactBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::Start() {
  ReportBadSize();
  PhysicsWorld::Of(world()).Add(*this);
}

void Collider::OnDestroy() {
  if (auto* physics = world().GetService<PhysicsWorld>()) physics->Remove(*this);
}

bool Collider::Participates() const {
  return registered_ && enabled && object().activeInHierarchy();
}

Shape Collider::WorldShape() const {
  const Object& o = object();
  return ShapeAt(Pose{o.position(), o.rotation(), o.lossyScale()});
}

Object* Collider::Body() const {
  for (Object* o = &object(); o; o = o->parent()) {
    if (o->GetComponent<ContactBody>()) return o;
  }
  return nullptr;
}

}  // namespace engine
