/*
 * Runs short-lived trigger volumes whose kinds share one behaviour driven by a rules table. Start
 * launches the sound, camera shake and timers a row asks for, and schedules CloseCol. Until then
 * OnTriggerEnter checks each entering collider's tag through Targets and sends the messages of the
 * row's hit type. CloseCol shuts the window and, for rows removed after it, schedules the
 * destruction; the other rows are timed from Start. Describe lists for each kind the fields and
 * operations it exposes.
 */
#include "game/projectiles/Blasts.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/TweenRunner.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/present/BoltEffect.h"
#include "game/common/ArenaTags.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {
namespace {

// Marks a window as lasting for the lifeTime field. Start tests for any value below zero, so a
// real window must be zero or more.
constexpr float kFromLifeTime = -1.0f;

// clang-format off
constexpr BlastRules kRules[] = {
//  name                               targets                        hit                        window         removedAfterWindow sound  camera shakes takeDamage lifeTime
  {"RocketExplode",                   BlastTargets::OtherRobotSide,  BlastHit::Damage,          0.2f,          true,              true,  true,  true,  false,     0.0f},
  {"RocketElectricExplode",           BlastTargets::OtherRobotSide,  BlastHit::Electric,        0.2f,          true,              true,  true,  true,  false,     0.0f},
  {"TurretBulletExplode",             BlastTargets::OtherBulletSide, BlastHit::DamageThenStop,  0.2f,          true,              true,  true,  false, false,     0.0f},
  {"ExplodeDamageAll",                BlastTargets::BothRobots,      BlastHit::Damage,          0.2f,          true,              true,  false, false, true,      0.0f},
  {"BulletLightningExplodeDamageAll", BlastTargets::BothRobots,      BlastHit::DamageBoltWater, kFromLifeTime, true,              false, false, false, true,      1.0f},
  {"BulletEMP",                       BlastTargets::Everything,      BlastHit::Damage,          0.1f,          false,             false, false, false, true,      1.0f},
  {"BulletAxe",                       BlastTargets::Everything,      BlastHit::Damage,          0.1f,          false,             true,  false, false, true,      1.0f},
};
// clang-format on

}  // namespace

// The enum value is used directly as the array index, so the rows must stay in the order of
// BlastKind, and a new kind needs its row at the same position. There is no range check.
const BlastRules& RulesOf(BlastKind kind) {
  return kRules[static_cast<int>(kind)];
}

BlastBehaviour::BlastBehaviour(BlastKind kind)
    : lifeTime(RulesOf(kind).defaultLifeTime), kind_(kind), rules_(RulesOf(kind)) {}

void BlastBehaviour::OnCreate() {
  BulletManager::Enlist(object());
}

// Fields set after construction, such as lifeTime, are read here, so changing them later does not
// move the timers. RocketExplode closes at 0.2 s and is gone about 1 s later, at 1.2 s; BulletEMP
// with its default lifeTime closes at 0.1 s but stays until 1 s.
void BlastBehaviour::Start() {
  const bool timedRemoval = !rules_.removedAfterWindow;
  if (kind_ == BlastKind::BulletEMP) {
    engine::TweenRunner::Of(world()).StartField(*this, "scale", &BlastBehaviour::scale,
                                                kEmpScaleTarget, lifeTime);
  }
  if (rules_.playsSound) PlayRandomSound();
  if (timedRemoval) world().Destroy(object(), lifeTime);
  // For BulletLightningExplodeDamageAll the window is -1, so the default lifeTime of 1 s is used;
  // the removal 1 s after closing then ends it at about 2 s.
  CallLater(delayed::CloseCol, rules_.window < 0.0f ? lifeTime : rules_.window);
  BulletList();
  // The camera has to be found before Shake, which passes mainCamera on.
  if (rules_.findsCamera) mainCamera = FindMainCamera(world());
  if (rules_.shakes) Shake();
}

void BlastBehaviour::BulletList() {
  BulletManager::Enlist(object());
}

void BlastBehaviour::PlayRandomSound() {
  // The qualification is needed: inside the class the plain name finds this member, which takes no
  // arguments, and the call would not compile. Shake below is qualified for the same reason.
  kestrom::PlayRandomSound(world(), sound);
}

void BlastBehaviour::Shake() {
  kestrom::Shake(mainCamera);
}

// The blast's tag is read at each contact, so a tag changed after spawning counts from the next
// contact on. For the last two cases the blast's own tag plays no part.
bool BlastBehaviour::Targets(const std::string& otherTag) const {
  const std::string& own = object().tag();
  switch (rules_.targets) {
    case BlastTargets::OtherRobotSide:
      return IsEnemySide(own, otherTag);
    case BlastTargets::OtherBulletSide:
      return HitsRobotTag(own, otherTag);
    case BlastTargets::BothRobots:
      return IsRobotTag(otherTag);
    case BlastTargets::Everything:
      return true;
  }
  return false;
}

