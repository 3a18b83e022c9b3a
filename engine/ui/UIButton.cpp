/*
 * Keeps a button's sprite in step with its state and turns a click message bound in data into an
 * ordinary click handler. OnCreate runs on the field values: it settles the state, applies the
 * look, then adds the handler.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

void UIButton::Describe(ComponentDescriptor<UIButton>& d) {
  d.Field("state", &UIButton::state_)
      .Field("normalSprite", &UIButton::normalSprite_)
      .Field("disabledSprite", &UIButton::disabledSprite_)
      .Field("colorByState", &UIButton::colorByState_)
      .Field("normalColor", &UIButton::normalColor_)
      .Field("disabledColor", &UIButton::disabledColor_)
      .Field("clickTarget", &UIButton::clickTarget_)
      .Field("clickMessage", &UIButton::clickMessage_)
      .Binding("clickTarget", "clickMessage");
  d.Operation("OnClick", &UIButton::OnClick).Operation("OnPress", &UIButton::OnPress);
}

void UIButton::OnCreate() {
  // The state is a described field and may hold a number outside the enum; such a value becomes
  // Normal.
  if (state_ != ButtonState::Normal && state_ != ButtonState::Disabled)
    state_ = ButtonState::Normal;
  ApplySprite();
  if (clickMessage_.empty()) return;
  onClick_.Add([this] {
    // Resolved at click time, as the target may be destroyed after creation. A handle with no
    // world was never bound and means this object; a bound one that yields null only logs.
    Object* target = clickTarget_.world() ? clickTarget_.get() : &object();
    if (!target) {
      LogWarning("button \"{}\": the object for \"{}\" is gone", object().Path(), clickMessage_);
      return;
    }
    world().Send(*target, clickMessage_, {}, Required::Yes);
  });
}

void UIButton::SetState(ButtonState state) {
  state_ = state;
  ApplySprite();
}

void UIButton::ApplySprite() {
  UISprite* sprite = object().GetComponent<UISprite>();
  if (!sprite) return;
  const bool disabled = state_ == ButtonState::Disabled;
  if (colorByState_) sprite->SetColor(disabled ? disabledColor_ : normalColor_);
  const std::string& name = disabled ? disabledSprite_ : normalSprite_;
  // An empty name leaves the current picture in place.
  if (!name.empty()) sprite->SetSpriteName(name);
}

KESTROM_REGISTER_COMPONENT(UIButton);

}  // namespace engine::ui
