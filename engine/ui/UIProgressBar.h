#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

// A bar showing a fraction (health, loading). The value is kept in 0..1 whatever is given: a
// health ratio of 0/0 is NaN and shows as empty. When `foreground` names an object with a
// sprite, that sprite's fill follows the value.
class UIProgressBar : public Component {
 public:
  static void Describe(ComponentDescriptor<UIProgressBar>& d);

  float value() const { return value_; }
  void SetValue(float value);
  EventList<>& onChange() { return onChange_; }

  void OnCreate() override;

 protected:
  template <typename T>
  static void DescribeBar(ComponentDescriptor<T>& d) {
    d.Field("value", &UIProgressBar::value_).Field("foreground", &UIProgressBar::foreground_);
    d.Operation("SetValue", &UIProgressBar::SetValue);
  }

 private:
  void ShowValue();

  float value_ = 0.0f;
  ObjectHandle foreground_;
  EventList<> onChange_;
};

}  // namespace engine::ui
