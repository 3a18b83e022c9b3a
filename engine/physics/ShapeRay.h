#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/Shape.h"

namespace engine {

// Distance along a unit direction at which a ray from outside first enters the volume.
// A ray that starts inside (or on the surface) reports nothing: it is leaving, not hitting.
std::optional<float> RayEntry(const Shape& shape, const glm::vec3& origin,
                              const glm::vec3& direction);
bool Contains(const Shape& shape, const glm::vec3& point);

}  // namespace engine
