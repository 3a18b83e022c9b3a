/*
 * Start writes the leg's numbers into the robot's core and keeps a reference to it; Update then
 * reads the heading from that core to turn the leg model. Without a core only the intro is filled
 * and the model keeps its rotation.
 */
#include "game/battle/WeaponLeg.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/motion/Rotation.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PartCore.h"
#include "game/common/LocalText.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(WeaponLeg);

void WeaponLeg::Describe(engine::ComponentDescriptor<WeaponLeg>& d) {
  d.Field("overload", &WeaponLeg::overload)
      .Field("Ek", &WeaponLeg::Ek)
      .Field("energyCost", &WeaponLeg::energyCost)
      .Field("intro", &WeaponLeg::intro);
}

void WeaponLeg::Start() {
  intro = LocalText(world(), "Leg_Des", {overload, Ek, energyCost});
  CoreSystem* core = RobotCoreOfPart(object());
  if (!core) return;
  core_ = engine::ComponentRef<CoreSystem>(core->object().handle(), core);
  core->overload = overload;
  core->Ek = Ek;
  // The body has written its regeneration by now (it is mounted first); legs never make it
  // negative.
  core->mpAdd -= energyCost;
  // A regeneration of 1.0 with a cost of 1.5 gives -0.5, which is stored as 0.
  if (core->mpAdd < 0.0f) core->mpAdd = 0.0f;
  core->legIntro = intro;
}

void WeaponLeg::Update() {
  if (const CoreSystem* core = core_.get()) {
    // The heading is in degrees and sets the rotation outright, so nothing accumulates between
    // frames.
    object().SetLocalRotation(
        glm::angleAxis(glm::radians(core->dirRotation), engine::motion::kWorldUp));
  }
}

}  // namespace kestrom
