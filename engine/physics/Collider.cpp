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
  const std::uint64_t version = world().structureVersion();
  if (version != bodyVersion_) {
    bodyVersion_ = version;
    body_ = {};
    for (Object* o = &object(); o; o = o->parent()) {
      if (o->GetComponent<ContactBody>()) {
        body_ = o->handle();
        break;
      }
    }
  }
  return body_.get();
}

}  // namespace engine
