#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/IntervalClock.h"

namespace kestrom {

class CoreSystem;

// The plank: an arm weapon that swings on a cooldown while firing and hurts the enemy robot
// whenever it touches it, swinging or not. Its object sits one level below the part instance,
// so its mount is two levels up; the mount's name picks the arm and its tag the side.
class Weapon_Plank : public engine::Component {
 public:
  static constexpr double kHitEffectLife = 1.5;

  static void Describe(engine::ComponentDescriptor<Weapon_Plank>& d);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void SetCore(engine::ObjectHandle root);
  void OnFire() { isOnFire = true; }
  void OffFire() { isOnFire = false; }
  void UpdateIntro();
  void Attack();
  void PlayRandomSound();

  CoreSystem* Core() const { return core.get(); }

  engine::ObjectHandle swordAnimator;  // the object carrying the Animator
  bool isOnFire = false;
  float damage = 1.5f;
  std::string intro;
  float mass = 1.0f;
  engine::ObjectHandle effectPosition;
  std::string hitEffect;                    // template name
  engine::ComponentRef<CoreSystem> core;    // from "SetCore"
  std::vector<engine::ObjectHandle> sound;  // objects carrying an AudioSource
  bool isReady = true;
  float attackRate = 1.0f;
  float coolDownTimer = 1.0f;  // what is left of `cooldown_`, for inspection

 private:
  engine::Object* Mount() const;

  engine::IntervalClock cooldown_;
};

}  // namespace kestrom
