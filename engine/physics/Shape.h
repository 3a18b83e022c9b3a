#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <variant>

namespace engine {

// Collider volumes in world space, rebuilt from the object poses at each use.
struct Sphere {
  glm::vec3 center{0.0f};
  float radius = 0.0f;
};

// An oriented box: `axes` holds the unit local axes as columns.
struct Box {
  glm::vec3 center{0.0f};
  glm::mat3 axes{1.0f};
  glm::vec3 halfExtents{0.0f};
};

// All points within `radius` of the segment a-b.
struct Capsule {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.0f;
};

using Shape = std::variant<Sphere, Box, Capsule>;

struct Aabb {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
};

Aabb Bounds(const Shape& shape);
// False when a pose or size is NaN or infinite; such a shape takes no part in queries.
bool IsFinite(const Shape& shape);
Shape Translated(const Shape& shape, const glm::vec3& offset);

}  // namespace engine
