/*
 * Each frame adds a third of the frame's time to the sprite's fill and empties it once full.
 */
#include "game/shell/UILoading.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Time.h"
#include "engine/ui/UISprite.h"
#include "game/common/ComponentOn.h"

namespace kestrom {

void UILoading::Describe(engine::ComponentDescriptor<UILoading>& d) {
  d.Field("sprite", &UILoading::sprite);
}

KESTROM_REGISTER_COMPONENT(UILoading);

void UILoading::Update() {
  auto* fill = ComponentOn<engine::ui::UISprite>(sprite);
  if (!fill) return;
  float amount = fill->fillAmount();
  if (amount < 1.0f) amount += time().frameDelta() * 0.33333334f;
  fill->SetFillAmount(amount);  // clamped to 1
  // The clamp makes the exact comparison work: 0.99 plus 0.02 is stored as 1, then emptied in the
  // same frame.
  if (fill->fillAmount() == 1.0f) fill->SetFillAmount(0.0f);
}

}  // namespace kestrom
