#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/ui/UIButton.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class UIScrollView;

// Drives the UI of a world by object path, the way a player would, for tests. Paths start at a
// root ("UI Root/UI_login/ButtonLogin") and may pass hidden objects, so that a click on one
// fails with the reason instead of "not found". A click is a pointer at the centre of the
// target's collider: it fails when the target is hidden, untouchable, behind the top modal or
// covered there by another touchable object. Every failure goes to the reporter (a test
// passes one that fails the test); the readers report a missing object or widget the same way
// and then return an empty value.
class UIDriver {
 public:
  using Reporter = std::function<void(const std::string& failure)>;

  // Without a reporter failures are written as error log lines.
  explicit UIDriver(World& world, Reporter reporter = {});

  bool Click(std::string_view path);
  // The same for an object found otherwise (one row of a list whose rows share their names).
  bool Click(Object& target);
  // Presses down (and keeps it down) on an event listener or button; Release lets go.
  bool Press(std::string_view path);
  bool Release(std::string_view path);
  // The wheel turned, or a drag by `delta` UI units, with the pointer at the centre of `path` (a
  // row that shows, say): either scrolls the clipping list under the pointer there.
  bool Wheel(std::string_view path, float notches);
  bool Drag(std::string_view path, glm::vec2 delta);
  // Focuses the input at `path` (it must be reachable like a button) and types `text`.
  bool Type(std::string_view path, std::string_view text);

  // Null when there is no object at `path` (active or not); does not report.
  Object* Find(std::string_view path) const;
  bool IsActive(std::string_view path) const;  // active in the hierarchy; false when missing
  std::string LabelText(std::string_view path);
  std::string LabelShownText(std::string_view path);
  std::string SpriteName(std::string_view path);
  float SpriteAlpha(std::string_view path);
  ButtonState ButtonStateOf(std::string_view path);
  bool ColliderEnabled(std::string_view path);
  float SliderValue(std::string_view path);
  std::string InputValue(std::string_view path);

 private:
  Object* Require(std::string_view path, std::string_view action);
  template <typename T>
  T* RequireComponent(std::string_view path, std::string_view what);
  bool Reachable(Object& target, std::string_view action);
  UIScrollView* ListUnder(std::string_view path, std::string_view action);
  void Fail(const std::string& failure);

  World& world_;
  Reporter reporter_;
};

}  // namespace engine::ui
