/*
 * Shows a hint object for a fixed time, with `hintIsView` keeping a second call from starting
 * another delayed hide.
 */
#include "game/shell/UIHeadHint.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/DelayedNames.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(UIHeadHint);

void UIHeadHint::Describe(engine::ComponentDescriptor<UIHeadHint>& d) {
  d.Field("hint", &UIHeadHint::hint)
      .Field("hintIsView", &UIHeadHint::hintIsView)
      .Operation("ViewHint", &UIHeadHint::ViewHint)
      .Operation(delayed::DisableHint, &UIHeadHint::DisableHint);
}

// A call at 0 s hides the hint at 1 s; another at 0.4 s returns at once and does not extend it.
void UIHeadHint::ViewHint() {
  if (hintIsView) return;
  if (engine::Object* shown = hint.get()) shown->SetActive(true);
  CallLater(delayed::DisableHint, kShowSeconds);
  hintIsView = true;
}

void UIHeadHint::DisableHint() {
  if (engine::Object* shown = hint.get()) shown->SetActive(false);
  hintIsView = false;
}

}  // namespace kestrom
