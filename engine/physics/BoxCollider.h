#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box; `size` is in the object's local units, so world scale stretches it.
// Code may change `size` at any time; the next step uses the new one.
class BoxCollider : public Collider {
 public:
  static void Describe(ComponentDescriptor<BoxCollider>& d);

  void SetSize(const glm::vec3& newSize) { size = newSize; }

  glm::vec3 size{1.0f};

 protected:
  Shape ShapeAt(const Pose& pose) const override;
  ShapeFields Fields() const override;
  void ReportBadSize() const override;
};

}  // namespace engine
