#include "engine/ui/UIPositionTween.h"

namespace engine::ui {

void UIPositionTween::Describe(ComponentDescriptor<UIPositionTween>& d) {
  DescribeTween(d);
  d.Field("from", &UIPositionTween::from_).Field("to", &UIPositionTween::to_);
}

void UIPositionTween::Sample(float factor) {
  object().SetLocalPosition(from_ + (to_ - from_) * factor);
}

KESTROM_REGISTER_COMPONENT(UIPositionTween);

}  // namespace engine::ui
