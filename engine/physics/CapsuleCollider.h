/*
 * Declares the capsule collider, whose size fields and shape building are shared with types
 * derived from it.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` is its full length, caps included.
class CapsuleCollider : public Collider {
 public:
  // The values double as vector component indices in ShapeAt.
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static void Describe(ComponentDescriptor<CapsuleCollider>& d);

  float radius = 0.5f;
  float height = 2.0f;
  Axis direction = Axis::Y;

 protected:
  // Templated on the component being described, so a derived type can list these fields in its own
  // descriptor.
  template <typename T>
  static void DescribeCapsule(ComponentDescriptor<T>& d) {
    DescribeCommon(d);
    d.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
  }
  Shape ShapeAt(const Pose& pose) const override;
  ShapeFields Fields() const override;
  void ReportBadSize() const override;

 private:
  int AxisIndex() const;
};

}  // namespace engine
