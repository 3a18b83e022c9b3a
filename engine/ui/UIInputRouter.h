#pragma once

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class UIModal;

enum class InputBlock {
  None,
  Inactive,        // the object or one of its parents is hidden
  NoCollider,      // nothing touchable on the object
  ColliderOff,     // its collider is switched off
  BlockedByModal,  // an active modal outside which the object lies is on top
};

// Decides whether pointer input reaches a UI object and delivers it as the named messages
// "OnClick" and "OnPress" (true down, false up) to the object's components.
class UIInputRouter {
 public:
  static InputBlock Check(const Object& target);
  // Why input cannot reach `target`, for logs and failing tests; empty when it can.
  static std::string Explain(const Object& target);
  // The top active modal of the world, if any.
  static const UIModal* TopModal(const World& world);

  // Each returns false (and delivers nothing) when the object cannot be reached.
  static bool Click(Object& target);
  static bool Press(Object& target, bool down);
};

}  // namespace engine::ui
