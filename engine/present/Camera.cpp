/*
 * Derives the view pose from the object's transform at each call and stores nothing.
 */
#include "engine/present/Camera.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/present/CameraShake.h"

namespace engine {

KESTROM_REGISTER_COMPONENT(Camera);

void Camera::Describe(ComponentDescriptor<Camera>& d) {
  d.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip);
}

glm::vec3 Camera::viewPosition() const {
  // The shake is optional. Its offset is added along the world axes, not turned by the camera's
  // rotation.
  const CameraShake* shake = object().GetComponent<CameraShake>();
  return object().position() + (shake ? shake->offset() : glm::vec3(0.0f));
}

glm::quat Camera::viewRotation() const {
  return object().rotation();
}

}  // namespace engine
