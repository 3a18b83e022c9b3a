/*
 * Drives a continuous beam from its own frame step, without the interval cycle the other back
 * modules use. Started() prepares the beam object once, giving it its damage rate and side tag and
 * hiding it. After that Update() aims the barrel and decides each frame whether beam and loop
 * sound are on, drawing on the energy in the robot's core while they are.
 */
#include "game/weapons/back/BackLaser.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "game/battle/AimPoint.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/weapons/ModuleFields.h"
#include "game/weapons/back/XLine.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackLaser);

BackLaser::BackLaser() : WeaponModule(kPolicy) {
  mpCost = 10.0f;
  mass = 4.0f;
}

void BackLaser::Describe(engine::ComponentDescriptor<BackLaser>& d) {
  module_fields::Describe(d, {"isOnFire", "enemy"});
  d.Field("dps", &BackLaser::dps);
  module_fields::Describe(d, {"mpCost", "intro", "mass"});
  d.Field("gun", &BackLaser::gun).Field("laserLine", &BackLaser::laserLine);
  module_fields::Describe(d, {"core", "loopSound", "isAddBuff"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

std::vector<engine::ui::FormatArg> BackLaser::DescriptionArgs() const {
  return {dps, mass, mpCost};
}

void BackLaser::Started() {
  engine::Object* line = laserLine.get();
  if (!line) return;
  // The rate is handed over once, so a `dps` changed after the start does not reach the beam from
  // here.
  if (auto* beam = line->GetComponent<XLine>()) beam->dps = dps;
  line->SetTag(SideTag());
  line->SetActive(false);
}

void BackLaser::Update() {
  // A preview laser (no core) neither pays nor shows; without an enemy the beam keeps its state.
  CoreSystem* robot = Core();
  const engine::Object* target = enemy.get();
  if (!robot || !target) return;
  if (engine::Object* barrel = gun.get()) engine::motion::LookAt(*barrel, AimPoint(*target));
  if (isOnFire && robot->mp > kFiringThreshold) {
    // The cost is per second, so each frame pays its share: at 10 a second, a frame of 0.02 s
    // takes 0.2. Energy of exactly 50 does not fire.
    robot->mp -= mpCost * time().delta();
    PlayLoopSound();
    ShowBeam(true);
  } else {
    StopPlayLoopSound();
    ShowBeam(false);
  }
}

void BackLaser::ShowBeam(bool shown) {
  if (engine::Object* line = laserLine.get()) line->SetActive(shown);
}

}  // namespace kestrom
