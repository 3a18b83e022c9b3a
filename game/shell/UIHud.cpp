#include "game/shell/UIHud.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/ui/UIProgressBar.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(UIHud);

void UIHud::Describe(engine::ComponentDescriptor<UIHud>& d) {
  d.Field("player", &UIHud::player)
      .Field("HP", &UIHud::HP)
      .Field("MP", &UIHud::MP)
      .Field("hp", &UIHud::hp)
      .Field("hpMax", &UIHud::hpMax)
      .Operation("InitHud", &UIHud::InitHud);
}

void UIHud::InitHud() {
  if (const CoreSystem* core = ComponentOn<CoreSystem>(player)) hpMax = core->hpMax;
}

void UIHud::Update() {
  const CoreSystem* core = ComponentOn<CoreSystem>(player);
  if (!core) return;
  hp = core->hp;
  // The bar keeps its value in 0..1, so a missing full-health value shows as empty, not NaN.
  if (auto* bar = ComponentOn<engine::ui::UIProgressBar>(HP)) bar->SetValue(hp / hpMax);
}

}  // namespace kestrom
