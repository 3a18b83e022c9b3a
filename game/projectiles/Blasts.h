#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}

namespace kestrom {

// The seven blasts: short-lived trigger volumes that hit each collider entering them while
// their window is open, then close and go. They differ only in the table below, so one class
// template serves them all; each kind still registers as its own component under its own name.
enum class BlastKind {
  RocketExplode,
  RocketElectricExplode,
  TurretBulletExplode,
  ExplodeDamageAll,
  BulletLightningExplodeDamageAll,
  BulletEMP,
  BulletAxe,
};

// Whom a blast hits, by the entering collider's tag against the blast's own.
enum class BlastTargets {
  OtherRobotSide,   // own robot tag against the other robot tag
  OtherBulletSide,  // own bullet tag against the other number's robot tag
  BothRobots,       // either robot tag, whatever its own
  Everything,       // every collider
};

// What a hit sends.
enum class BlastHit {
  Damage,           // "TakeDamage"
  Electric,         // "HitElectric"
  DamageThenStop,   // "TakeDamage", then "HitStop"
  DamageBoltWater,  // robots: "TakeDamage" and a bolt; then every collider: "WaterElectric"
};

struct BlastRules {
  const char* name;
  BlastTargets targets;
  BlastHit hit;
  float window;             // seconds the collider stays on; below 0: the `lifeTime` field
  bool removedAfterWindow;  // gone 1 s after the window; otherwise `lifeTime` after start
  bool playsSound;
  bool findsCamera;
  bool shakes;
  bool answersTakeDamage;  // listed as a receiver that ignores it
  float defaultLifeTime;
};

const BlastRules& RulesOf(BlastKind kind);

// The behaviour every kind shares; a kind's table row and its field list are all that differ.
class BlastBehaviour : public engine::Component {
 public:
  static constexpr double kRemovalAfterWindow = 1.0;
  static constexpr double kBoltLife = 0.5;
  static constexpr float kEmpScaleTarget = 15.0f;

  void OnCreate() override;
  void Start() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void CloseCol();
  void PlayRandomSound();
  void Shake();
  // Some kinds are listed as receivers of "TakeDamage": they answer it and do nothing.
  void TakeDamage(float) {}

  const BlastRules& rules() const { return rules_; }
  bool windowOpen() const { return open_; }

  float damage = 0.0f;
  engine::ComponentRef<engine::Collider> col;  // the blast's trigger volume
  engine::ObjectHandle mainCamera;             // "Main Camera", looked up at start
  std::vector<engine::ObjectHandle> sound;
  std::string lightning;  // template of the bolt effect
  float lifeTime = 0.0f;
  float scale = 1.0f;  // the EMP's swelling value; its trigger keeps the template's radius

 protected:
  explicit BlastBehaviour(BlastKind kind);

 private:
  bool Targets(const std::string& otherTag) const;
  void Bolt(engine::Object& to);

  const BlastKind kind_;
  const BlastRules& rules_;
  bool open_ = true;
  bool reportedNoCollider_ = false;
};

template <BlastKind K>
class Blast final : public BlastBehaviour {
 public:
  Blast() : BlastBehaviour(K) {}
  static void Describe(engine::ComponentDescriptor<Blast>& d);
};

using RocketExplode = Blast<BlastKind::RocketExplode>;
using RocketElectricExplode = Blast<BlastKind::RocketElectricExplode>;
using TurretBulletExplode = Blast<BlastKind::TurretBulletExplode>;
using ExplodeDamageAll = Blast<BlastKind::ExplodeDamageAll>;
using BulletLightningExplodeDamageAll = Blast<BlastKind::BulletLightningExplodeDamageAll>;
using BulletEMP = Blast<BlastKind::BulletEMP>;
using BulletAxe = Blast<BlastKind::BulletAxe>;

}  // namespace kestrom
