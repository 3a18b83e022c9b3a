/*
 * Lobs one shell per use: Use spawns it at the fire point, works out its launch speed and passes
 * it to the class's Load. The shot row decides on sound, shake, muzzle effect and ammunition
 * report.
 */
#include "game/weapons/MortarLauncher.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/CameraShake.h"
#include "game/common/ComponentOn.h"

namespace kestrom {

float MortarLauncher::LaunchSpeed(const glm::vec3& from, const glm::vec3& to, double constant) {
  // Measured in doubles and narrowed once at the end. A distance of 50 with the constant 9.4 gives
  // sqrt(470), about 21.7.
  const double distance = glm::distance(glm::dvec3(from), glm::dvec3(to));
  return static_cast<float>(std::sqrt(distance * constant));
}

void MortarLauncher::Started() {
  if (!shot_.soundAndShake) return;
  if (engine::Object* camera = world().Find(kMainCamera)) mainCamera = camera->handle();
}

std::vector<engine::ui::FormatArg> MortarLauncher::DescriptionArgs() const {
  if (shot_.payloadDescribed) return {damage, mass, mpCost, attackRate};
  return {mass, mpCost, attackRate};
}

void MortarLauncher::Use() {
  const engine::Object* point = firePosition.get();
  const engine::Object* target = enemy.get();
  if (!point || !target) return;
  if (shot_.soundAndShake) PlayRandomSound();
  if (engine::Object* shell = SpawnAt(bullet, *point, SpawnTag::Side)) {
    Load(*shell, LaunchSpeed(object().position(), target->position(), shot_.launchConstant));
  }
  // Lowered directly, not through TakeRounds, because only a row with armExtras reports the count.
  bulletNum -= 1;
  if (shot_.armExtras) {
    FireEffect();
    SetAmmo(bulletNum);
  }
  if (shot_.soundAndShake) {
    if (auto* shake = ComponentOn<engine::CameraShake>(mainCamera)) shake->Shake();
  }
}

}  // namespace kestrom
