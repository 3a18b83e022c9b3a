#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The arena camera: in battle it aims at the point between the two robots and pulls back as
// they move apart, easing toward its aim rather than jumping.
class MainCamera : public engine::Component {
 public:
  enum class CameraState : int { Batte = 0, Setup = 1 };

  static void Describe(engine::ComponentDescriptor<MainCamera>& d);

  void Start() override;
  void LateUpdate() override;

  // The zoom rule alone, from the distance measured at the end of the previous frame.
  void ScrollRate();

  engine::ObjectHandle player1;
  engine::ObjectHandle player2;
  glm::vec3 offset{0.0f};
  float cameraRate = 1.0f;
  float distance = 0.0f;
  engine::ObjectHandle guide;
  float speed = 0.5f;
  CameraState state = CameraState::Batte;

 private:
  bool RobotPositions(glm::vec3& p1, glm::vec3& p2) const;
};

}  // namespace kestrom
