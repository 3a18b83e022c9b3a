/*
 * Switches every object in the companions list on when the component activates and off again when
 * it deactivates, so the list has to name objects whose visibility follows this one.
 */
#include "game/shell/UIShownWithScreen.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIShownWithScreen::Describe(engine::ComponentDescriptor<UIShownWithScreen>& d) {
  d.Field("companions", &UIShownWithScreen::companions);
}

KESTROM_REGISTER_COMPONENT(UIShownWithScreen);

void UIShownWithScreen::OnActivate() {
  for (const engine::ObjectHandle& companion : companions) Show(companion, true);
}

void UIShownWithScreen::OnDeactivate() {
  for (const engine::ObjectHandle& companion : companions) Show(companion, false);
}

}  // namespace kestrom
