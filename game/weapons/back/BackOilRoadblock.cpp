/*
 * Lays a roadblock and an oil puddle together in one use. Use() finds the ground under the fire
 * point once, spawns both templates there and sets the hit points of the one and the damage rate
 * of the other. The two spawns do not depend on each other, so one can fail and the other still
 * appear.
 */
#include "game/weapons/back/BackOilRoadblock.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletOil.h"
#include "game/projectiles/BulletRoadblock.h"
#include "game/weapons/Drops.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackOilRoadblock);

BackOilRoadblock::BackOilRoadblock() : WeaponModule(kPolicy) {
  attackRate = timer = 5.0f;
  bulletNum = bulletNumMax = 10;
  mpCost = 20.0f;
  mass = 3.0f;
}

void BackOilRoadblock::Describe(engine::ComponentDescriptor<BackOilRoadblock>& d) {
  // The inherited `bullet` holds the roadblock's template and is registered under a telling name,
  // since the oil has a template field of its own.
  module_fields::Shared(d, "bulletRoadblock", &WeaponModule::bullet);
  d.Field("bulletOil", &BackOilRoadblock::bulletOil);
  module_fields::Describe(
      d, {"firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax"});
  d.Field("hp", &BackOilRoadblock::hp);
  module_fields::Describe(d, {"mpCost", "intro", "mass", "core"});
  d.Field("dps", &BackOilRoadblock::dps);
  // "Reload" as the message table lists it; no relay sends it to the back.
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

std::vector<engine::ui::FormatArg> BackOilRoadblock::DescriptionArgs() const {
  return {hp, mass, mpCost, attackRate};
}

void BackOilRoadblock::NeededData(ModuleData& data) const {
  data.Template("bulletRoadblock", bullet);
  data.Template("bulletOil", bulletOil);
  data.Point("firePosition", firePosition);
}

void BackOilRoadblock::Use() {
  const engine::Object* point = firePosition.get();
  // Without a fire point nothing is laid and the count stays as it was.
  if (!point) return;
  const glm::vec3 ground = OnTheGround(point->position());
  if (engine::Object* block = Spawn(bullet, ground, point->rotation(), SpawnTag::Side)) {
    if (auto* roadblock = block->GetComponent<BulletRoadblock>()) roadblock->hp = hp;
  }
  // The yaw comes from the world's gameplay random source and is drawn before the spawn, so the
  // draw is used up even if no puddle results.
  if (engine::Object* puddle =
          Spawn(bulletOil, ground, RandomYaw(point->rotation(), world().random().gameplay()),
                SpawnTag::Template)) {
    if (auto* oil = puddle->GetComponent<BulletOil>()) oil->dps = dps;
  }
  // One count covers the pair, even if either spawn gave nothing.
  bulletNum -= 1;
}

}  // namespace kestrom
