/*
 * Mounts one weapon module on Player1, drives it and reads its effects back from the world's
 * objects and the robot panel. MountModule has to run first: it records the mount name and the
 * first creation id that the switches, the panel readers and the spawn lists depend on. After
 * FixEnergy, Step sets the energy again before every frame and counts the frames that paid.
 */
#include "tests/game/weapons/WeaponRig.h"

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"

namespace kestrom::testing {

void WeaponRig::MountModule(const std::string& templateName, const std::string& mount,
                            CoreSystem::CoreStatus status) {
  mountName = mount;
  Loadout one = Loadout::Unarmed();
  // A mount name other than these three changes nothing, so both robots stay unarmed.
  if (mount == "LeftArm") one.leftArm = templateName;
  if (mount == "RightArm") one.rightArm = templateName;
  if (mount == "Back") one.back = templateName;
  const Loadout two = Loadout::Unarmed();
  // The newest object is taken to be last in the list: if its id is 40, whatever has id 41 or
  // above counts as new. This must be read before PrepareBattle creates more, and the world must
  // already hold an object.
  firstSpawnId = world.objects().back()->creationId() + 1;
  PrepareBattle(one, two);
  BeginBattle(status);
}

engine::Object* WeaponRig::Attach(int side, const std::string& mount,
                                  const std::string& templateName) {
  return Robot(side).FindChild(mount)->GetComponent<AttachmentPointWeapon>()->Attach(templateName);
}

engine::Object& WeaponRig::ModuleObject() const {
  engine::Object* part = Part(1, mountName);
  EXPECT_NE(part, nullptr) << "a module at " << mountName;
  return *part;
}

WeaponModule& WeaponRig::Module() const {
  auto* module = ModuleObject().GetComponentInChildren<WeaponModule>();
  EXPECT_NE(module, nullptr);
  return *module;
}

void WeaponRig::SwitchOn() {
  Switch(1, mountName, true);
}

void WeaponRig::SwitchOff() {
  Switch(1, mountName, false);
}

void WeaponRig::FixEnergy(float mp) {
  fixedMp = mp;
  BattleArena::FixEnergy(1, mp);
}

void WeaponRig::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A negative fixedMp, the starting value, means the energy is not held and no payments are
    // counted.
    if (fixedMp >= 0.0f) Core(1).mp = fixedMp;
    Frames(1);
    // Held at 100 and ending the frame at 90 adds one, however many uses fell into that frame.
    if (fixedMp >= 0.0f && Core(1).mp < fixedMp) ++payments;
  }
}

std::vector<engine::Object*> WeaponRig::SpawnedAll() const {
  std::vector<engine::Object*> found;
  for (engine::Object* o : world.objects()) {
    // The robots' own parts, the module among them, also have new ids, so descent from either
    // robot sorts them out. A spawned object parented to a robot is left out as well.
    if (o->creationId() >= firstSpawnId && !o->IsDescendantOf(Robot(1)) &&
        !o->IsDescendantOf(Robot(2))) {
      found.push_back(o);
    }
  }
  return found;
}

std::vector<engine::Object*> WeaponRig::Spawned(const std::string& name) const {
  std::vector<engine::Object*> found;
  for (engine::Object* o : SpawnedAll()) {
    if (o->name() == name) found.push_back(o);
  }
  return found;
}

UIRobotInfo& WeaponRig::Panel() const {
  UIRobotInfo* info = Core(1).RobotInfo();
  EXPECT_NE(info, nullptr) << "Player1's panel";
  return *info;
}

std::string WeaponRig::AmmoShown() const {
  // For "Back" this picks the right arm's label, which the return below then discards.
  const engine::ObjectHandle& label =
      mountName == "LeftArm" ? Panel().leftArmAmmo : Panel().RightArmAmmo;
  auto* text = ComponentOn<engine::ui::UILabel>(label);
  return mountName == "Back" || !text ? std::string() : text->text();
}

bool WeaponRig::EnergyHintShown() const {
  return mountName == "LeftArm"    ? Panel().ifLeftLackEnHintIsOn
         : mountName == "RightArm" ? Panel().ifRightLackEnHintIsOn
                                   : false;
}

}  // namespace kestrom::testing
