#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// A falling body for shells: each fixed step it moves by its velocity and gains the pull of
// its own gravity. Code may move the object as well; both motions add up.
class GravityBody : public Component {
 public:
  static void Describe(ComponentDescriptor<GravityBody>& d);

  void Start() override;
  void OnDestroy() override;
  // One fixed step of `dt` seconds; exact for a constant pull, so arcs land where the
  // textbook says they do. The first step comes in the frame after the start: code that
  // flies the object first moves it in its first update, which follows that frame's steps,
  // and the two motions must begin together for a launch to land where it was aimed.
  void Step(float dt);

  glm::vec3 velocity{0.0f};
  float gravity = 9.81f;  // downward acceleration, units per second squared
  bool useGravity = true;

 private:
  long long startFrame_ = -1;
};

}  // namespace engine
