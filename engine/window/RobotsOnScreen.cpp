/*
 * Lists the active objects that carry a LookTint, with their places in the world and in the
 * window. For each one, RobotsOnScreen gathers the tinted looks through CollectTinted and projects
 * two points with the matrix SceneRenderer kept from its last Draw. World positions are read at
 * the time of the call, so they match the picture only if nothing moved since that Draw.
 */
#include "engine/window/RobotsOnScreen.h"

#include <glm/common.hpp>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/ShapeLook.h"
#include "engine/window/SceneRenderer.h"

namespace engine::window {

namespace {

struct Bounds {
  glm::vec3 least{std::numeric_limits<float>::max()};
  glm::vec3 most{std::numeric_limits<float>::lowest()};
  // The limits start crossed, so they stay crossed until a first point is added.
  bool empty() const { return least.x > most.x; }
  void Add(const glm::vec3& point) {
    least = glm::min(least, point);
    most = glm::max(most, point);
  }
};

// The centres of the shown looks that take `tint`'s colour: a robot inside a robot keeps its
// own looks.
void CollectTinted(const Object& object, const LookTint& tint, Bounds& bounds) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const auto* look = dynamic_cast<const ShapeLook*>(component.get());
    // Addresses are compared, so two robots of equal colour are still told apart.
    if (!look || !look->tinted || object.GetComponentInParent<LookTint>() != &tint) continue;
    bounds.Add(object.TransformPoint(look->offset));
  }
  for (const Object* child : object.children()) {
    if (child) CollectTinted(*child, tint, bounds);
  }
}

}  // namespace

std::vector<RobotOnScreen> RobotsOnScreen(const World& world, const SceneRenderer& drawn) {
  std::vector<RobotOnScreen> robots;
  if (!drawn.drawn()) return robots;
  for (const Object* object : world.objects()) {
    if (!object->activeInHierarchy()) continue;
    const auto* tint = object->GetComponent<LookTint>();
    if (!tint) continue;
    RobotOnScreen robot;
    robot.path = object->Path();
    robot.colour = tint->colour;
    robot.position = object->position();
    robot.positionPixel = drawn.Project(robot.position);
    Bounds bounds;
    CollectTinted(*object, *tint, bounds);
    // This is the middle of the box, not an average: heights 0, 0 and 3 give 1.5.
    robot.centre = bounds.empty() ? robot.position : (bounds.least + bounds.most) * 0.5f;
    robot.centrePixel = drawn.Project(robot.centre);
    robots.push_back(std::move(robot));
  }
  return robots;
}

}  // namespace engine::window
