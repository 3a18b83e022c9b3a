/*
 * Runs two flame zones and four particle effects directly from the frame step, without the
 * interval cycle. Started() copies the damage rate into the zones' FirePoints, and Update() then
 * pays energy and calls StartAttack() or StopAttack() every frame. Because of that, both must bear
 * being called again in a state they have already set. OnTriggerStay() deals burning and lighting
 * for contacts reported to the module itself.
 */
#include "game/weapons/back/BackSideFire.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/present/ParticleEffect.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/FirePoint.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackSideFire);

BackSideFire::BackSideFire() : WeaponModule(kPolicy) {
  mass = 3.0f;
}

void BackSideFire::Describe(engine::ComponentDescriptor<BackSideFire>& d) {
  d.Field("dps", &BackSideFire::dps)
      .Field("FireEffect1", &BackSideFire::FireEffect1)
      .Field("FireEffect2", &BackSideFire::FireEffect2)
      .Field("FireEffect3", &BackSideFire::FireEffect3)
      .Field("FireEffect4", &BackSideFire::FireEffect4)
      .Field("fireCollider1", &BackSideFire::fireCollider1)
      .Field("fireCollider2", &BackSideFire::fireCollider2);
  module_fields::Describe(d, {"isOnFire"});
  d.Field("energyCostPerSec", &BackSideFire::energyCostPerSec);
  module_fields::Describe(d, {"intro", "mass", "core"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

std::vector<engine::ui::FormatArg> BackSideFire::DescriptionArgs() const {
  return {dps, mass, energyCostPerSec};
}

void BackSideFire::Started() {
  for (const engine::ObjectHandle* zone : {&fireCollider1, &fireCollider2}) {
    // The rate is copied once, so changing `dps` later affects OnTriggerStay() here but not the
    // FirePoints.
    if (auto* flame = ComponentOn<FirePoint>(*zone)) flame->dps = dps;
  }
}

void BackSideFire::Update() {
  // A preview flamer (no core) pays nothing and stays cold.
  CoreSystem* robot = Core();
  if (!robot) return;
  // The test is against one second's cost, the payment is the frame's.
  if (isOnFire && robot->mp > energyCostPerSec) {
    robot->mp -= energyCostPerSec * time().delta();
    StartAttack();
  } else {
    StopAttack();
  }
}

void BackSideFire::StartAttack() {
  SwitchZones(true);
  for (const engine::ObjectHandle* effect :
       {&FireEffect1, &FireEffect2, &FireEffect3, &FireEffect4}) {
    auto* flame = ComponentOn<engine::ParticleEffect>(*effect);
    // StartAttack() runs on every burning frame, so an effect already playing is left alone rather
    // than told to play again.
    if (flame && !flame->isPlaying()) flame->Play();
  }
}

void BackSideFire::StopAttack() {
  SwitchZones(false);
  for (const engine::ObjectHandle* effect :
       {&FireEffect1, &FireEffect2, &FireEffect3, &FireEffect4}) {
    if (auto* flame = ComponentOn<engine::ParticleEffect>(*effect)) flame->Stop();
  }
}

void BackSideFire::SwitchZones(bool on) {
  for (const engine::ObjectHandle* zone : {&fireCollider1, &fireCollider2}) {
    // A zone is switched by its collider alone; its object stays active, and a handle without a
    // collider is skipped.
    if (auto* collider = ComponentOn<engine::Collider>(*zone)) collider->SetEnabled(on);
  }
}

void BackSideFire::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  if (!other) return;
  const engine::Object* mount = Mount();
  // The robot's side is the tag on the mount's parent; with no mount or parent, nothing is
  // damaged.
  const engine::Object* root = mount ? mount->parent() : nullptr;
  if (root && IsEnemySide(root->tag(), contact.otherTag)) {
    // Contact repeats while it lasts, so each report deals only its slice: 3 a second over 0.02 s
    // is 0.06.
    world().Send(*other, msg::TakeDamage, dps * time().delta(), engine::Required::No);
  }
  // This stands outside the side test, so friend and foe alike get the lighting message.
  world().Send(*other, msg::Light, {}, engine::Required::No);
}

}  // namespace kestrom
