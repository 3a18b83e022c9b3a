/*
 * Registers the sprite with the widget's description plus its own three fields.
 */
#include "engine/ui/UISprite.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UISprite::Describe(ComponentDescriptor<UISprite>& d) {
  DescribeWidget(d);
  d.Field("atlas", &UISprite::atlas_)
      .Field("spriteName", &UISprite::spriteName_)
      .Field("fillAmount", &UISprite::fillAmount_);
}

void UISprite::OnCreate() {
  UIWidget::OnCreate();
  // Goes through the setter to clamp a template's fill: 1.5 becomes 1.
  SetFillAmount(fillAmount_);
}

KESTROM_REGISTER_COMPONENT(UISprite);

}  // namespace engine::ui
