#include "engine/window/UIInputFeed.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UIScrollView.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"

namespace engine::window {

namespace {

// A press that moves this far is a drag, not a shaky click.
constexpr float kDragPixels = 8.0f;

ui::UIInput* ReachableInput(Object* o) {
  if (!o || ui::UIInputRouter::Check(*o) != ui::InputBlock::None) return nullptr;
  return o->GetComponent<ui::UIInput>();
}

}  // namespace

Object* UIInputFeed::HitTest(const World& world, const UIScreen& screen, glm::vec2 pixel) {
  return ui::UIHitTest::TopAt(world, screen.ToUnits(pixel));
}

void UIInputFeed::Move(glm::vec2 at, const UIScreen& screen) {
  auto* list = dragList_.get() ? dragList_.get()->GetComponent<ui::UIScrollView>() : nullptr;
  if (!list) return;
  if (!dragging_ && glm::length(at - pressedAt_) < kDragPixels) return;
  // The drag takes the whole way from where the press began once it counts as one.
  const glm::vec2 from = dragging_ ? lastAt_ : pressedAt_;
  dragging_ = true;
  lastAt_ = at;
  list->Scroll(screen.ToUnits(at) - screen.ToUnits(from));
}

void UIInputFeed::Pointer(World& world, const PointerEvent& event, const UIScreen& screen) {
  if (event.moved) {
    Move(event.at, screen);
    return;
  }
  Object* hit = HitTest(world, screen, event.at);
  if (event.down) {
    pressed_ = hit ? hit->handle() : ObjectHandle();
    ui::UIScrollView* list = ui::UIScrollView::At(world, screen.ToUnits(event.at));
    dragList_ = list ? list->object().handle() : ObjectHandle();
    pressedAt_ = event.at;
    lastAt_ = event.at;
    dragging_ = false;
    if (hit) ui::UIInputRouter::Press(*hit, true);
    return;
  }
  Object* pressed = pressed_.get();
  const bool dragged = dragging_;
  pressed_ = ObjectHandle();
  dragList_ = ObjectHandle();
  dragging_ = false;
  if (!pressed) return;
  ui::UIInputRouter::Press(*pressed, false);
  if (pressed != hit || dragged) return;  // let go elsewhere, or a drag: no click
  if (!ui::UIInputRouter::Click(*pressed)) return;
  // A click elsewhere ends typing into the field that had the focus.
  focused_ = pressed->GetComponent<ui::UIInput>() ? pressed->handle() : ObjectHandle();
}

void UIInputFeed::Deliver(World& world, const WindowInput& input, const UIScreen& screen) {
  auto* keyboard = world.GetService<ui::Keyboard>();
  if (!keyboard) keyboard = &world.AddService<ui::Keyboard>(world);
  for (const PointerEvent& event : input.pointer) {
    if (event.down && !event.moved) {
      keyboard->Press("mouse0");
    } else if (!event.down) {
      keyboard->Release("mouse0");
    }
    Pointer(world, event, screen);
  }
  for (const WheelEvent& turn : input.wheel) {
    if (ui::UIScrollView* list = ui::UIScrollView::At(world, screen.ToUnits(turn.at)))
      list->Wheel(turn.notches);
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
