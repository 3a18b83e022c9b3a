#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// The view into the arena. Its pose is its object's; a camera shake on the same object adds
// its offset to the view only.
class Camera : public Component {
 public:
  static void Describe(ComponentDescriptor<Camera>& d);

  glm::vec3 viewPosition() const;
  glm::quat viewRotation() const;

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
};

}  // namespace engine
