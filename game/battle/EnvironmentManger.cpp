/*
 * Places hazards in the world for a numbered environment. HazardOf turns the number into a
 * description made of placement points, template name, component name, optional tag and starting
 * values, and both SetEnvironment and CanLay work from it. Lay then creates one object per live
 * point and writes the values through the component's registered field names. CanLay lets a caller
 * ask beforehand without creating anything, while SetEnvironment does not call it and Lay logs
 * what goes wrong.
 */
#include "game/battle/EnvironmentManger.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/SideTags.h"

namespace kestrom {

// The names given here are the ones by which the fields and operations are found, so renaming one
// breaks whatever refers to it by name.
void EnvironmentManger::Describe(engine::ComponentDescriptor<EnvironmentManger>& d) {
  d.Field("Location1", &EnvironmentManger::Location1)
      .Field("Location2", &EnvironmentManger::Location2)
      .Field("Location3", &EnvironmentManger::Location3)
      .Field("Location4", &EnvironmentManger::Location4)
      .Field("Location5", &EnvironmentManger::Location5)
      .Field("Mine", &EnvironmentManger::Mine)
      .Field("Water", &EnvironmentManger::Water)
      .Field("Oil", &EnvironmentManger::Oil)
      .Field("Acid", &EnvironmentManger::Acid)
      .Field("Roadblock", &EnvironmentManger::Roadblock)
      .Operation("SetEnvironment", &EnvironmentManger::SetEnvironment)
      .Operation("SetMine_1", &EnvironmentManger::SetMine_1)
      .Operation("SetWater_2", &EnvironmentManger::SetWater_2)
      .Operation("SetOil_3", &EnvironmentManger::SetOil_3)
      .Operation("SetAcid_4", &EnvironmentManger::SetAcid_4)
      .Operation("SetRoadblock_5", &EnvironmentManger::SetRoadblock_5);
}

KESTROM_REGISTER_COMPONENT(EnvironmentManger);

// The single table of environments. The description points at this component's own lists and names
// rather than copying them, so it must not outlive the component. On false, out is left as it was.
bool EnvironmentManger::HazardOf(int environment, Hazard& out) const {
  switch (environment) {
    case 1:
      // The opponent's mines: only the player's robot sets them off.
      out = {
          &Location1, &Mine, "MineBullet", kPlayer2Tag, {{"lifeTime", 60.0f}, {"damage", 20.0f}}};
      return true;
    case 2:
      out = {&Location2, &Water, "BulletWater", nullptr, {{"lifeTime", 70.0f}}};
      return true;
    case 3:
      out = {&Location3, &Oil, "BulletOil", nullptr, {{"lifeTime", 70.0f}, {"dps", 10.0f}}};
      return true;
    case 4:
      out = {&Location4, &Acid, "BulletAcid", nullptr, {{"lifeTime", 70.0f}}};
      return true;
    case 5:
      out = {&Location5, &Roadblock, "BulletRoadblock", nullptr, {}};
      // Roadblocks get no values, so their template's own settings stand.
      return true;
    default:
      return false;
  }
}

// A number without a hazard, such as 0 or 6, does nothing and logs nothing.
void EnvironmentManger::SetEnvironment(int environment) {
  Hazard hazard;
  if (HazardOf(environment, hazard)) Lay(hazard);
}

void EnvironmentManger::SetMine_1() {
  SetEnvironment(1);
}
void EnvironmentManger::SetWater_2() {
  SetEnvironment(2);
}
void EnvironmentManger::SetOil_3() {
  SetEnvironment(3);
}
void EnvironmentManger::SetAcid_4() {
  SetEnvironment(4);
}
void EnvironmentManger::SetRoadblock_5() {
  SetEnvironment(5);
}

bool EnvironmentManger::CanLay(int environment, std::string* why) const {
  Hazard hazard;
  // Nothing to lay means nothing can be missing, so the answer is true.
  if (!HazardOf(environment, hazard)) return true;
  // Returns false so that each check can fill in the reason and leave in one statement; why may be
  // null.
  auto fail = [&](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  // The component class is looked up in the registry first, then the template in the resource
  // store.
  if (!engine::ComponentRegistry::Instance().Find(hazard.component)) {
    return fail(fmt::format("environment {} needs the hazard {}, which this build does not have",
                            environment, hazard.component));
  }
  auto* resources = world().GetService<engine::Resources>();
  if (!resources || !resources->IsTemplate(*hazard.templateName)) {
    return fail(fmt::format("environment {} needs the hazard template \"{}\", which is missing",
                            environment, *hazard.templateName));
  }
  return true;
}

void EnvironmentManger::Lay(const Hazard& hazard) {
  auto* resources = world().GetService<engine::Resources>();
  if (!resources) {
    engine::LogError("EnvironmentManger: no resource store; no hazards laid");
    return;
  }
  for (const engine::ObjectHandle& pointHandle : *hazard.points) {
    const engine::Object* point = pointHandle.get();
    // A point that no longer exists is skipped, and the remaining points still get their hazards.
    if (!point) continue;
    engine::Object* laid =
        resources->Instantiate(*hazard.templateName, point->position(), point->rotation());
    if (!laid) continue;  // the store has logged the missing template
    // Set before the hazard starts, so its start-up uses these values.
    if (hazard.sideTag) laid->SetTag(hazard.sideTag);
    engine::Component* component = laid->GetComponentByName(hazard.component);
    if (!component) {
      engine::LogError("EnvironmentManger: template \"{}\" carries no {}", *hazard.templateName,
                       hazard.component);
      continue;
    }
    for (const FieldValue& v : hazard.values) {
      const engine::FieldInfo* field = component->info().Field(v.field);
      // An empty string means the value was written. A failed field is logged and the loop goes
      // on, so the hazard stays with its template's value for that field.
      const std::string error =
          field ? field->read(*component, nlohmann::json(v.value), {}) : "no such field";
      if (!error.empty()) {
        engine::LogError("EnvironmentManger: {}.{}: {}", hazard.component, v.field, error);
      }
    }
  }
}

}  // namespace kestrom
