/*
 * Defines the arm guns as variations on one shared firing body. Each constructor hands its class's
 * policy and shot rows to BulletGun and sets its defaults, while Describe registers the fields and
 * messages through which the gun is set up and driven. Where the rows are not enough, a gun
 * overrides a step: Prepare fills in a special projectile, Use fires from two points, Started tags
 * or poses an object. The shield gun also takes hits, on a path separate from its firing.
 */
#include "game/weapons/arm/BulletGuns.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/present/Animator.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletDelayShotGun.h"
#include "game/projectiles/BulletMagic.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmGun);
KESTROM_REGISTER_COMPONENT(ArmHandGun);
KESTROM_REGISTER_COMPONENT(ArmShotGun);
KESTROM_REGISTER_COMPONENT(ArmDelayShotGun);
KESTROM_REGISTER_COMPONENT(ArmDoubleGun);
KESTROM_REGISTER_COMPONENT(ArmMachineGun);
KESTROM_REGISTER_COMPONENT(ArmMagicGun);
KESTROM_REGISTER_COMPONENT(ArmShieldGun);
KESTROM_REGISTER_COMPONENT(ArmSideGun);

namespace {

template <typename T>
void GunMessages(engine::ComponentDescriptor<T>& d) {
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

// Registers a field that lives in BulletGun on the descriptor of the gun class T. `&BulletGun::x`
// is a pointer to a BulletGun member, so the cast turns it into a pointer to a member of T; this
// compiles only when T derives from BulletGun.
template <typename T, typename M>
void Own(engine::ComponentDescriptor<T>& d, const char* name, M BulletGun::*member) {
  d.Field(name, static_cast<M T::*>(member));
}

}  // namespace

// ArmGun

ArmGun::ArmGun() : BulletGun(kPolicy, kShot) {}

void ArmGun::Describe(engine::ComponentDescriptor<ArmGun>& d) {
  fields::Describe(
      d, {"bullet", "fireEffect", "firePosition", "isOnFire", "attackRate", "timer", "enemy",
          "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core", "sound"});
  GunMessages(d);
}

// ArmHandGun

ArmHandGun::ArmHandGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.5f;
  mpCost = 1.0f;
  mass = 2.0f;
}

void ArmHandGun::Describe(engine::ComponentDescriptor<ArmHandGun>& d) {
  fields::Describe(
      d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
          "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core", "sound"});
  GunMessages(d);
}

// ArmShotGun

ArmShotGun::ArmShotGun() : BulletGun(kPolicy, kShot) {
  attackRate = 2.0f;
  bulletNum = bulletNumMax = 8;
  mpCost = 4.0f;
  mass = 2.0f;
  bulletNumOnce = 10;
}

void ArmShotGun::Describe(engine::ComponentDescriptor<ArmShotGun>& d) {
  fields::Describe(d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer",
                       "enemy", "bulletNum", "bulletNumMax", "damage", "mpCost"});
  Own(d, "bulletNumOnce", &BulletGun::bulletNumOnce);
  fields::Describe(d, {"intro", "mass", "core", "sound"});
  GunMessages(d);
}

std::vector<engine::ui::FormatArg> ArmShotGun::DescriptionArgs() const {
  // Gives the damage of a shot whose pellets all hit: 10 pellets of damage 1 make the first
  // argument 10, not 1.
  return {damage * static_cast<float>(bulletNumOnce), mass, mpCost, attackRate};
}

// ArmDelayShotGun

ArmDelayShotGun::ArmDelayShotGun() : BulletGun(kPolicy, kShot) {
  attackRate = 2.0f;
  bulletNum = bulletNumMax = 6;
  damage = 2.0f;
  mpCost = 4.0f;
  mass = 3.0f;
}

void ArmDelayShotGun::Describe(engine::ComponentDescriptor<ArmDelayShotGun>& d) {
  fields::Describe(
      d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer", "enemy",
          "bulletNum", "bulletNumMax", "damage", "mpCost", "intro", "mass", "core"});
  GunMessages(d);
}

