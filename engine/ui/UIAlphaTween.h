#pragma once

#include "engine/ui/UITween.h"

namespace engine::ui {

// Fades the widget (label or sprite) on its own object.
class UIAlphaTween : public UITween {
 public:
  static void Describe(ComponentDescriptor<UIAlphaTween>& d);

  float from() const { return from_; }
  float to() const { return to_; }
  void SetRange(float from, float to) {
    from_ = from;
    to_ = to;
  }

 protected:
  void Sample(float factor) override;

 private:
  float from_ = 1.0f;
  float to_ = 1.0f;
};

}  // namespace engine::ui
