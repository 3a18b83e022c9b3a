#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball; its radius grows with the largest axis of the object's world scale.
class SphereCollider : public Collider {
 public:
  static void Describe(ComponentDescriptor<SphereCollider>& d);

  float radius = 0.5f;

 protected:
  Shape ShapeAt(const Pose& pose) const override;
  ShapeFields Fields() const override;
  void ReportBadSize() const override;
};

}  // namespace engine
