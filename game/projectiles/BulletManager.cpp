/*
 * Keeps a list of spawned objects in order of arrival, plus a set of their handle keys that makes
 * the duplicate check quick. Enlist finds the registry by object name and passes the object to
 * Add. List and set must change together, since Add trusts the set alone.
 */
#include "game/projectiles/BulletManager.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrom {

void BulletManager::Describe(engine::ComponentDescriptor<BulletManager>& d) {
  d.Field("bulletList", &BulletManager::bulletList)
      .Operation("ClearBulletList", &BulletManager::ClearBulletList);
}

KESTROM_REGISTER_COMPONENT(BulletManager);

void BulletManager::OnCreate() {
  // Scene data may hand over a list; its members count as listed.
  listed_.clear();
  for (const engine::ObjectHandle& h : bulletList) listed_.insert({h.slot(), h.generation()});
}

void BulletManager::Start() {}

void BulletManager::Add(engine::Object& spawned) {
  const engine::ObjectHandle h = spawned.handle();
  // Insert reports false for a key already present, so the second enlisting at start adds nothing.
  // The generation tells a new object from an older one that had the same slot.
  if (!listed_.insert({h.slot(), h.generation()}).second) return;
  bulletList.push_back(h);
}

bool BulletManager::Contains(const engine::Object& spawned) const {
  const engine::ObjectHandle h = spawned.handle();
  return listed_.count({h.slot(), h.generation()}) > 0;
}

void BulletManager::ClearBulletList() {
  // Destruction waits for the frame's flush, so the walk sees an unchanged list.
  for (std::size_t i = 0; i < bulletList.size(); ++i) {
    // Objects that ended on their own stay listed until now; their handles give null and are
    // passed over.
    if (engine::Object* o = bulletList[i].get()) world().Destroy(*o, 0.0);
  }
  bulletList.clear();
  // Leaving old keys here would make Add refuse an object that is no longer in the list.
  listed_.clear();
}

bool BulletManager::Enlist(engine::Object& spawned) {
  engine::Object* holder = spawned.world().Find(kObjectName);
  BulletManager* registry = holder ? holder->GetComponent<BulletManager>() : nullptr;
  if (!registry) {
    engine::LogError("{}: no projectile registry \"{}\" in the scene", spawned.Path(), kObjectName);
    return false;
  }
  registry->Add(spawned);
  return true;
}

}  // namespace kestrom
