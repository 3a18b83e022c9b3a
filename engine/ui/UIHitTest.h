#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

// Where a pointer lands on the UI. Points are in UI units on the reference screen: the origin
// at the screen's centre, y up, one unit per pixel of the 1280-wide reference.
class UIHitTest {
 public:
  // The centre of the object's UI collider; none without a collider.
  static std::optional<glm::vec2> ColliderCentre(const Object& object);
  // The touchable object on top at `point`: active under "UI Root", collider on, the point
  // inside its collider and its lists' views, inside the top
  // modal if one is up; of several, the one whose
  // widget is drawn last (highest depth, then latest created). Null when there is none.
  static Object* TopAt(const World& world, glm::vec2 point);
};

}  // namespace engine::ui
