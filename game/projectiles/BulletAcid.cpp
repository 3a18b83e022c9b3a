/*
 * Runs an acid puddle that grows, becomes active after workTime and affects what stays inside it.
 * Growth, appearance and vanishing are delegated to growth_, which is handed the scale field each
 * time, while this class handles the contacts and timers. BeWork opens the contact effects, and
 * AcidDissolve leads to Disappear after a delay. The two kinds differ in their buff number and in
 * whether leaving removes it.
 */
#include "game/projectiles/BulletAcid.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

template <AcidKind K>
void AcidPuddle<K>::Describe(engine::ComponentDescriptor<AcidPuddle>& d) {
  d.Field("lifeTime", &AcidPuddle::lifeTime)
      .Field("scale", &AcidPuddle::scale)
      .Field("sound", &AcidPuddle::sound)
      .Field("workTime", &AcidPuddle::workTime)
      .Field("isWork", &AcidPuddle::isWork)
      .Operation(delayed::BulletList, &AcidPuddle::BulletList)
      .Operation(delayed::PlayRandomSound, &AcidPuddle::PlayRandomSound)
      .Operation(delayed::Appear, &AcidPuddle::Appear)
      .Operation(delayed::Disappear, &AcidPuddle::Disappear)
      .Operation(delayed::BeWork, &AcidPuddle::BeWork)
      .Operation(msg::AcidDissolve, &AcidPuddle::AcidDissolve);
}

template <AcidKind K>
void AcidPuddle<K>::OnCreate() {
  BulletManager::Enlist(this->object());
  // The puddle is fitted here, again in Start and then on every update, so a scale set or changed
  // in between is picked up.
  growth_.Fit(*this, scale);
}

template <AcidKind K>
void AcidPuddle<K>::Start() {
  growth_.Fit(*this, scale);
  growth_.Start(*this, scale, sound, lifeTime);
  // isWork stays as set until this fires, by default 1 s after Start, so something standing in a
  // fresh puddle is not affected at once.
  this->CallLater(delayed::BeWork, workTime);
}

template <AcidKind K>
void AcidPuddle<K>::BulletList() {
  BulletManager::Enlist(this->object());
}

template <AcidKind K>
void AcidPuddle<K>::PlayRandomSound() {
  kestrom::PlayRandomSound(this->world(), sound);
}

template <AcidKind K>
void AcidPuddle<K>::Appear() {
  growth_.Appear(*this, scale);
}

template <AcidKind K>
void AcidPuddle<K>::Update() {
  growth_.Fit(*this, scale);
}

// Sent again for every stay contact while active, with no tag test here: whatever is inside gets
// both messages. For plain acid the buff is number 4, for hot acid 12.
template <AcidKind K>
void AcidPuddle<K>::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObject.get();
  if (!isWork || !other) return;
  engine::World& w = this->world();
  w.Send(*other, msg::AddBuff, kAcidBuff);
  w.Send(*other, msg::OilDissolve);
}

template <AcidKind K>
void AcidPuddle<K>::OnTriggerExit(const engine::Contact& contact) {
  // Decided at compile time, so for plain acid this method does nothing. For hot acid the removal
  // does not depend on isWork.
  if constexpr (kEndsOnLeaving) {
    engine::Object* other = contact.otherObject.get();
    if (other && IsRobotContact(contact)) {
      this->world().Send(*other, msg::RemoveBuffByID, kAcidBuff);
    }
  }
}

template <AcidKind K>
void AcidPuddle<K>::Disappear() {
  growth_.Disappear(*this, scale, kRemovalAfterVanish);
}

template <AcidKind K>
void AcidPuddle<K>::BeWork() {
  isWork = true;
}

template <AcidKind K>
void AcidPuddle<K>::AcidDissolve() {
  // Vanishing begins 1 s after the message; Disappear then passes growth_ the further 0.5 s
  // removal delay.
  this->CallLater(delayed::Disappear, kDissolveDelay);
}

// The member definitions live in this source file, so both kinds are instantiated explicitly here
// to let other sources link against them.
template class AcidPuddle<AcidKind::Plain>;
template class AcidPuddle<AcidKind::Hot>;

KESTROM_REGISTER_COMPONENT(BulletAcid);
KESTROM_REGISTER_COMPONENT(BulletAcidHot);

}  // namespace kestrom
