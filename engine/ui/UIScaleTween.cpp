#include "engine/ui/UIScaleTween.h"

namespace engine::ui {

void UIScaleTween::Describe(ComponentDescriptor<UIScaleTween>& d) {
  DescribeTween(d);
  d.Field("from", &UIScaleTween::from_).Field("to", &UIScaleTween::to_);
}

void UIScaleTween::Sample(float factor) {
  object().SetLocalScale(from_ + (to_ - from_) * factor);
}

KESTROM_REGISTER_COMPONENT(UIScaleTween);

}  // namespace engine::ui
