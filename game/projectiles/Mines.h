#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The two mines: a side-tagged body that can be shot, lying on the floor, and a trigger child
// that watches for the enemy robot's root. They differ only in the row below, so one class
// template serves each half; every kind still registers under its own name.
enum class MineKind { Mine, EleMine };

struct MineRules {
  const char* bodyName;
  const char* triggerName;
  // The electric mine places its blast and death effect at its `effectPosition` point.
  bool atEffectPosition;
  // The electric trigger writes "explode" after setting its mine off.
  bool triggerLogs;
};

const MineRules& RulesOf(MineKind kind);

// The body: the fuse, the blast, being shot down. It ends once, whichever comes first.
class MineBodyBehaviour : public engine::Component {
 public:
  void OnCreate() override;
  void Start() override;
  void Update() override;

  void BulletList();
  void Explode();
  void Die();
  void Shake();
  void TakeDamage(float value);

  float lifeTime = 30.0f;
  float damage = 0.0f;
  float hp = 1.0f;
  std::string explode;                // blast template
  engine::ObjectHandle mineCollider;  // the trigger child
  std::string dieFx;                  // effect when shot down
  engine::ObjectHandle mainCamera;    // "Main Camera", looked up at start
  bool isDie = false;
  engine::ObjectHandle effectPosition;  // the electric mine's blast point

 protected:
  explicit MineBodyBehaviour(MineKind kind);

 private:
  // Where blast and death effect appear: the body, or the electric mine's point. Null (logged
  // once) when that point is unset, and the step needing it is skipped.
  engine::Object* EffectPoint();

  const MineRules& rules_;
  FieldClock fuse_;  // `lifeTime`, counted down
  bool reportedNoCollider_ = false;
  bool reportedNoEffectPosition_ = false;
};

template <MineKind K>
class MineBody final : public MineBodyBehaviour {
 public:
  MineBody() : MineBodyBehaviour(K) {}
  static void Describe(engine::ComponentDescriptor<MineBody>& d);
};

// The trigger child: armed `activateTime` after it starts; from then on the enemy robot's root
// standing in it sets the mine off. It carries its side's bullet tag, so other objects' side
// tests pass through it and only the body can be hit.
class MineTriggerBehaviour : public engine::Component {
 public:
  void Start() override;
  void OnTriggerStay(const engine::Contact& contact) override;

  void Activate();
  void Explode();

  float activateTime = 1.0f;
  bool isActivate = false;

 protected:
  explicit MineTriggerBehaviour(MineKind kind);

 private:
  const MineRules& rules_;
};

template <MineKind K>
class MineTrigger final : public MineTriggerBehaviour {
 public:
  MineTrigger() : MineTriggerBehaviour(K) {}
  static void Describe(engine::ComponentDescriptor<MineTrigger>& d);
};

using MineBullet = MineBody<MineKind::Mine>;
using EleMineBullet = MineBody<MineKind::EleMine>;
using MineCollider = MineTrigger<MineKind::Mine>;
using EleMineCollider = MineTrigger<MineKind::EleMine>;

}  // namespace kestrom
