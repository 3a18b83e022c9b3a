/*
 * Runs once at start: it copies the four check flags into the robot's CoreIfGroup, then assembles
 * an intro text that names the granted checks and stores it in the core.
 */
#include "game/battle/WeaponHead.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/battle/CoreIfGroup.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PartCore.h"
#include "game/common/LocalText.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(WeaponHead);

void WeaponHead::Describe(engine::ComponentDescriptor<WeaponHead>& d) {
  d.Field("ifGroup", &WeaponHead::ifGroup)
      .Field("checkDistance", &WeaponHead::checkDistance)
      .Field("checkEnergy", &WeaponHead::checkEnergy)
      .Field("checkTime", &WeaponHead::checkTime)
      .Field("checkCD", &WeaponHead::checkCD)
      .Field("intro", &WeaponHead::intro);
}

void WeaponHead::Start() {
  engine::Object* robot = object().Ancestor(2);
  // The field is replaced only when the object two levels up carries a CoreIfGroup; otherwise a
  // reference already set in the field is used.
  if (robot && robot->GetComponent<CoreIfGroup>()) ifGroup = robot->handle();
  if (engine::Object* groupObject = ifGroup.get()) {
    if (auto* group = groupObject->GetComponent<CoreIfGroup>()) {
      // False flags are written too, so this head's set replaces the group's previous one.
      group->checkDistance = checkDistance;
      group->checkEnergy = checkEnergy;
      group->checkTime = checkTime;
      group->checkCD = checkCD;
    }
  }
  intro = LocalText(world(), "Head_Des");
  // Sentences are appended in fixed order: checkDistance and checkCD alone give Head_Des,
  // Head_Des_Distance, Head_Des_CD.
  if (checkDistance) intro += LocalText(world(), "Head_Des_Distance");
  if (checkEnergy) intro += LocalText(world(), "Head_Des_Energy");
  if (checkTime) intro += LocalText(world(), "Head_Des_Time");
  if (checkCD) intro += LocalText(world(), "Head_Des_CD");
  if (CoreSystem* core = RobotCoreOfPart(object())) core->headIntro = intro;
}

}  // namespace kestrom
