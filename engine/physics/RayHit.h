#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Collider;

// The first collider a ray struck. `collider` is valid until the next destroy flush.
struct RayHit {
  Collider* collider = nullptr;
  ObjectHandle object;
  glm::vec3 point{0.0f};
  float distance = 0.0f;
};

}  // namespace engine
