#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// One shake: it swells over `fadeIn`, then dies away over `fadeOut` seconds.
struct ShakeSettings {
  float magnitude = 1.0f;   // largest offset, world units
  float roughness = 10.0f;  // wobbles per second
  float fadeIn = 0.1f;
  float fadeOut = 1.0f;
};

// Shakes the camera of its object. Shakes add up; the sum is an offset the camera applies to
// its view, so code that places the camera never fights the shake.
class CameraShake : public Component {
 public:
  static void Describe(ComponentDescriptor<CameraShake>& d);

  void ShakeOnce(const ShakeSettings& settings);
  // A shake with this component's own settings (the fields below).
  void Shake() { ShakeOnce({magnitude, roughness, fadeIn, fadeOut}); }
  void LateUpdate() override;

  const glm::vec3& offset() const { return offset_; }
  std::size_t activeShakes() const { return shakes_.size(); }

  float magnitude = 0.5f;
  float roughness = 10.0f;
  float fadeIn = 0.1f;
  float fadeOut = 0.5f;

 private:
  struct Running {
    ShakeSettings settings;
    double startedAt;
    glm::vec3 phase;
  };

  std::vector<Running> shakes_;
  glm::vec3 offset_{0.0f};
};

}  // namespace engine
