#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CountedFlag.h"
#include "engine/core/Handle.h"
#include "engine/physics/Shape.h"

namespace engine {

class Object;

// World position, rotation and scale of a collider's object, read once per query.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};

  glm::vec3 Apply(const glm::vec3& local) const { return position + rotation * (scale * local); }
};

// A collision volume on an object. Several may share one object; each can be switched off.
// A collider takes part in contacts and ray casts from its start until the destroy flush.
class Collider : public Component {
 public:
  template <typename T>
  static void DescribeCommon(ComponentDescriptor<T>& d) {
    d.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("enabled", &Collider::enabled)
        .Operation("SetEnabled", &Collider::SetEnabled);
  }

  void Start() final;
  void OnDestroy() final;

  void SetEnabled(bool on) { enabled = on; }
  // Started, switched on and in an active part of the tree.
  bool Participates() const;
  // The volume in world space at the object's current pose, kept between steps until that pose
  // or one of the collider's fields changes.
  Shape WorldShape() const { return Kept().shape; }
  // Built again from the pose now, past the kept one.
  Shape FreshWorldShape() const;
  // The nearest object, from its own upward, marked as this collider's body; null if none.
  Object* Body() const;

  glm::vec3 center{0.0f};
  // Counted, so the physics world knows when the solids it listed at the last step may differ.
  CountedFlag<Collider> isTrigger = false;
  CountedFlag<Collider> enabled = true;

 protected:
  virtual Shape ShapeAt(const Pose& pose) const = 0;
  // What ShapeAt reads of the collider besides `center`, so that a change to it is noticed.
  using ShapeFields = std::array<float, 4>;
  virtual ShapeFields Fields() const = 0;
  // Logs sizes a template got wrong; the shape then uses the nearest sane value.
  virtual void ReportBadSize() const {}

 private:
  friend class PhysicsWorld;
  // The world shape with what the contact gather asks of it, and what it was built from.
  struct KeptShape {
    Shape shape;
    Aabb bounds;
    bool finite = false;
  };
  // The world position, rotation and scale, `center`, then Fields().
  using ShapeInputs = std::array<float, 17>;
  const KeptShape& Kept() const;
  ShapeInputs Inputs() const;
  // Inputs() for an object whose pose stamp is the kept one.
  ShapeInputs OwnInputs() const;

  mutable KeptShape kept_;
  mutable bool keptValid_ = false;
  mutable ShapeInputs keptInputs_{};
  mutable std::uint64_t keptPoseStamp_ = 0;
  bool registered_ = false;
  mutable bool reportedNonFinite_ = false;
  // Body() is asked every step; the answer changes only with the tree's structure.
  mutable std::uint64_t bodyVersion_ = ~std::uint64_t{0};
  mutable ObjectHandle body_;
};

}  // namespace engine
