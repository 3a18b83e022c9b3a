#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Object;
}  // namespace engine

// Field effects that leave something behind name it by a template field; these steps create it
// and hand it its value, and say which component and field to fix when the data is wrong.
namespace kestrom {

// Creates the template that `owner`'s field `field` names, at a world pose. Null, with a log
// line naming the owner and the field, when the name is empty or names no template: the caller
// skips only the step that needed it.
engine::Object* SpawnFromField(const engine::Component& owner, std::string_view field,
                               const std::string& name, const glm::vec3& at,
                               const glm::quat& rotation);

// Writes `value` into the first component of `object` that has a float field `field`; false,
// with a log line naming `who`, when none has.
bool SetFloatField(engine::Object& object, std::string_view field, float value,
                   std::string_view who);

}  // namespace kestrom
