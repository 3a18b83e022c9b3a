/*
 * Flies a mortar shell and, at its landing, replaces it with what its table row names. Each update
 * moves the shell, spins its mesh if the row says so, then checks the countdown and the height;
 * ground contact is the third way to land. All three lead to Explode, where isDie lets only the
 * first through. The row also decides which payload field the template exposes and where the value
 * goes, so the kinds differ by data and not by code.
 */
#include "game/projectiles/MortarShells.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/Contact.h"
#include "game/common/ArenaTags.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"
#include "game/projectiles/TemplateSpawn.h"

namespace kestrom {
namespace {

using P = ShellPayload;
using At = ShellPlace;

// clang-format off
constexpr ShellRules kRules[] = {
//  name                         leavesField  carries    handsTo   place            keepsRotation handsOnTag removesLeft spins
  {"MortarBullet",              "explode",   P::Damage, "dps",    At::OwnPosition, false,        false,     false,      true},
  {"BackMortarBullet",          "explode",   P::Damage, "damage", At::BlastHeight, true,         true,      true,       false},
  {"BulletArmMortarEleMine",    "mine",      P::Damage, "damage", At::Floor,       false,        true,      false,      true},
  {"BulletBackMortarAcid",      "acid",      P::Dps,    nullptr,  At::Floor,       false,        true,      false,      true},
  {"BulletBackMortarMine",      "mine",      P::Damage, "damage", At::Floor,       false,        true,      false,      true},
  {"BulletBackMortarOil",       "oil",       P::Dps,    "dps",    At::Floor,       false,        false,     false,      true},
  {"BulletBackMortarRoadblock", "roadblock", P::Hp,     "hp",     At::Floor,       false,        true,      false,      true},
  {"BulletBackMortarWater",     "water",     P::Dps,    nullptr,  At::Floor,       false,        true,      false,      true},
};
// clang-format on

const char* PayloadName(ShellPayload payload) {
  // The string is the field name that templates use for the payload, so changing one here changes
  // what a template must spell.
  switch (payload) {
    case ShellPayload::Damage:
      return "damage";
    case ShellPayload::Dps:
      return "dps";
    case ShellPayload::Hp:
      return "hp";
  }
  return "damage";
}

}  // namespace

// The enum value is the row index, so the rows of kRules must stand in the order of ShellKind:
// MortarBullet reads row 0 and BulletBackMortarWater row 7. Inserting a kind in one place alone
// would shift the rules of those after it.
const ShellRules& RulesOf(ShellKind kind) {
  return kRules[static_cast<int>(kind)];
}

template <ShellKind K>
void MortarShell<K>::Describe(engine::ComponentDescriptor<MortarShell>& d) {
  const ShellRules& rules = Rules();
  d.Field("speed", &MortarShell::speed).Field("lifeTime", &MortarShell::lifeTime);
  // Only the carried payload becomes a template field; the other two members keep their defaults
  // and are not read by Payload.
  switch (rules.carries) {
    case ShellPayload::Damage:
      d.Field(PayloadName(rules.carries), &MortarShell::damage);
      break;
    case ShellPayload::Dps:
      d.Field(PayloadName(rules.carries), &MortarShell::dps);
      break;
    case ShellPayload::Hp:
      d.Field(PayloadName(rules.carries), &MortarShell::hp);
      break;
  }
  if (rules.spins) d.Field("mesh", &MortarShell::mesh);
  // One member serves all kinds under different field names: `leaves` is "explode" for
  // MortarBullet but "oil" for BulletBackMortarOil.
  d.Field(rules.leavesField, &MortarShell::leaves)
      .Field("isDie", &MortarShell::isDie)
      .Operation(delayed::BulletList, &MortarShell::BulletList)
      .Operation(delayed::Explode, &MortarShell::Explode)
      .Operation(msg::TakeDamage, &MortarShell::TakeDamage);
}

template <ShellKind K>
void MortarShell<K>::OnCreate() {
  BulletManager::Enlist(this->object());
}

template <ShellKind K>
void MortarShell<K>::Start() {
  BulletList();
}

template <ShellKind K>
void MortarShell<K>::BulletList() {
  BulletManager::Enlist(this->object());
}

template <ShellKind K>
void MortarShell<K>::Update() {
  const float dt = this->time().delta();
  MoveForward(this->object(), speed, dt);
  if (Rules().spins) Spin(dt);
  // The return skips the height test, which would otherwise look at a shell that has just landed.
  if (countdown_.CountDown(lifeTime, dt)) {
    Explode();
    return;
  }
  // Catches a shell that got below the floor without a ground contact. A height of exactly 0 still
  // flies on.
  if (this->object().position().y < 0.0f) Explode();
}

template <ShellKind K>
void MortarShell<K>::Spin(float dt) {
  // A missing mesh costs only the spin; the shell keeps flying and landing as usual.
  if (!ReferenceSet(mesh, *this, "mesh", reportedNoMesh_)) return;
  // About its own left axis: three turns a second.
  engine::motion::RotateAboutOwnAxis(*mesh.get(), {-1.0f, 0.0f, 0.0f}, kSpinDegreesPerSecond * dt);
}

template <ShellKind K>
void MortarShell<K>::OnTriggerEnter(const engine::Contact& contact) {
  // Other tags are ignored, robots and walls included, so the shell passes on through their
  // contacts.
  if (contact.otherTag == kGroundTag) Explode();
}

template <ShellKind K>
float MortarShell<K>::Payload() const {
  switch (Rules().carries) {
    case ShellPayload::Damage:
      return damage;
    case ShellPayload::Dps:
      return dps;
    case ShellPayload::Hp:
      return hp;
  }
  return damage;
}

template <ShellKind K>
void MortarShell<K>::Explode() {
  if (isDie) return;
  isDie = true;
  const ShellRules& rules = Rules();
  engine::Object& self = this->object();
  glm::vec3 at = self.position();
  // For a shell ending at height -0.2, OwnPosition keeps -0.2, BlastHeight gives 0.5 and Floor
  // gives 0.
  if (rules.place == ShellPlace::BlastHeight) at.y = kBlastHeight;
  if (rules.place == ShellPlace::Floor) at.y = 0.0f;
  // GLM's constructor takes w first, so this is the identity rotation.
  const glm::quat rotation = rules.keepsRotation ? self.rotation() : glm::quat(1, 0, 0, 0);
  engine::Object* left = SpawnFromField(*this, rules.leavesField, leaves, at, rotation);
  if (left) {
    if (rules.handsOnTag) left->SetTag(self.tag());
    // The receiving field may have another name than the payload: MortarBullet hands its `damage`
    // to a field called "dps", so a damage of 3 arrives as 3 per second.
    if (rules.handsTo) SetFloatField(*left, rules.handsTo, Payload(), this->typeName());
  }
  // The shell goes even if nothing could be spawned. Its tag and payload are read above, before it
  // is destroyed.
  this->world().Destroy(self, 0.0);
  if (left && rules.removesLeft) this->world().Destroy(*left, kEffectLife);
}

// The member templates are defined in this source file, so each kind is instantiated here for
// other units to link against. A new kind needs its enumerator, table row, alias, instantiation
// and registration together.
template class MortarShell<ShellKind::MortarBullet>;
template class MortarShell<ShellKind::BackMortarBullet>;
template class MortarShell<ShellKind::BulletArmMortarEleMine>;
template class MortarShell<ShellKind::BulletBackMortarAcid>;
template class MortarShell<ShellKind::BulletBackMortarMine>;
template class MortarShell<ShellKind::BulletBackMortarOil>;
template class MortarShell<ShellKind::BulletBackMortarRoadblock>;
template class MortarShell<ShellKind::BulletBackMortarWater>;

KESTROM_REGISTER_COMPONENT(MortarBullet);
KESTROM_REGISTER_COMPONENT(BackMortarBullet);
KESTROM_REGISTER_COMPONENT(BulletArmMortarEleMine);
KESTROM_REGISTER_COMPONENT(BulletBackMortarAcid);
KESTROM_REGISTER_COMPONENT(BulletBackMortarMine);
KESTROM_REGISTER_COMPONENT(BulletBackMortarOil);
KESTROM_REGISTER_COMPONENT(BulletBackMortarRoadblock);
KESTROM_REGISTER_COMPONENT(BulletBackMortarWater);

}  // namespace kestrom
