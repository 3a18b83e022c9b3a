#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

// Lets code listen to clicks and presses on any touchable UI object (one with a UICollider),
// not only on buttons. Press handlers get true on the way down and false on release.
class UIEventListener : public Component {
 public:
  static void Describe(ComponentDescriptor<UIEventListener>& d);
  // The listener of `object`, added when it has none yet.
  static UIEventListener& Get(Object& object);

  EventList<>& onClick() { return onClick_; }
  EventList<bool>& onPress() { return onPress_; }

  void OnClick() { onClick_.Invoke(); }
  void OnPress(bool down) { onPress_.Invoke(down); }

 private:
  EventList<> onClick_;
  EventList<bool> onPress_;
};

}  // namespace engine::ui
