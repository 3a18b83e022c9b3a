#include "game/shell/UIItemBuff.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/ui/UIAlphaTween.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/common/Buff.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/common/LocalText.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(UIItemBuff);

void UIItemBuff::Describe(engine::ComponentDescriptor<UIItemBuff>& d) {
  d.Field("desLabel", &UIItemBuff::desLabel)
      .Field("buffHint", &UIItemBuff::buffHint)
      .Field("buffIcon", &UIItemBuff::buffIcon)
      .Operation("Click", &UIItemBuff::Click)
      .Operation(delayed::DisableHint, &UIItemBuff::DisableHint);
}

void UIItemBuff::InitBuff(const Buff& buff) {
  // The catalogue stores a localization key ("Buff_Hint_Oil"); plain text has no entry and shows
  // as it is.
  hintText = buff._hintText;
  ShowHintText();
  if (auto* icon = ComponentOn<engine::ui::UISprite>(buffIcon)) {
    icon->SetAtlas(buff._iconAtlas);
    icon->SetSpriteName(buff._iconName);
    icon->SetSize({kIconWidth, kIconHeight});
  }
  if (engine::Object* hint = buffHint.get()) hint->SetActive(false);
}

void UIItemBuff::ShowHintText() {
  if (auto* label = ComponentOn<engine::ui::UILabel>(desLabel))
    label->SetText(LocalText(world(), hintText));
}

void UIItemBuff::Click() {
  // Looked up again at display: the language may have changed since the buff came.
  ShowHintText();
  if (engine::Object* hint = buffHint.get()) hint->SetActive(true);
  if (auto* fade = ComponentOn<engine::ui::UIAlphaTween>(buffHint)) fade->ResetToBeginning();
  // Every tap schedules its own hide: the first of several quick taps decides when it goes.
  CallLater(delayed::DisableHint, kHintSeconds);
}

void UIItemBuff::DisableHint() {
  if (engine::Object* hint = buffHint.get()) hint->SetActive(false);
}

}  // namespace kestrom
