#pragma once

#include <glm/vec3.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

// The box that makes a UI object touchable. Switching it off stops clicks and presses while
// the widget still shows; UI colliders belong to the UI alone, not to the physics world.
class UICollider : public Component {
 public:
  static void Describe(ComponentDescriptor<UICollider>& d);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& size) { size_ = size; }
  const glm::vec3& center() const { return center_; }

 private:
  bool enabled_ = true;
  glm::vec3 size_{100.0f, 100.0f, 0.0f};
  glm::vec3 center_{0.0f};
};

}  // namespace engine::ui
