#include "engine/ui/UIAlphaTween.h"

#include "engine/core/Log.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIAlphaTween::Describe(ComponentDescriptor<UIAlphaTween>& d) {
  DescribeTween(d);
  d.Field("from", &UIAlphaTween::from_).Field("to", &UIAlphaTween::to_);
}

void UIAlphaTween::Sample(float factor) {
  UIWidget* widget = object().GetComponent<UIWidget>();
  if (!widget) {
    SetEnabled(false);
    LogWarning("UIAlphaTween on \"{}\" has no widget to fade; it stops", object().Path());
    return;
  }
  widget->SetAlpha(from_ + (to_ - from_) * factor);
}

KESTROM_REGISTER_COMPONENT(UIAlphaTween);

}  // namespace engine::ui
