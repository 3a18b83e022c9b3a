#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/UITween.h"

namespace engine::ui {

// Moves its object (local position) from `from` to `to`.
class UIPositionTween : public UIRangeTween<glm::vec3> {
 public:
  UIPositionTween() : UIRangeTween(glm::vec3(0.0f)) {}
  static void Describe(ComponentDescriptor<UIPositionTween>& d);

 protected:
  void Sample(float factor) override;
};

}  // namespace engine::ui
