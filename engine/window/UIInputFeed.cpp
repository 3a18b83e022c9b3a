#include "engine/window/UIInputFeed.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"

namespace engine::window {

namespace {

ui::UIInput* ReachableInput(Object* o) {
  if (!o || ui::UIInputRouter::Check(*o) != ui::InputBlock::None) return nullptr;
  return o->GetComponent<ui::UIInput>();
}

}  // namespace

Object* UIInputFeed::HitTest(const World& world, const UIScreen& screen, glm::vec2 pixel) {
  return ui::UIHitTest::TopAt(world, screen.ToUnits(pixel));
}

void UIInputFeed::Pointer(World& world, glm::vec2 at, bool down, const UIScreen& screen) {
  Object* hit = HitTest(world, screen, at);
  if (down) {
    pressed_ = hit ? hit->handle() : ObjectHandle();
    if (hit) ui::UIInputRouter::Press(*hit, true);
    return;
  }
  Object* pressed = pressed_.get();
  pressed_ = ObjectHandle();
  if (!pressed) return;
  ui::UIInputRouter::Press(*pressed, false);
  if (pressed != hit) return;  // let go elsewhere: no click
  if (!ui::UIInputRouter::Click(*pressed)) return;
  // A click elsewhere ends typing into the field that had the focus.
  focused_ = pressed->GetComponent<ui::UIInput>() ? pressed->handle() : ObjectHandle();
}

void UIInputFeed::Deliver(World& world, const WindowInput& input, const UIScreen& screen) {
  auto* keyboard = world.GetService<ui::Keyboard>();
  if (!keyboard) keyboard = &world.AddService<ui::Keyboard>(world);
  for (const PointerEvent& event : input.pointer) {
    if (event.down) {
      keyboard->Press("mouse0");
    } else {
      keyboard->Release("mouse0");
    }
    Pointer(world, event.at, event.down, screen);
  }
  for (const KeyChange& change : input.keyChanges) {
    if (change.down) {
      keyboard->Press(change.key);
    } else {
      keyboard->Release(change.key);
    }
  }
  for (const TextEdit& edit : input.edits) {
    // Looked up each time: a submit may hide the field or move the focus.
    ui::UIInput* field = ReachableInput(focused_.get());
    if (!field) break;
    switch (edit.kind) {
      case TextEdit::Kind::Text:
        field->Type(edit.text);
        break;
      case TextEdit::Kind::Backspace:
        field->Backspace();
        break;
      case TextEdit::Kind::Submit:
        field->Submit();
        break;
    }
  }
}

}  // namespace engine::window
