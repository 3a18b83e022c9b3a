/*
 * Turns the tween's factor into a scale through At and overwrites the object's local scale on all
 * axes.
 */
#include "engine/ui/UIScaleTween.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UIScaleTween::Describe(ComponentDescriptor<UIScaleTween>& d) {
  DescribeRange(d);
}

void UIScaleTween::Sample(float factor) {
  object().SetLocalScale(At(factor));
}

KESTROM_REGISTER_COMPONENT(UIScaleTween);

}  // namespace engine::ui
