#pragma once

#include "engine/ui/UITween.h"

namespace engine::ui {

// Fades the widget (label or sprite) on its own object.
class UIAlphaTween : public UIRangeTween<float> {
 public:
  UIAlphaTween() : UIRangeTween(1.0f) {}
  static void Describe(ComponentDescriptor<UIAlphaTween>& d);

 protected:
  void Sample(float factor) override;
};

}  // namespace engine::ui
