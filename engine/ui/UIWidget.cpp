#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float ClampUnit(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void UIWidget::SetAlpha(float alpha) {
  color_.w = ClampUnit(alpha);
}

void UIWidget::SetColor(const glm::vec4& color) {
  color_ =
      glm::vec4(ClampUnit(color.x), ClampUnit(color.y), ClampUnit(color.z), ClampUnit(color.w));
}

void UIWidget::OnCreate() {
  // Template values are outside data: bring them into range once they are set. An alpha given
  // on its own wins over the colour's; without one the colour's alpha stands.
  if (!std::isnan(givenAlpha_)) color_.w = givenAlpha_;
  SetColor(color_);
}

}  // namespace engine::ui
