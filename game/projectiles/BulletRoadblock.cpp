#include "game/projectiles/BulletRoadblock.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletRoadblock::Describe(engine::ComponentDescriptor<BulletRoadblock>& d) {
  d.Field("lifeTime", &BulletRoadblock::lifeTime)
      .Field("hp", &BulletRoadblock::hp)
      .Field("explode", &BulletRoadblock::explode)
      .Field("col", &BulletRoadblock::col)
      .Field("enemy", &BulletRoadblock::enemy)
      .Field("isAddBuff", &BulletRoadblock::isAddBuff)
      .Operation(delayed::BulletList, &BulletRoadblock::BulletList)
      .Operation(delayed::Explode, &BulletRoadblock::Explode)
      .Operation(msg::TakeDamage, &BulletRoadblock::TakeDamage);
}

KESTROM_REGISTER_COMPONENT(BulletRoadblock);

void BulletRoadblock::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletRoadblock::Start() {
  BulletList();
  CallLater(delayed::Explode, lifeTime);
}

void BulletRoadblock::BulletList() {
  BulletManager::Enlist(object());
}

void BulletRoadblock::OnTriggerStay(const engine::Contact& contact) {
  if (isAddBuff || broken_) return;
  engine::Object* other = contact.otherObjectPtr();
  if (!other) return;
  // Given by name: only the enemy robot's root holds the buff.
  const std::string& own = object().tag();
  const std::string& name = other->name();
  if ((own == kPlayer1Tag && name == kPlayer2Tag) || (own == kPlayer2Tag && name == kPlayer1Tag)) {
    world().Send(*other, msg::AddBuff, kBuffId);
    enemy = other->handle();
    isAddBuff = true;
  }
}

void BulletRoadblock::OnTriggerExit(const engine::Contact& contact) {
  // A broken block has taken its buff back already; the exits of its own destruction add none.
  if (!isAddBuff || broken_) return;
  // Taken back by tag: any collider of the enemy side leaving lets the robot go.
  if (!IsEnemySide(object().tag(), contact.otherTag)) return;
  engine::Object* held = enemy.get();
  enemy = {};
  engine::Object* leaving = contact.otherObjectPtr();
  if (leaving) world().Send(*leaving, msg::RemoveBuffByID, kBuffId);
  // When a part left while the robot stays, the robot loses the buff too: once let go, nothing
  // would ever take it back.
  if (held && held != leaving) world().Send(*held, msg::RemoveBuffByID, kBuffId);
}

void BulletRoadblock::TakeDamage(float value) {
  hp -= value;
  if (hp <= 0.0f) Explode();
}

void BulletRoadblock::Explode() {
  if (broken_) return;
  broken_ = true;
  if (ReferenceSet(col.object(), *this, "col", reportedNoCol_) && col) col->SetEnabled(false);
  if (engine::Object* held = enemy.get()) world().Send(*held, msg::RemoveBuffByID, kBuffId);
  SpawnHitEffect(object(), explode);
  world().Destroy(object(), 0.0);
}

}  // namespace kestrom
