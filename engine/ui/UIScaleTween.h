#pragma once

#include <glm/vec3.hpp>

#include "engine/ui/UITween.h"

namespace engine::ui {

// Scales its object from `from` to `to`.
class UIScaleTween : public UITween {
 public:
  static void Describe(ComponentDescriptor<UIScaleTween>& d);

  const glm::vec3& from() const { return from_; }
  const glm::vec3& to() const { return to_; }
  void SetRange(const glm::vec3& from, const glm::vec3& to) {
    from_ = from;
    to_ = to;
  }

 protected:
  void Sample(float factor) override;

 private:
  glm::vec3 from_{1.0f};
  glm::vec3 to_{1.0f};
};

}  // namespace engine::ui
