/*
 * Looks up the key's text and writes it to the label on the same object. Creation, start, a new
 * key, enabling and the OnLocalize operation share this one path.
 */
#include "engine/ui/UILocalize.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {

void UILocalize::Describe(ComponentDescriptor<UILocalize>& d) {
  d.Field("key", &UILocalize::key_).Field("enabled", &UILocalize::enabled_);
  d.Operation("OnLocalize", &UILocalize::OnLocalize);
}

void UILocalize::SetKey(std::string_view key) {
  key_ = std::string(key);
  OnLocalize();
}

void UILocalize::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling leaves the label's present text in place; enabling overwrites it with the localized
  // one.
  if (enabled_) OnLocalize();
}

void UILocalize::OnLocalize() {
  if (!enabled_ || key_.empty()) return;
  UILabel* label = object().GetComponent<UILabel>();
  if (!label) {
    LogWarning("UILocalize on \"{}\" has no label to write \"{}\" into", object().Path(), key_);
    return;
  }
  const Localization* localization = world().GetService<Localization>();
  // Without a localization service the label shows the key itself.
  label->SetText(localization ? localization->Get(key_) : key_);
}

KESTROM_REGISTER_COMPONENT(UILocalize);

}  // namespace engine::ui
