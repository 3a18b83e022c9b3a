#include "engine/window/UIInputFeed.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UIWidget.h"
#include "engine/window/UIScreen.h"
#include "engine/window/Window.h"

namespace engine::window {

namespace {

int DrawDepth(const Object& o) {
  int depth = INT_MIN;
  for (const auto& component : o.components()) {
    if (const auto* widget = dynamic_cast<const ui::UIWidget*>(component.get()))
      depth = std::max(depth, widget->depth());
  }
  return depth == INT_MIN ? 0 : depth;
}

ui::UIInput* ReachableInput(Object* o) {
  if (!o || ui::UIInputRouter::Check(*o) != ui::InputBlock::None) return nullptr;
  return o->GetComponent<ui::UIInput>();
}

}  // namespace

Object* UIInputFeed::HitTest(const World& world, const UIScreen& screen, glm::vec2 pixel) {
  const Object* root = FindUIRoot(world);
  if (!root || !root->activeInHierarchy()) return nullptr;
  Object* top = nullptr;
  int topDepth = INT_MIN;
  for (Object* o : world.objects()) {
    if (!o->activeInHierarchy() || !o->IsDescendantOf(*root)) continue;
    const auto* collider = o->GetComponent<ui::UICollider>();
    PixelRect rect;
    if (!collider || !collider->enabled() || !screen.ColliderRect(*o, rect)) continue;
    if (!rect.Contains(pixel)) continue;
    const int depth = DrawDepth(*o);
    if (!top || depth >= topDepth) {
      top = o;
      topDepth = depth;
    }
  }
  return top;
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
