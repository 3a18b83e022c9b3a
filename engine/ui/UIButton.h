#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

enum class ButtonState { Normal = 0, Disabled = 1 };

// A clickable button. Its state is only how it looks (with `normalSprite` / `disabledSprite`
// swapped on the object's sprite, and with `colorByState` its colour too); whether a press gets
// through is its collider's business, so the game switches both when it greys a button out.
class UIButton : public Component {
 public:
  static void Describe(ComponentDescriptor<UIButton>& d);

  ButtonState state() const { return state_; }
  void SetState(ButtonState state);
  bool isEnabled() const { return state_ != ButtonState::Disabled; }
  // Held down by the pointer now: only how it looks, for the pressed highlight.
  bool pressed() const { return pressed_; }
  // The answer to "OnPress" (true down, false up), which the input router sends.
  void OnPress(bool down) { pressed_ = down; }

  // The click bound in the template: a named message to an object (none: its own object).
  const Object* clickTarget() const { return clickTarget_.world() ? clickTarget_.get() : nullptr; }
  const std::string& clickMessage() const { return clickMessage_; }

  // Handlers run in order on each click that reaches the button.
  EventList<>& onClick() { return onClick_; }
  // The answer to "OnClick", which the input router sends.
  void OnClick() { onClick_.Invoke(); }

  void OnCreate() override;
  // A button hidden while held never hears the release; it shows again unpressed.
  void OnDeactivate() override { pressed_ = false; }

 private:
  void ApplySprite();

  ButtonState state_ = ButtonState::Normal;
  bool pressed_ = false;
  std::string normalSprite_;
  std::string disabledSprite_;
  // Indicators that have no pictures of their own show their state as a colour.
  bool colorByState_ = false;
  glm::vec4 normalColor_{1.0f};
  glm::vec4 disabledColor_{0.5f, 0.5f, 0.5f, 1.0f};
  // A template binds a click to a named message sent to an object (this one when empty).
  ObjectHandle clickTarget_;
  std::string clickMessage_;
  EventList<> onClick_;
};

}  // namespace engine::ui
