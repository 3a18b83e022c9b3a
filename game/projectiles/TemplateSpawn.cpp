/*
 * Creates objects from templates that a component's field names, and writes numbers into fields
 * looked up by name. Bad data gives an error line plus null or false, so the caller can carry on
 * without the effect.
 */
#include "game/projectiles/TemplateSpawn.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrom {

engine::Object* SpawnFromField(const engine::Component& owner, std::string_view field,
                               const std::string& name, const glm::vec3& at,
                               const glm::quat& rotation) {
  engine::World& world = owner.world();
  auto* resources = world.GetService<engine::Resources>();
  if (name.empty() || !resources || !resources->IsTemplate(name)) {
    engine::LogError("{} on \"{}\": {} \"{}\" names no template; nothing is placed",
                     owner.typeName(), owner.object().Path(), field, name);
    return nullptr;
  }
  return resources->Instantiate(name, at, rotation);
}

bool SetFloatField(engine::Object& object, std::string_view field, float value,
                   std::string_view who) {
  for (const auto& c : object.components()) {
    if (const engine::FieldInfo* info = c->info().Field(field)) {
      // An empty result counts as success. A component that has the field but gives back anything
      // else does not end the search, so a later component with the same field name can still take
      // the value.
      if (info->read(*c, nlohmann::json(value), {}).empty()) return true;
    }
  }
  engine::LogError("{}: \"{}\" has no {} to set", who, object.Path(), field);
  return false;
}

}  // namespace kestrom
