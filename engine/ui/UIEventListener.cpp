/*
 * Registers the listener under the operation names OnClick and OnPress, the same names
 * UIInputRouter sends, and creates the component on an object at the first Get.
 */
#include "engine/ui/UIEventListener.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UIEventListener::Describe(ComponentDescriptor<UIEventListener>& d) {
  d.Operation("OnClick", &UIEventListener::OnClick).Operation("OnPress", &UIEventListener::OnPress);
}

UIEventListener& UIEventListener::Get(Object& object) {
  if (UIEventListener* existing = object.GetComponent<UIEventListener>()) return *existing;
  return *object.AddComponent<UIEventListener>();
}

KESTROM_REGISTER_COMPONENT(UIEventListener);

}  // namespace engine::ui
