/*
 * Registers the slider through the bar's shared description, adding nothing of its own.
 */
#include "engine/ui/UISlider.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UISlider::Describe(ComponentDescriptor<UISlider>& d) {
  DescribeBar(d);
}

KESTROM_REGISTER_COMPONENT(UISlider);

}  // namespace engine::ui
