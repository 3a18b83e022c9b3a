/*
 * Clamps the bar's value, passes it to the foreground sprite as its fill, and reports changes.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIProgressBar::OnCreate() {
  value_ = ClampUnit(value_);
  ShowValue();
}

void UIProgressBar::SetValue(float value) {
  const float clamped = ClampUnit(value);
  // Compared after clamping, so setting 1.5 on a full bar fires no event. The sprite is still
  // refreshed, before listeners run.
  const bool changed = clamped != value_;
  value_ = clamped;
  ShowValue();
  if (changed) onChange_.Invoke();
}

void UIProgressBar::ShowValue() {
  if (Object* bar = foreground_.get()) {
    if (UISprite* sprite = bar->GetComponent<UISprite>()) sprite->SetFillAmount(value_);
  }
}

void UIProgressBar::Describe(ComponentDescriptor<UIProgressBar>& d) {
  DescribeBar(d);
}

KESTROM_REGISTER_COMPONENT(UIProgressBar);

}  // namespace engine::ui
