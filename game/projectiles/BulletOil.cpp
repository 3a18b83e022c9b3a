/*
 * Runs a patch of oil that grows, slows or marks robots through a buff, and can be set alight. The
 * growth_ helper handles size, appearing and vanishing, and is given the current scale on
 * creation, at start and in each Update. Enter and exit add and remove the same buff, while
 * staying contacts get the water-to-oil message. Light spawns a fire and keeps its handle, so that
 * Disappear can take the fire away with the oil.
 */
#include "game/projectiles/BulletOil.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"
#include "game/projectiles/TemplateSpawn.h"

namespace kestrom {

void BulletOil::Describe(engine::ComponentDescriptor<BulletOil>& d) {
  d.Field("lifeTime", &BulletOil::lifeTime)
      .Field("scale", &BulletOil::scale)
      .Field("sound", &BulletOil::sound)
      .Field("dps", &BulletOil::dps)
      .Field("Fire", &BulletOil::Fire)
      .Field("isBurning", &BulletOil::isBurning)
      .Field("fx", &BulletOil::fx)
      .Operation(delayed::BulletList, &BulletOil::BulletList)
      .Operation(delayed::PlayRandomSound, &BulletOil::PlayRandomSound)
      .Operation(delayed::Appear, &BulletOil::Appear)
      .Operation(delayed::Disappear, &BulletOil::Disappear)
      .Operation(msg::Light, &BulletOil::Light)
      .Operation(msg::OilDissolve, &BulletOil::OilDissolve);
}

KESTROM_REGISTER_COMPONENT(BulletOil);

void BulletOil::OnCreate() {
  BulletManager::Enlist(object());
  // Fitted at creation as well, so the patch already follows its scale in the time before Start
  // runs.
  growth_.Fit(*this, scale);
}

void BulletOil::Start() {
  growth_.Fit(*this, scale);
  growth_.Start(*this, scale, sound, lifeTime);
}

void BulletOil::BulletList() {
  BulletManager::Enlist(object());
}

void BulletOil::PlayRandomSound() {
  kestrom::PlayRandomSound(world(), sound);
}

void BulletOil::Appear() {
  growth_.Appear(*this, scale);
}

void BulletOil::Update() {
  growth_.Fit(*this, scale);
}

void BulletOil::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObject.get();
  if (other && IsRobotContact(contact)) world().Send(*other, msg::AddBuff, kOilBuff);
}

void BulletOil::OnTriggerStay(const engine::Contact& contact) {
  // Unlike enter and exit, this does not ask for a robot: whatever object stays in the oil is sent
  // dps, once per stay callback.
  if (engine::Object* other = contact.otherObject.get()) {
    world().Send(*other, msg::WaterToOil, dps);
  }
}

void BulletOil::OnTriggerExit(const engine::Contact& contact) {
  engine::Object* other = contact.otherObject.get();
  if (other && IsRobotContact(contact)) world().Send(*other, msg::RemoveBuffByID, kOilBuff);
}

void BulletOil::Disappear() {
  // The fire goes first, at the start of the vanish, so no flame is left over shrinking oil. A
  // patch that never burned has a null handle here.
  if (engine::Object* fire = fx.get()) world().Destroy(*fire, 0.0);
  growth_.Disappear(*this, scale, kRemovalAfterVanish);
}

void BulletOil::Light() {
  // Burning ends when the vanish starts, so an oil already vanishing does not catch fire: a
  // fire lit then would outlive its oil by its whole lifetime.
  if (isBurning || growth_.vanishing()) return;
  // Set before the spawn, so further Light messages do nothing, whether or not a fire came out of
  // it.
  isBurning = true;
  engine::Object* fire =
      SpawnFromField(*this, "Fire", Fire, object().position(), object().rotation());
  if (!fire) return;
  fx = fire->handle();
  // The values are set by field name, so renaming dps or lifeTime in the fire's component must be
  // matched here.
  SetFloatField(*fire, "dps", dps, typeName());
  // The fire gets the oil's full lifetime, not the rest of it: oil of 10 s lit at 6 s gives a 10 s
  // fire, which Disappear cuts short.
  SetFloatField(*fire, "lifeTime", lifeTime, typeName());
}

void BulletOil::OilDissolve() {
  // The vanish is delayed, so until it starts the oil still works and can still be lit.
  CallLater(delayed::Disappear, kDissolveDelay);
}

}  // namespace kestrom
