#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/CapsuleCollider.h"

namespace engine {

// A ground-bound capsule for robots. Code hands it a velocity once per frame; it keeps the
// horizontal part, adds its own fall, and slides along solid colliders. Triggers see it as a
// solid capsule. Its position is the object's: setting the transform teleports it.
class CharacterMover : public CapsuleCollider {
 public:
  static void Describe(ComponentDescriptor<CharacterMover>& d);

  // Moves by `velocity` (units per second) over this frame's time, vertical part ignored.
  void SimpleMove(const glm::vec3& velocity);
  // Moves by a displacement as given, then resolves overlaps with solids.
  void Move(const glm::vec3& displacement);

  bool isGrounded() const { return grounded_; }
  float fallSpeed() const { return fallSpeed_; }

  float gravity = 9.81f;

 private:
  // Pushes `position` out of `solids`; true when one of them is ground.
  static bool ResolveOverlaps(const Capsule& atStart, const glm::vec3& start, glm::vec3& position,
                              const std::vector<Shape>& solids);

  // Kept between moves so a move does not allocate.
  std::vector<Shape> nearSolids_;
  float fallSpeed_ = 0.0f;
  bool grounded_ = false;
};

}  // namespace engine
