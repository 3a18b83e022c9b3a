#include "engine/ui/UILanguageButton.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"

namespace engine::ui {

void UILanguageButton::Describe(ComponentDescriptor<UILanguageButton>& d) {
  d.Field("language", &UILanguageButton::language).Operation("Choose", &UILanguageButton::Choose);
}

void UILanguageButton::Choose() {
  // An unknown language is reported by the toolkit and leaves the current one.
  if (auto* localization = world().GetService<Localization>()) localization->SetLanguage(language);
}

KESTROM_REGISTER_COMPONENT(UILanguageButton);

}  // namespace engine::ui
