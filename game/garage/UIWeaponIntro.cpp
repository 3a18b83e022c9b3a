/*
 * Puts a text into the panel's label exactly as given; no translation is done here, so the caller
 * passes the final wording.
 */
#include "game/garage/UIWeaponIntro.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIWeaponIntro::Describe(engine::ComponentDescriptor<UIWeaponIntro>& d) {
  d.Field("IntroLabel", &UIWeaponIntro::IntroLabel).Operation("SetLabel", &UIWeaponIntro::SetLabel);
}

KESTROM_REGISTER_COMPONENT(UIWeaponIntro);

void UIWeaponIntro::SetLabel(const std::string& label) {
  SetLabelText(IntroLabel, label);
}

}  // namespace kestrom
