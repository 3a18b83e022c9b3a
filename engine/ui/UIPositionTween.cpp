/*
 * Turns the tween's factor into a position through At and overwrites the object's local position,
 * z included.
 */
#include "engine/ui/UIPositionTween.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UIPositionTween::Describe(ComponentDescriptor<UIPositionTween>& d) {
  DescribeRange(d);
}

void UIPositionTween::Sample(float factor) {
  object().SetLocalPosition(At(factor));
}

KESTROM_REGISTER_COMPONENT(UIPositionTween);

}  // namespace engine::ui