void ArmDelayShotGun::Prepare(engine::Object& projectile) {
  // The shell carries a BulletDelayShotGun, so the gun's damage goes to that component; a
  // projectile without one is left as built.
  if (auto* shell = projectile.GetComponent<BulletDelayShotGun>()) shell->damage = damage;
}

// ArmDoubleGun

ArmDoubleGun::ArmDoubleGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.2f;
  // Two rounds go per shot, so 300 rounds are 150 shots, or about 30 seconds at one shot every 0.2
  // seconds.
  bulletNum = bulletNumMax = 300;
  damage = 0.2f;
  mpCost = 0.2f;
  mass = 2.0f;
}

void ArmDoubleGun::Describe(engine::ComponentDescriptor<ArmDoubleGun>& d) {
  fields::Describe(d, {"bullet"});
  d.Field("firePosition1", &ArmDoubleGun::firePosition1)
      .Field("firePosition2", &ArmDoubleGun::firePosition2);
  fields::Describe(d, {"fireEffect", "isOnFire", "attackRate", "timer", "enemy", "bulletNum",
                       "bulletNumMax", "damage", "mpCost"});
  Own(d, "bulletLifeTime", &BulletGun::bulletLifeTime);
  fields::Describe(d, {"intro", "mass", "core"});
  GunMessages(d);
}

// This gun fires from its own pair of points, not from the shared `firePosition`, so both are
// named here for a missing one to be reported.
void ArmDoubleGun::NeededData(ModuleData& data) const {
  data.Template("bullet", bullet);
  data.Point("firePosition1", firePosition1);
  data.Point("firePosition2", firePosition2);
}

void ArmDoubleGun::Use() {
  // One round left is enough for a shot of two: an odd magazine ends at -1, and -1 is reported.
  for (const engine::ObjectHandle& handle : {firePosition1, firePosition2}) {
    if (const engine::Object* point = handle.get()) FireOne(point->position(), point->rotation());
  }
  TakeRounds(2);
}

// ArmMachineGun

ArmMachineGun::ArmMachineGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.1f;
  // At a round every 0.1 seconds the magazine lasts about 30 seconds and costs 300 x 0.2 = 60
  // energy.
  bulletNum = bulletNumMax = 300;
  damage = 0.5f;
  mpCost = 0.2f;
  mass = 3.0f;
}

void ArmMachineGun::Describe(engine::ComponentDescriptor<ArmMachineGun>& d) {
  fields::Describe(d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer",
                       "enemy", "bulletNum", "bulletNumMax", "damage", "mpCost"});
  Own(d, "bulletNumOnce", &BulletGun::bulletNumOnce);
  Own(d, "bulletLifeTime", &BulletGun::bulletLifeTime);
  fields::Describe(d, {"intro", "mass", "core", "loopSound", "isAddBuff"});
  GunMessages(d);
}

// ArmMagicGun

ArmMagicGun::ArmMagicGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.1f;
  bulletNum = bulletNumMax = 100;
  damage = 0.7f;
  mpCost = 0.6f;
  bulletLifeTime = 5.0f;
  mass = 3.0f;
}

void ArmMagicGun::Describe(engine::ComponentDescriptor<ArmMagicGun>& d) {
  fields::Describe(d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer",
                       "enemy", "me", "bulletNum", "bulletNumMax", "damage", "mpCost"});
  Own(d, "bulletNumOnce", &BulletGun::bulletNumOnce);
  Own(d, "bulletLifeTime", &BulletGun::bulletLifeTime);
  fields::Describe(d, {"intro", "mass", "core", "loopSound", "isAddBuff"});
  GunMessages(d);
}

