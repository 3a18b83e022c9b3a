#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace kestrom {

// Where anything aimed at a robot points: the centre of its mover, the body. A robot's root
// stands on the floor, so a shot fired from arm height at the root comes down short and ends on
// the floor. Any other object (a turret, a shield): its position.
glm::vec3 AimPoint(const engine::Object& target);

}  // namespace kestrom
