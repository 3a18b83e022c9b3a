#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float ClampUnit(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void UIWidget::SetAlpha(float alpha) {
  alpha_ = ClampUnit(alpha);
  color_.w = alpha_;
}

void UIWidget::SetColor(const glm::vec4& color) {
  color_ =
      glm::vec4(ClampUnit(color.x), ClampUnit(color.y), ClampUnit(color.z), ClampUnit(color.w));
  alpha_ = color_.w;
}

void UIWidget::OnCreate() {
  // Template values are outside data: bring them into range once they are set. An alpha given
  // on its own wins over the colour's.
  color_.w = alpha_;
  SetColor(color_);
}

}  // namespace engine::ui
