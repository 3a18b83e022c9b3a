#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/UITween.h"

namespace engine::ui {

// Scales its object from `from` to `to`.
class UIScaleTween : public UIRangeTween<glm::vec3> {
 public:
  UIScaleTween() : UIRangeTween(glm::vec3(1.0f)) {}
  static void Describe(ComponentDescriptor<UIScaleTween>& d);

 protected:
  void Sample(float factor) override;
};

}  // namespace engine::ui
