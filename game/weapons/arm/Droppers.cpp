/*
 * Drops ground objects at the fire point for five arms that share one Use. The arms differ in the
 * policy key, the template field's name, the spawn tag and, for oil, the dps passed through
 * HandOver. The field name has to be the same in the constructor, where NeededData takes it from,
 * and in Describe, where DropperFields exposes it.
 */
#include "game/weapons/arm/Droppers.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletOil.h"
#include "game/weapons/Drops.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

namespace fields = module_fields;

KESTROM_REGISTER_COMPONENT(ArmAcid);
KESTROM_REGISTER_COMPONENT(ArmAcidHot);
KESTROM_REGISTER_COMPONENT(ArmOil);
KESTROM_REGISTER_COMPONENT(ArmWater);
KESTROM_REGISTER_COMPONENT(ArmWaterElec);

namespace {

// Views of string literals, so the copy kept in templateField_ stays valid for the whole run.
constexpr std::string_view kAcidField = "bulletAcid";
constexpr std::string_view kOilField = "bulletOil";
constexpr std::string_view kWaterField = "bulletWater";

// The fields every arm dropper shares, around its template field and the one it hands over.
template <typename T>
void DropperFields(engine::ComponentDescriptor<T>& d, std::string_view templateField,
                   void (*handedOver)(engine::ComponentDescriptor<T>&) = nullptr) {
  // Whatever its name, the field is WeaponModule::bullet, the one template Use spawns from.
  fields::Shared(d, templateField, &WeaponModule::bullet);
  fields::Describe(
      d, {"firePosition", "isOnFire", "attackRate", "timer", "bulletNum", "bulletNumMax"});
  if (handedOver) handedOver(d);
  fields::Describe(d, {"mpCost", "intro", "mass", "core"});
  fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire, msg::Reload});
}

// The defaults the puddle droppers share.
void PuddleDefaults(WeaponModule& m) {
  m.attackRate = m.timer = 5.0f;
  m.bulletNum = m.bulletNumMax = 10;
  m.mpCost = 10.0f;
  m.mass = 2.0f;
}

}  // namespace

// The puddle droppers

PuddleDropper::PuddleDropper(const CyclePolicy& policy, std::string_view templateField,
                             SpawnTag tag)
    : WeaponModule(policy), templateField_(templateField), tag_(tag) {
  PuddleDefaults(*this);
}

std::vector<engine::ui::FormatArg> PuddleDropper::DescriptionArgs() const {
  return {mass, mpCost, attackRate};
}

void PuddleDropper::NeededData(ModuleData& data) const {
  data.Template(templateField_, bullet);
  data.Point("firePosition", firePosition);
}

void PuddleDropper::Use() {
  const engine::Object* point = firePosition.get();
  // Leaves before the random draw and the spawn, and no round is spent.
  if (!point) return;
  // The yaw is drawn from the gameplay random stream before Spawn runs, so adding or removing a
  // draw shifts later values of that stream.
  if (engine::Object* puddle =
          Spawn(bullet, point->position(),
                RandomYaw(point->rotation(), world().random().gameplay()), tag_)) {
    HandOver(*puddle);
  }
  // A round goes even when Spawn gave no object.
  TakeRounds(1);
}

ArmAcid::ArmAcid() : PuddleDropper(DropperPolicy("Arm_Des_Acid"), kAcidField, SpawnTag::Side) {}

void ArmAcid::Describe(engine::ComponentDescriptor<ArmAcid>& d) {
  DropperFields(d, kAcidField);
}

// Shares field name and tag with ArmAcid; any difference in the puddle comes from the template put
// into the field.
ArmAcidHot::ArmAcidHot()
    : PuddleDropper(DropperPolicy("Arm_Des_AcidHot"), kAcidField, SpawnTag::Side) {}

void ArmAcidHot::Describe(engine::ComponentDescriptor<ArmAcidHot>& d) {
  DropperFields(d, kAcidField);
}

ArmOil::ArmOil() : PuddleDropper(DropperPolicy("Arm_Des_Oil"), kOilField, SpawnTag::Template) {}

void ArmOil::Describe(engine::ComponentDescriptor<ArmOil>& d) {
  // T is spelled out because a lambda cannot be deduced against the function pointer parameter;
  // having no captures, it then converts to one.
  DropperFields<ArmOil>(d, kOilField, [](engine::ComponentDescriptor<ArmOil>& oil) {
    oil.Field("dps", &ArmOil::dps);
  });
}

std::vector<engine::ui::FormatArg> ArmOil::DescriptionArgs() const {
  return {dps, mass, mpCost, attackRate};
}

void ArmOil::HandOver(engine::Object& puddle) {
  // A puddle without BulletOil is left as it is.
  if (auto* oil = puddle.GetComponent<BulletOil>()) oil->dps = dps;
}

ArmWater::ArmWater()
    : PuddleDropper(DropperPolicy("Arm_Des_Water"), kWaterField, SpawnTag::Template) {}

void ArmWater::Describe(engine::ComponentDescriptor<ArmWater>& d) {
  DropperFields(d, kWaterField);
}

ArmWaterElec::ArmWaterElec()
    : PuddleDropper(DropperPolicy("Arm_Des_WaterElec"), kWaterField, SpawnTag::Template) {}

void ArmWaterElec::Describe(engine::ComponentDescriptor<ArmWaterElec>& d) {
  DropperFields(d, kWaterField);
}

}  // namespace kestrom
