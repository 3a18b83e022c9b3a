#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

enum class LookShape { Box, Sphere, Capsule, Cylinder };

// What a window draws for an object: one primitive in the object's space. An object may carry
// several, each its own component. Headless nothing reads them but tests.
//   box       `size` is the full extent on each axis
//   sphere    `size.x` is the diameter
//   capsule   `size.x` is the diameter, `size.y` the whole length along the local y axis
//   cylinder  `size.x` is the diameter, `size.y` the length along the local y axis
// `rotation` (Euler degrees) turns the primitive about its own centre, so a barrel can lie along
// z. With `tinted` on, the colour is that of the nearest `LookTint` above, so one part template
// shows in each side's colour; without one the look keeps its own `colour`. An `opacity` below 1
// draws it see-through, after the solid looks, so what stands in a fire or a puddle still shows.
class ShapeLook : public Component {
 public:
  static void Describe(ComponentDescriptor<ShapeLook>& d);

  void OnCreate() override;

  LookShape kind() const { return kind_; }
  // The colour to draw with: the tint above when `tinted`, else `colour`.
  glm::vec3 DrawColour() const;

  std::string shape = "box";
  glm::vec3 size{1.0f};
  glm::vec3 offset{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 colour{0.8f, 0.8f, 0.8f};
  bool tinted = false;
  float opacity = 1.0f;  // 0..1; a value outside it is clamped when the look is created

 private:
  LookShape kind_ = LookShape::Box;
};

// The colour that tinted looks below this object take: a robot's side colour.
class LookTint : public Component {
 public:
  static void Describe(ComponentDescriptor<LookTint>& d);

  glm::vec3 colour{1.0f};
};

}  // namespace engine
