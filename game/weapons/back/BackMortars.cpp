/*
 * Defines six mortars that share one launcher and differ in their numbers, their description key
 * and the shell they load. Each constructor passes a policy and a shot to MortarLauncher and then
 * fills in its defaults. The value a shell delivers is held in the shared `damage` field whatever
 * it means for that shell, and the five variants register it under a name of their own. Each
 * Load() names the shell's component and the member that receives the value.
 */
#include "game/weapons/back/BackMortars.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/MortarShells.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(BackMortar);
KESTROM_REGISTER_COMPONENT(BackMortarAcid);
KESTROM_REGISTER_COMPONENT(BackMortarMine);
KESTROM_REGISTER_COMPONENT(BackMortarOil);
KESTROM_REGISTER_COMPONENT(BackMortarRoadblock);
KESTROM_REGISTER_COMPONENT(BackMortarWater);

namespace {

constexpr MortarShot kVariantShot{};
// Used by acid and water, the two whose shells carry a value but pass it on to nothing.
constexpr MortarShot kUndescribedPayload{.payloadDescribed = false};

// The five variants' layout: the payload (the shared `damage`) under its own name.
template <typename T>
void VariantFields(engine::ComponentDescriptor<T>& d, std::string_view payload) {
  fields::Describe(
      d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy", "bulletNum"});
  // Only the registered name changes, not the storage: data that sets "dps" or "hp" on a variant
  // writes `WeaponModule::damage`.
  fields::Shared(d, payload, &WeaponModule::damage);
  fields::Describe(d, {"mpCost", "intro", "mass", "core"});
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

// `payload` lands in `damage`, so its unit depends on the caller: damage, damage per second or hit
// points. The constructors call this in their bodies, after the base class is built, so these
// values replace whatever the base set.
void BackDefaults(WeaponModule& m, float payload, float mpCost) {
  m.attackRate = m.timer = 5.0f;
  m.bulletNum = 20;
  m.damage = payload;
  m.mpCost = mpCost;
  m.mass = 2.0f;
}

}  // namespace

// BackMortar

BackMortar::BackMortar() : MortarLauncher(BackMortarPolicy("Back_Des_Mortar", false), kShot) {
  BackDefaults(*this, 20.0f, 15.0f);
}

void BackMortar::Describe(engine::ComponentDescriptor<BackMortar>& d) {
  // The plain mortar lists its fields itself because it also registers a camera and a sound, which
  // the variants' layout does not have.
  fields::Describe(d, {"bullet", "firePosition", "isOnFire", "attackRate", "timer", "enemy",
                       "bulletNum", "damage", "mpCost", "intro", "mass", "core"});
  d.Field("mainCamera", &BackMortar::mainCamera);
  fields::Describe(d, {"sound"});
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
}

void BackMortar::Load(engine::Object& shell, float speed) {
  // The member pointer picks the field of the shell that takes the payload; `speed` is passed
  // through as the launcher gave it.
  LoadAs<BackMortarBullet>(shell, &BackMortarBullet::damage, speed);
}

// The variants

BackMortarAcid::BackMortarAcid()
    : MortarLauncher(BackMortarPolicy("Back_Des_Acid"), kUndescribedPayload) {
  BackDefaults(*this, 10.0f, 10.0f);
}

void BackMortarAcid::Describe(engine::ComponentDescriptor<BackMortarAcid>& d) {
  VariantFields(d, "dps");
}

void BackMortarAcid::Load(engine::Object& shell, float speed) {
  // The shell's component type and member must belong together: `&BulletBackMortarAcid::dps` only
  // fits a BulletBackMortarAcid.
  LoadAs<BulletBackMortarAcid>(shell, &BulletBackMortarAcid::dps, speed);
}

BackMortarMine::BackMortarMine()
    : MortarLauncher(BackMortarPolicy("Back_Des_MortarMine"), kVariantShot) {
  BackDefaults(*this, 30.0f, 20.0f);
}

void BackMortarMine::Describe(engine::ComponentDescriptor<BackMortarMine>& d) {
  // Here the registered name and the shared field agree, unlike in the variants that use "dps" or
  // "hp".
  VariantFields(d, "damage");
}

void BackMortarMine::Load(engine::Object& shell, float speed) {
  LoadAs<BulletBackMortarMine>(shell, &BulletBackMortarMine::damage, speed);
}

BackMortarOil::BackMortarOil() : MortarLauncher(BackMortarPolicy("Back_Des_Oil"), kVariantShot) {
  // The 2 is a rate per second for the puddle, so it does not compare directly with the mine's 30,
  // which is plain damage.
  BackDefaults(*this, 2.0f, 10.0f);
}

void BackMortarOil::Describe(engine::ComponentDescriptor<BackMortarOil>& d) {
  VariantFields(d, "dps");
}

void BackMortarOil::Load(engine::Object& shell, float speed) {
  LoadAs<BulletBackMortarOil>(shell, &BulletBackMortarOil::dps, speed);
}

BackMortarRoadblock::BackMortarRoadblock()
    : MortarLauncher(BackMortarPolicy("Back_Des_MortarRoadblock"), kVariantShot) {
  // The payload of 1 is the roadblock's hit points, although it is stored in `damage`.
  BackDefaults(*this, 1.0f, 10.0f);
}

void BackMortarRoadblock::Describe(engine::ComponentDescriptor<BackMortarRoadblock>& d) {
  VariantFields(d, "hp");
}

void BackMortarRoadblock::Load(engine::Object& shell, float speed) {
  LoadAs<BulletBackMortarRoadblock>(shell, &BulletBackMortarRoadblock::hp, speed);
}

BackMortarWater::BackMortarWater()
    : MortarLauncher(BackMortarPolicy("Back_Des_Water"), kUndescribedPayload) {
  BackDefaults(*this, 10.0f, 10.0f);
}

void BackMortarWater::Describe(engine::ComponentDescriptor<BackMortarWater>& d) {
  VariantFields(d, "dps");
}

void BackMortarWater::Load(engine::Object& shell, float speed) {
  LoadAs<BulletBackMortarWater>(shell, &BulletBackMortarWater::dps, speed);
}

}  // namespace kestrom
