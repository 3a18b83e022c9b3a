/*
 * Supplies only the default numbers and the registered fields of a rapid gun; the firing itself is
 * inherited from BulletGun, steered by the `kPolicy` and `kShot` handed to its constructor.
 */
#include "game/weapons/back/BackMiniGun.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackMiniGun);

BackMiniGun::BackMiniGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.1f;
  bulletNum = bulletNumMax = 1000;
  damage = 0.5f;
  mpCost = 0.4f;
  mass = 3.0f;
}

void BackMiniGun::Describe(engine::ComponentDescriptor<BackMiniGun>& d) {
  module_fields::Describe(d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer",
                              "bulletNum", "bulletNumMax", "damage", "mpCost"});
  // The member belongs to a base class, so the cast turns its pointer into a BackMiniGun member
  // pointer, matching the type this descriptor describes.
  d.Field("bulletLifeTime", static_cast<float BackMiniGun::*>(&BulletGun::bulletLifeTime));
  module_fields::Describe(d, {"intro", "mass", "core", "loopSound", "isAddBuff"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

}  // namespace kestrom