// Fills the homing shot from the gun's state at the moment of firing, including whom to chase and
// which robot owns it. A projectile with no BulletMagic is left as built.
void ArmMagicGun::Prepare(engine::Object& projectile) {
  auto* shot = projectile.GetComponent<BulletMagic>();
  if (!shot) return;
  shot->damage = damage;
  shot->lifeTime = bulletLifeTime;
  shot->enemy = enemy;
  shot->me = me;
}

// ArmShieldGun

ArmShieldGun::ArmShieldGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.1f;
  bulletNum = bulletNumMax = 300;
  damage = 0.5f;
  mpCost = 0.2f;
  mass = 3.0f;
}

void ArmShieldGun::Describe(engine::ComponentDescriptor<ArmShieldGun>& d) {
  fields::Describe(d, {"bullet", "firePosition", "fireEffect", "isOnFire", "attackRate", "timer",
                       "enemy", "bulletNum", "bulletNumMax", "damage", "mpCost"});
  Own(d, "bulletNumOnce", &BulletGun::bulletNumOnce);
  Own(d, "bulletLifeTime", &BulletGun::bulletLifeTime);
  fields::Describe(d, {"intro", "mass", "core", "loopSound", "isAddBuff"});
  d.Field("hp", &ArmShieldGun::hp)
      .Field("dieEffect", &ArmShieldGun::dieEffect)
      .Field("meshShield", &ArmShieldGun::meshShield)
      .Field("colShield", &ArmShieldGun::colShield);
  GunMessages(d);
  d.Operation(msg::TakeDamage, &ArmShieldGun::TakeDamage);
}

void ArmShieldGun::Started() {
  // Hits are delivered by side tag: RayShot, for one, sends "TakeDamage" to a collider carrying
  // the other robot's tag. Without this line the gun's object would not be recognised as belonging
  // to its side.
  object().SetTag(SideTag());
}

std::vector<engine::ui::FormatArg> ArmShieldGun::DescriptionArgs() const {
  return {damage, mass, mpCost, attackRate, hp};
}

// The break runs only when Take reports it for this hit; other hits end at the first line. The
// method itself leaves the firing switch and the magazine alone, so losing the shield does not
// stop the shooting.
void ArmShieldGun::TakeDamage(float amount) {
  if (!shield_.Take(hp, amount)) return;
  BreakShield(object(), Core(), mass, dieEffect);
  if (engine::Object* mesh = meshShield.get()) mesh->SetActive(false);
  if (engine::Object* holder = colShield.get()) {
    for (engine::Collider* collider : holder->GetComponents<engine::Collider>()) {
      // Colliders are switched off one by one, so the holder object and whatever else it carries
      // stay active.
      collider->SetEnabled(false);
    }
  }
}

// ArmSideGun

ArmSideGun::ArmSideGun() : BulletGun(kPolicy, kShot) {
  attackRate = 0.05f;
  // Twenty shots a second empty 500 rounds in about 25 seconds, for 50 energy.
  bulletNum = bulletNumMax = 500;
  mpCost = 0.1f;
}

void ArmSideGun::Describe(engine::ComponentDescriptor<ArmSideGun>& d) {
  fields::Describe(d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy",
                       "bulletNum", "bulletNumMax", "damage", "mpCost"});
  Own(d, "bulletNumOnce", &BulletGun::bulletNumOnce);
  Own(d, "bulletLifeTime", &BulletGun::bulletLifeTime);
  fields::Describe(d, {"intro", "mass"});
  d.Field("SideGunAnimator", &ArmSideGun::SideGunAnimator);
  fields::Describe(d, {"core"});
  GunMessages(d);
}

void ArmSideGun::Started() {
  auto* animator = ComponentOn<engine::Animator>(SideGunAnimator);
  if (!animator) return;
  // The mount's name picks the left or right idle trigger; on another mount neither is set.
  if (OnMount("LeftArm")) animator->SetTrigger("idle_left");
  if (OnMount("RightArm")) animator->SetTrigger("idle_right");
}

}  // namespace kestrom
