#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

// What every drawn UI element has: a size, a colour with its own alpha, a depth and an enabled
// flag (a disabled widget is not drawn, while its object stays active).
class UIWidget : public Component {
 public:
  float alpha() const { return color_.w; }
  void SetAlpha(float alpha);
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color);
  const glm::vec2& size() const { return size_; }
  void SetSize(const glm::vec2& size) { size_ = size; }
  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  void OnCreate() override;

 protected:
  template <typename T>
  static void DescribeWidget(ComponentDescriptor<T>& d) {
    d.Field("alpha", &UIWidget::givenAlpha_)
        .Field("color", &UIWidget::color_)
        .Field("size", &UIWidget::size_)
        .Field("depth", &UIWidget::depth_)
        .Field("enabled", &UIWidget::enabled_);
  }

  // A template's own "alpha"; NaN (which no data file can hold) when it gives none, so that the
  // colour's alpha counts.
  float givenAlpha_ = std::numeric_limits<float>::quiet_NaN();
  glm::vec4 color_{1.0f};
  glm::vec2 size_{100.0f, 100.0f};
  int depth_ = 0;
  bool enabled_ = true;
};

// Clamps to 0..1 with NaN as 0: UI fractions (alpha, fill, slider values) come from arithmetic
// on game data and must never leave their range.
float ClampUnit(float value);

}  // namespace engine::ui
