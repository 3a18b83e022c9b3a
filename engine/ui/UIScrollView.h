#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

// A scrolling list: scrolling moves the object (and the rows under it); resetting puts it back
// where it stood when created, so a list refilled for another tab starts at its top.
class UIScrollView : public Component {
 public:
  static void Describe(ComponentDescriptor<UIScrollView>&) {}

  void Scroll(const glm::vec2& delta);
  void ResetPosition();
  // How far the content is scrolled from its start.
  glm::vec2 offset() const;

  void OnCreate() override { start_ = object().localPosition(); }

 private:
  glm::vec3 start_{0.0f};
};

}  // namespace engine::ui
