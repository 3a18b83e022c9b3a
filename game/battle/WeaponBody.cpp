/*
 * Hands the body part's numbers to the robot's CoreSystem once, at start, together with an intro
 * text built from them.
 */
#include "game/battle/WeaponBody.h"

#include "engine/core/ComponentDescriptor.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PartCore.h"
#include "game/common/LocalText.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(WeaponBody);

void WeaponBody::Describe(engine::ComponentDescriptor<WeaponBody>& d) {
  d.Field("mass", &WeaponBody::mass)
      .Field("hp", &WeaponBody::hp)
      .Field("mpAdd", &WeaponBody::mpAdd)
      .Field("mpMax", &WeaponBody::mpMax)
      .Field("mpStart", &WeaponBody::mpStart)
      .Field("intro", &WeaponBody::intro);
}

void WeaponBody::Start() {
  // Built before the core check, so a body without a robot core still has its text.
  intro = LocalText(world(), "Body_Des", {hp, mass, mpAdd, mpStart});
  CoreSystem* core = RobotCoreOfPart(object());
  if (!core) return;
  // Plain assignments replace what the core held, so a leg's deduction from mpAdd survives only if
  // the leg starts later.
  core->hp = hp;
  core->mpAdd = mpAdd;
  core->mpMax = mpMax;
  core->mpStart = mpStart;
  core->bodyIntro = intro;
  core->massBody = mass;
  core->UpdateMass();
}

}  // namespace kestrom
