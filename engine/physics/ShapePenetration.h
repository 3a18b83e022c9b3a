#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/Shape.h"

namespace engine {

// How far, and along which unit direction, a capsule must move to stop overlapping a volume.
struct Penetration {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float depth = 0.0f;
};

std::optional<Penetration> CapsulePenetration(const Capsule& capsule, const Shape& obstacle);

}  // namespace engine
