/*
 * Places a wall at the fire point on each use and gives it its hit points. The inherited cycle
 * handles timing and payment, so Use() only spawns, fills in the wall and counts.
 */
#include "game/weapons/back/BackShieldField.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletShieldField.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackShieldField);

BackShieldField::BackShieldField() : WeaponModule(kPolicy) {
  attackRate = timer = 10.0f;
  bulletNum = 10;
  mpCost = 50.0f;
  mass = 3.0f;
}

void BackShieldField::Describe(engine::ComponentDescriptor<BackShieldField>& d) {
  module_fields::Describe(
      d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "bulletNum"});
  d.Field("bulletLife", &BackShieldField::bulletLife);
  module_fields::Describe(d, {"mpCost", "intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

std::vector<engine::ui::FormatArg> BackShieldField::DescriptionArgs() const {
  // The order matters to the description text, which receives these values by position.
  return {bulletLife, mass, mpCost, attackRate};
}

void BackShieldField::Use() {
  const engine::Object* point = firePosition.get();
  // Without a fire point no wall is placed and none is counted.
  if (!point) return;
  if (engine::Object* wall = SpawnAt(bullet, *point, SpawnTag::Side)) {
    // Despite its name, `bulletLife` is the wall's hit points, 80 by default, not a time.
    if (auto* shield = wall->GetComponent<BulletShieldField>()) shield->hp = bulletLife;
  }
  bulletNum -= 1;
}

}  // namespace kestrom
