#include "engine/ui/UIScrollView.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UIScrollView::Scroll(const glm::vec2& delta) {
  object().SetLocalPosition(object().localPosition() + glm::vec3(delta, 0.0f));
}

void UIScrollView::ResetPosition() {
  object().SetLocalPosition(start_);
}

glm::vec2 UIScrollView::offset() const {
  return glm::vec2(object().localPosition() - start_);
}

KESTROM_REGISTER_COMPONENT(UIScrollView);

}  // namespace engine::ui
