#pragma once

#include "engine/ui/UIProgressBar.h"

namespace engine::ui {

// A progress bar the player can drag; the value rules are the bar's.
class UISlider : public UIProgressBar {
 public:
  static void Describe(ComponentDescriptor<UISlider>& d);

  // A drag to `fraction` of the track.
  void DragTo(float fraction) { SetValue(fraction); }
};

}  // namespace engine::ui
