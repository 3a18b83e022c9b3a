#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::window {

struct UIScreen;
struct PointerEvent;
struct WindowInput;

// Hands the window's input to the UI the way the test driver does: a press and release on the
// same touchable object is a click, routed through the UI's input rules (active, collider on,
// not behind the top modal); a click on an input field focuses it, and typed text, backspace
// and return go to the focused field; every key goes to the keyboard state. The wheel scrolls
// the list under the pointer; a press that moves further than a few pixels drags the list it
// started in, and then lets go without a click.
class UIInputFeed {
 public:
  void Deliver(World& world, const WindowInput& input, const UIScreen& screen);

  // The touchable UI object on top at a window pixel: the one with an enabled collider whose
  // widget is drawn last (highest depth, then latest created). Null when there is none.
  static Object* HitTest(const World& world, const UIScreen& screen, glm::vec2 pixel);
  Object* focused() const { return focused_.get(); }

 private:
  void Pointer(World& world, const PointerEvent& event, const UIScreen& screen);
  void Move(glm::vec2 at, const UIScreen& screen);

  ObjectHandle pressed_;
  ObjectHandle focused_;
  ObjectHandle dragList_;  // the clipping list the press started in
  glm::vec2 pressedAt_{0.0f};
  glm::vec2 lastAt_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine::window
