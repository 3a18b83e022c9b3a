#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The eight mortar shells. They fly and land alike: straight along their own forward axis at
// `speed`, bent down by the gravity body their template carries, landing once on the floor, on
// dropping below height 0 or when their countdown runs out. They differ only in what they leave
// where they land and what they hand it, so one class template over the table below serves
// them all; each kind registers as its own component under its own name. Shots cannot bring a
// shell down.
enum class ShellKind {
  MortarBullet,
  BackMortarBullet,
  BulletArmMortarEleMine,
  BulletBackMortarAcid,
  BulletBackMortarMine,
  BulletBackMortarOil,
  BulletBackMortarRoadblock,
  BulletBackMortarWater,
};

// The value a shell carries, by the name of its field.
enum class ShellPayload { Damage, Dps, Hp };

// Where what it leaves is placed: x and z are always the shell's.
enum class ShellPlace {
  OwnPosition,  // the shell's height too, even below the floor
  BlastHeight,  // 0.5 above the floor plane
  Floor,        // on the floor plane
};

struct ShellRules {
  const char* name;
  const char* leavesField;  // the template field naming what it leaves
  ShellPayload carries;
  const char* handsTo;  // the field of what it leaves that takes the value; null: none
  ShellPlace place;
  bool keepsRotation;  // else upright, without rotation
  bool handsOnTag;     // what it leaves takes the shell's side tag
  bool removesLeft;    // what it leaves (a blast) goes 1.5 s later
  bool spins;          // has a `mesh` that turns in flight
};

const ShellRules& RulesOf(ShellKind kind);

template <ShellKind K>
class MortarShell final : public engine::Component {
 public:
  static constexpr float kSpinDegreesPerSecond = 1080.0f;
  static constexpr float kBlastHeight = 0.5f;

  static void Describe(engine::ComponentDescriptor<MortarShell>& d);
  static const ShellRules& Rules() { return RulesOf(K); }

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  // The landing, once.
  void Explode();
  void TakeDamage(float) {}

  float speed = 2.0f;
  float lifeTime = 10.0f;
  // The payload; only the one the table names is a field of the kind (the acid and water
  // shells carry a `dps` that they hand to nobody).
  float damage = 0.0f;
  float dps = 0.0f;
  float hp = 1.0f;
  engine::ObjectHandle mesh;  // the visible child that spins
  std::string leaves;         // template of what it leaves, under the table's field name
  bool isDie = false;

 private:
  void Spin(float dt);
  float Payload() const;

  FieldClock countdown_;  // `lifeTime`, counted down
  bool reportedNoMesh_ = false;
};

using MortarBullet = MortarShell<ShellKind::MortarBullet>;
using BackMortarBullet = MortarShell<ShellKind::BackMortarBullet>;
using BulletArmMortarEleMine = MortarShell<ShellKind::BulletArmMortarEleMine>;
using BulletBackMortarAcid = MortarShell<ShellKind::BulletBackMortarAcid>;
using BulletBackMortarMine = MortarShell<ShellKind::BulletBackMortarMine>;
using BulletBackMortarOil = MortarShell<ShellKind::BulletBackMortarOil>;
using BulletBackMortarRoadblock = MortarShell<ShellKind::BulletBackMortarRoadblock>;
using BulletBackMortarWater = MortarShell<ShellKind::BulletBackMortarWater>;

}  // namespace kestrom