void BlastBehaviour::OnTriggerEnter(const engine::Contact& contact) {
  // Contacts after CloseCol are dropped by this flag, even when there is no collider to switch
  // off.
  if (!open_) return;
  engine::Object* other = contact.otherObject.get();
  if (!other) return;
  const bool hit = Targets(contact.otherTag);
  switch (rules_.hit) {
    case BlastHit::Damage:
      if (hit) world().Send(*other, msg::TakeDamage, damage);
      break;
    case BlastHit::Electric:
      if (hit) world().Send(*other, msg::HitElectric, damage);
      break;
    case BlastHit::DamageThenStop:
      if (hit) {
        world().Send(*other, msg::TakeDamage, damage);
        world().Send(*other, msg::HitStop, damage);
      }
      break;
    case BlastHit::DamageBoltWater:
      if (hit) {
        world().Send(*other, msg::TakeDamage, damage);
        Bolt(*other);
      }
      // Outside the hit test on purpose of the rule: colliders without a robot tag get this
      // message too. It carries the blast's handle rather than a damage value.
      world().Send(*other, msg::WaterElectric, object().handle());
      break;
  }
}

// Spawns the lightning template at the blast and stretches it to the struck object. An empty
// template name, no resource service or a failed instantiation just means no bolt; the damage has
// already been sent by then.
void BlastBehaviour::Bolt(engine::Object& to) {
  auto* resources = world().GetService<engine::Resources>();
  if (lightning.empty() || !resources) return;
  engine::Object* bolt =
      resources->Instantiate(lightning, object().position(), object().rotation());
  if (!bolt) return;
  if (auto* effect = bolt->GetComponentInChildren<engine::BoltEffect>()) {
    // A start object set in the template is kept; otherwise the bolt starts from its own object,
    // which was placed at the blast's position.
    if (!effect->startObject.valid()) effect->startObject = bolt->handle();
    effect->endObject = to.handle();
  }
  world().Destroy(*bolt, kBoltLife);
}

void BlastBehaviour::CloseCol() {
  open_ = false;
  if (engine::Collider* volume = col.get()) {
    volume->SetEnabled(false);
  } else {
    ReferenceSet({}, *this, "col", reportedNoCollider_);
  }
  // Rows without this flag already had their removal scheduled in Start, so each blast gets one
  // removal time.
  if (rules_.removedAfterWindow) world().Destroy(object(), kRemovalAfterWindow);
}

namespace {

// Fields of the shared behaviour, named as each kind lists them.
template <typename T>
struct BlastFields {
  // Each method lists one field and returns this object by reference, so a kind's fields can be
  // chained in the order they should be listed.
  engine::ComponentDescriptor<T>& d;

  BlastFields& damage() {
    d.Field("damage", &T::damage);
    return *this;
  }
  BlastFields& col() {
    d.Field("col", &T::col);
    return *this;
  }
  BlastFields& mainCamera() {
    d.Field("mainCamera", &T::mainCamera);
    return *this;
  }
  BlastFields& sound() {
    d.Field("sound", &T::sound);
    return *this;
  }
  BlastFields& lightning() {
    d.Field("lightning", &T::lightning);
    return *this;
  }
  BlastFields& lifeTime() {
    d.Field("lifeTime", &T::lifeTime);
    return *this;
  }
  BlastFields& scale() {
    d.Field("scale", &T::scale);
    return *this;
  }
};

}  // namespace

// The branches are resolved at compile time per kind. The final one serves the two rocket blasts
// and the turret blast; a new kind without its own branch would get that list too. Optional
// operations follow the rules table instead.
template <BlastKind K>
void Blast<K>::Describe(engine::ComponentDescriptor<Blast>& d) {
  BlastFields<Blast> f{d};
  if constexpr (K == BlastKind::ExplodeDamageAll) {
    f.damage().col().sound();
  } else if constexpr (K == BlastKind::BulletLightningExplodeDamageAll) {
    f.damage().col().lightning().lifeTime();
  } else if constexpr (K == BlastKind::BulletEMP) {
    f.lifeTime().scale().damage().col();
  } else if constexpr (K == BlastKind::BulletAxe) {
    f.lifeTime().damage().col().sound();
  } else {
    f.damage().col().mainCamera().sound();
  }
  d.Operation(delayed::BulletList, &Blast::BulletList)
      .Operation(delayed::CloseCol, &Blast::CloseCol);
  const BlastRules& rules = RulesOf(K);
  if (rules.playsSound) d.Operation(delayed::PlayRandomSound, &Blast::PlayRandomSound);
  if (rules.shakes) d.Operation(delayed::Shake, &Blast::Shake);
  if (rules.answersTakeDamage) {
    d.Operation(msg::TakeDamage, &Blast::TakeDamage);
  }
}

KESTROM_REGISTER_COMPONENT(RocketExplode);
KESTROM_REGISTER_COMPONENT(RocketElectricExplode);
KESTROM_REGISTER_COMPONENT(TurretBulletExplode);
KESTROM_REGISTER_COMPONENT(ExplodeDamageAll);
KESTROM_REGISTER_COMPONENT(BulletLightningExplodeDamageAll);
KESTROM_REGISTER_COMPONENT(BulletEMP);
KESTROM_REGISTER_COMPONENT(BulletAxe);

}  // namespace kestrom
