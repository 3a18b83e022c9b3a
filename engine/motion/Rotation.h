#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

class Object;

// Rotation helpers on glm, in the world's convention: y up, +z forward, +x right, and Euler
// angles in degrees applied as roll (z), then pitch (x), then yaw (y), as Object uses them.
namespace motion {

inline constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// The rotation whose forward is `forward` with `up` kept up; none when `forward` is zero or
// parallel to `up`, which have no single answer.
std::optional<glm::quat> LookRotation(const glm::vec3& forward, const glm::vec3& up = kWorldUp);
// Turns the object so its forward points at `target`; a degenerate direction keeps the
// current rotation.
void LookAt(Object& object, const glm::vec3& target, const glm::vec3& up = kWorldUp);
// Spherical interpolation along the shorter arc, `t` clamped to [0, 1].
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);
// Turns the object about one of its own axes (local space), by degrees.
void RotateAboutOwnAxis(Object& object, const glm::vec3& localAxis, float degrees);
// Turns the object by Euler degrees about its own axes.
void RotateOwn(Object& object, const glm::vec3& eulerDegrees);
// Turns a direction about the world vertical, positive yaw turning +z toward +x.
glm::vec3 TurnAboutUp(const glm::vec3& direction, float degrees);

glm::quat FromEulerDegrees(const glm::vec3& degrees);
// Each angle in [0, 360).
glm::vec3 ToEulerDegrees(const glm::quat& rotation);

}  // namespace motion
}  // namespace engine
