/*
 * Runs both halves of a mine. The body enlists itself, gives its side tag to the trigger child in
 * Start, and ends through Explode or Die, which share isDie so that only the first takes effect.
 * The child turns the side tag into a bullet tag, arms itself after a delay, and on meeting the
 * enemy robot's root calls Explode on its parent's body. The child must find the side tag in place
 * when it starts.
 */
#include "game/projectiles/Mines.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

// Both rows are function-local statics, so the reference that each component keeps in rules_ stays
// valid. bodyName must match the name the body component is registered under, because the trigger
// looks the body up by that string.
const MineRules& RulesOf(MineKind kind) {
  static const MineRules kMine{"MineBullet", "MineCollider", false, false};
  static const MineRules kEleMine{"EleMineBullet", "EleMineCollider", true, true};
  return kind == MineKind::EleMine ? kEleMine : kMine;
}

template <MineKind K>
void MineBody<K>::Describe(engine::ComponentDescriptor<MineBody>& d) {
  d.Field("lifeTime", &MineBody::lifeTime)
      .Field("damage", &MineBody::damage)
      .Field("hp", &MineBody::hp)
      .Field("explode", &MineBody::explode)
      .Field("mineCollider", &MineBody::mineCollider)
      .Field("dieFx", &MineBody::dieFx)
      .Field("mainCamera", &MineBody::mainCamera)
      .Field("isDie", &MineBody::isDie);
  if constexpr (K == MineKind::EleMine) d.Field("effectPosition", &MineBody::effectPosition);
  d.Operation(delayed::BulletList, &MineBody::BulletList)
      .Operation(delayed::Explode, &MineBody::Explode)
      .Operation(delayed::Die, &MineBody::Die)
      .Operation(delayed::Shake, &MineBody::Shake)
      .Operation(msg::TakeDamage, &MineBody::TakeDamage);
}

template <MineKind K>
void MineTrigger<K>::Describe(engine::ComponentDescriptor<MineTrigger>& d) {
  d.Field("activateTime", &MineTrigger::activateTime)
      .Field("isActivate", &MineTrigger::isActivate)
      .Operation(delayed::Explode, &MineTrigger::Explode)
      .Operation(delayed::Activate, &MineTrigger::Activate);
}

KESTROM_REGISTER_COMPONENT(MineBullet);
KESTROM_REGISTER_COMPONENT(EleMineBullet);
KESTROM_REGISTER_COMPONENT(MineCollider);
KESTROM_REGISTER_COMPONENT(EleMineCollider);

// The body

MineBodyBehaviour::MineBodyBehaviour(MineKind kind) : rules_(RulesOf(kind)) {}

void MineBodyBehaviour::OnCreate() {
  BulletManager::Enlist(object());
}

void MineBodyBehaviour::Start() {
  // The child starts after the body, so it finds the side here and turns it into its bullet tag.
  if (ReferenceSet(mineCollider, *this, "mineCollider", reportedNoCollider_)) {
    mineCollider->SetTag(object().tag());
  }
  BulletList();
  mainCamera = FindMainCamera(world());
}

void MineBodyBehaviour::BulletList() {
  BulletManager::Enlist(object());
}

void MineBodyBehaviour::Update() {
  // CountDown stands on the left of the test, so the fuse advances on each update, even once isDie
  // is set.
  if (fuse_.CountDown(lifeTime, time().delta()) && !isDie) Explode();
}

engine::Object* MineBodyBehaviour::EffectPoint() {
  if (!rules_.atEffectPosition) return &object();
  return ReferenceSet(effectPosition, *this, "effectPosition", reportedNoEffectPosition_)
             ? effectPosition.get()
             : nullptr;
}

void MineBodyBehaviour::Explode() {
  if (isDie) return;
  // Set first: the blast's own start or a re-entrant hit must find the mine ended.
  isDie = true;
  engine::Object* blast = nullptr;
  // Without a point or a template there is no blast, but the mine is still destroyed and the
  // camera still shakes.
  if (engine::Object* at = EffectPoint()) {
    auto* resources = world().GetService<engine::Resources>();
    if (explode.empty() || !resources) {
      engine::LogError("{} on \"{}\": no blast template to end in", typeName(), object().Path());
    } else {
      blast = resources->Instantiate(explode, at->position(), at->rotation());
    }
  }
  if (blast) {
    blast->SetTag(object().tag());
    SetDamageField(*blast, damage, typeName());
  }
  world().Destroy(object(), 0.0);
  if (blast) world().Destroy(*blast, kEffectLife);
  Shake();
}

// Being shot down spawns only the dieFx effect: unlike Explode, it leaves no blast and shakes no
// camera.
void MineBodyBehaviour::Die() {
  // A mine ends once: shot down after its blast, or hit twice in a frame, it does nothing more.
  if (isDie) return;
  isDie = true;
  if (engine::Object* at = EffectPoint()) SpawnHitEffect(*at, dieFx);
  world().Destroy(object(), 0.0);
}

void MineBodyBehaviour::Shake() {
  kestrom::Shake(mainCamera);
}

void MineBodyBehaviour::TakeDamage(float value) {
  hp -= value;
  // Exactly zero counts as dead: with hp 3, hits of 2 and 1 leave 0 and end the mine.
  if (hp <= 0.0f) Die();
}

// The trigger child

MineTriggerBehaviour::MineTriggerBehaviour(MineKind kind) : rules_(RulesOf(kind)) {}

void MineTriggerBehaviour::Start() {
  // A child that already carries a bullet tag keeps it. With a tag of neither sort, OnTriggerStay
  // matches no pair and contact does not set the mine off.
  const std::string& tag = object().tag();
  if (tag == kPlayer1Tag) {
    object().SetTag(kPlayer1BulletTag);
  } else if (tag == kPlayer2Tag) {
    object().SetTag(kPlayer2BulletTag);
  }
  CallLater(delayed::Activate, activateTime);
}

void MineTriggerBehaviour::Activate() {
  isActivate = true;
}

void MineTriggerBehaviour::OnTriggerStay(const engine::Contact& contact) {
  // Contacts are dropped until the trigger is armed. Because this is the stay event, a robot
  // already standing in it sets the mine off once armed, without having to leave and come back.
  if (!isActivate) return;
  const engine::Object* other = contact.otherObjectPtr();
  if (!other) return;
  // By name: only the enemy robot's root sets the mine off, not its parts or shots.
  const std::string& own = object().tag();
  const std::string& name = other->name();
  if ((own == kPlayer1BulletTag && name == kPlayer2Tag) ||
      (own == kPlayer2BulletTag && name == kPlayer1Tag)) {
    Explode();
  }
}

void MineTriggerBehaviour::Explode() {
  engine::Object* parent = object().parent();
  auto* body = parent
                   ? dynamic_cast<MineBodyBehaviour*>(parent->GetComponentByName(rules_.bodyName))
                   : nullptr;
  if (!body) {
    engine::LogError("{} on \"{}\": no {} on its parent to set off", typeName(), object().Path(),
                     rules_.bodyName);
    return;
  }
  // The body may have ended already; its isDie guard then makes this call do nothing, while the
  // log line below is still written.
  body->Explode();
  if (rules_.triggerLogs) engine::LogInfo("explode");
}

}  // namespace kestrom
