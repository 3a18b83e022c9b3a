/*
 * Runs both kinds of water puddle from one template, leaving size, appearance and vanishing to the
 * shared growth_ helper, which is given the current scale. While something stays inside, contact
 * messages give robots the buff of this kind and work against acid; leaving takes that buff back.
 * WaterToOil ends the puddle early by putting oil in its place and then starting the same
 * Disappear as a normal end.
 */
#include "game/projectiles/BulletWater.h"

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

template <WaterKind K>
void WaterPuddle<K>::Describe(engine::ComponentDescriptor<WaterPuddle>& d) {
  d.Field("lifeTime", &WaterPuddle::lifeTime)
      .Field("scale", &WaterPuddle::scale)
      .Field("sound", &WaterPuddle::sound)
      .Field("oil", &WaterPuddle::oil)
      .Field("toOil", &WaterPuddle::toOil)
      .Operation(delayed::BulletList, &WaterPuddle::BulletList)
      .Operation(delayed::PlayRandomSound, &WaterPuddle::PlayRandomSound)
      .Operation(delayed::Appear, &WaterPuddle::Appear)
      .Operation(delayed::Disappear, &WaterPuddle::Disappear)
      .Operation(msg::WaterToOil, &WaterPuddle::WaterToOil)
      .Operation(msg::WaterElectric, &WaterPuddle::WaterElectric);
}

template <WaterKind K>
void WaterPuddle<K>::OnCreate() {
  BulletManager::Enlist(this->object());
  growth_.Fit(*this, scale);
}

template <WaterKind K>
void WaterPuddle<K>::Start() {
  growth_.Fit(*this, scale);
  growth_.Start(*this, scale, sound, lifeTime);
}

template <WaterKind K>
void WaterPuddle<K>::BulletList() {
  BulletManager::Enlist(this->object());
}

template <WaterKind K>
void WaterPuddle<K>::PlayRandomSound() {
  // The namespace must be spelled out: inside the class the plain name finds this method, which
  // hides the free function.
  kestrom::PlayRandomSound(this->world(), sound);
}

template <WaterKind K>
void WaterPuddle<K>::Appear() {
  growth_.Appear(*this, scale);
}

template <WaterKind K>
void WaterPuddle<K>::Update() {
  growth_.Fit(*this, scale);
}

template <WaterKind K>
void WaterPuddle<K>::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObject.get();
  if (!other) return;
  engine::World& w = this->world();
  // Only the buff is limited to robot contacts. The two acid messages go to whatever touches the
  // water, because an acid puddle is no robot and still has to receive AcidDissolve.
  if (IsRobotContact(contact)) w.Send(*other, msg::AddBuff, kWaterBuff);
  w.Send(*other, msg::RemoveBuffByID, kAcidBuff);
  w.Send(*other, msg::AcidDissolve);
}

template <WaterKind K>
void WaterPuddle<K>::OnTriggerExit(const engine::Contact& contact) {
  engine::Object* other = contact.otherObject.get();
  if (other && IsRobotContact(contact)) {
    this->world().Send(*other, msg::RemoveBuffByID, kWaterBuff);
  }
}

template <WaterKind K>
void WaterPuddle<K>::Disappear() {
  growth_.Disappear(*this, scale, kRemovalAfterVanish);
}

template <WaterKind K>
void WaterPuddle<K>::WaterToOil(float oilDps) {
  // The flag is set before the spawn, so the first oil wins: if puddles with dps 5 and then 8
  // touch the water, one oil puddle with dps 5 appears and the second call returns here. The water
  // vanishes even when no oil could be made.
  if (toOil) return;
  toOil = true;
  engine::Object& self = this->object();
  if (engine::Object* made = SpawnFromField(*this, "oil", oil, self.position(), self.rotation())) {
    SetFloatField(*made, "dps", oilDps, this->typeName());
  }
  Disappear();
}

// The member bodies live in this source file, so each kind needs its explicit instantiation here
// for other sources to link against; a new kind also needs its own registration below.
template class WaterPuddle<WaterKind::Plain>;
template class WaterPuddle<WaterKind::Electrified>;

KESTROM_REGISTER_COMPONENT(BulletWater);
KESTROM_REGISTER_COMPONENT(BulletWaterElec);

}  // namespace kestrom
