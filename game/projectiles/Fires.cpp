/*
 * Runs the fire patches for oil and mortar from one template: each burns for a fixed time, hurts
 * robots that stay in it and sends Light to whatever it touches.
 */
#include "game/projectiles/Fires.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/PuddleSteps.h"

namespace kestrom {

template <FireKind K>
void FirePatch<K>::Describe(engine::ComponentDescriptor<FirePatch>& d) {
  d.Field("lifeTime", &FirePatch::lifeTime)
      .Field("dps", &FirePatch::dps)
      .Operation(delayed::BulletList, &FirePatch::BulletList);
}

template <FireKind K>
void FirePatch<K>::OnCreate() {
  BulletManager::Enlist(this->object());
}

template <FireKind K>
void FirePatch<K>::Start() {
  // The end is scheduled once from the lifeTime held at this moment; a later change to the field
  // does not shift it.
  this->world().Destroy(this->object(), lifeTime);
  BulletList();
}

template <FireKind K>
void FirePatch<K>::BulletList() {
  BulletManager::Enlist(this->object());
}

// Damage is sent in slices, one per stay contact: with dps 10 and a fixed step of 0.02 seconds
// each slice is 0.2, which adds up to 10 over a second.
template <FireKind K>
void FirePatch<K>::OnTriggerStay(const engine::Contact& contact) {
  engine::Object* other = contact.otherObject.get();
  if (!other) return;
  engine::World& w = this->world();
  // Inside the contact step the frame time is the fixed step, so the damage per second does
  // not depend on the battle speed.
  if (IsRobotContact(contact)) w.Send(*other, msg::TakeDamage, dps * this->time().delta());
  // Sent outside the robot test, since things that can catch fire, such as an oil puddle, are not
  // robots.
  w.Send(*other, msg::Light);
}

template class FirePatch<FireKind::Oil>;
template class FirePatch<FireKind::Mortar>;

KESTROM_REGISTER_COMPONENT(OilFire);
KESTROM_REGISTER_COMPONENT(MortarFire);

}  // namespace kestrom
