/*
 * Fades the widget on the tween's own object by turning each sampled factor into an alpha.
 */
#include "engine/ui/UIAlphaTween.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIAlphaTween::Describe(ComponentDescriptor<UIAlphaTween>& d) {
  DescribeRange(d);
}

void UIAlphaTween::Sample(float factor) {
  // Looked up again for each sample, so no widget pointer is kept between samples.
  UIWidget* widget = object().GetComponent<UIWidget>();
  if (!widget) {
    SetEnabled(false);
    LogWarning("UIAlphaTween on \"{}\" has no widget to fade; it stops", object().Path());
    return;
  }
  widget->SetAlpha(At(factor));
}

KESTROM_REGISTER_COMPONENT(UIAlphaTween);

}  // namespace engine::ui
