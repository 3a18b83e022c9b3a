#include "engine/physics/Collider.h"

#include <algorithm>
#include <cstring>
#include <iterator>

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

Shape Collider::FreshWorldShape() const {
  const Object& o = object();
  return ShapeAt(Pose{o.position(), o.rotation(), o.lossyScale()});
}

Collider::ShapeInputs Collider::Inputs() const {
  const Object& o = object();
  // Reading the object's pose is cheap (the object keeps it); building the shape is not.
  const glm::vec3 p = o.position();
  const glm::quat r = o.rotation();
  const glm::vec3 s = o.lossyScale();
  const ShapeFields f = Fields();
  return {p.x, p.y,      p.z,      r.w,      r.x,  r.y,  r.z,  s.x, s.y,
          s.z, center.x, center.y, center.z, f[0], f[1], f[2], f[3]};
}

Collider::ShapeInputs Collider::OwnInputs() const {
  // The pose part is what was kept: the object has not moved since.
  ShapeInputs in = keptInputs_;
  const ShapeFields f = Fields();
  const float own[] = {center.x, center.y, center.z, f[0], f[1], f[2], f[3]};
  std::copy(std::begin(own), std::end(own), in.begin() + 10);
  return in;
}

const Collider::KeptShape& Collider::Kept() const {
  // The shape is built from these inputs alone, so it holds for as long as they stay the same.
  // Compared bit for bit: a NaN still matches itself, and -0 and 0 stay apart as they may in the
  // shape.
  const std::uint64_t poseStamp = object().poseStamp();
  const ShapeInputs in = poseStamp == keptPoseStamp_ && keptValid_ ? OwnInputs() : Inputs();
  keptPoseStamp_ = poseStamp;
  if (keptValid_ && std::memcmp(in.data(), keptInputs_.data(), sizeof in) == 0) return kept_;
  const Pose pose{{in[0], in[1], in[2]}, {in[3], in[4], in[5], in[6]}, {in[7], in[8], in[9]}};
  kept_.shape = ShapeAt(pose);
  kept_.bounds = Bounds(kept_.shape);
  kept_.finite = IsFinite(kept_.shape);
  keptValid_ = true;
  keptInputs_ = in;
  return kept_;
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
