#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/IntervalClock.h"
#include "game/battle/WholeNumberText.h"

namespace engine {
class CharacterMover;
}

namespace kestrom {

class Arm;
class Back;
class BuffSystem;
class CoreIfGroup;
class PlayerManager;
class UIRobotInfo;

// The battle core of one robot: its statistics, movement, facing, damage, death, knock-back,
// weapon place status, core timer and rule switches. Sits on the robot root ("Player1" or
// "Player2") next to the robot's BuffSystem, CoreIfGroup and character mover.
class CoreSystem : public engine::Component {
 public:
  enum class CoreStatus : int { Normal = 0, NoBattle = 1, Invincible = 2 };
  enum class PartStatus : int { Normal = 0, CoolDown = 1, OutOfAmmo = 2 };
  enum class DamageType : int { Cutting = 0, Stab = 1, Fire = 2 };

  static constexpr int kRuleCount = 8;
  // The arena floor spans -30..30 in x and z; the wall readout measures to those lines.
  static constexpr float kArenaHalfSize = 30.0f;
  static constexpr double kInitParaDelay = 1.0;
  static constexpr float kHitBackSeconds = 1.0f;
  static constexpr double kDieEffectDelay = 1.0;
  static constexpr double kDieChargeEffectLife = 1.0;
  static constexpr double kDieEffectLife = 1.5;
  static constexpr int kHitStopBuff = 7;

  static void Describe(engine::ComponentDescriptor<CoreSystem>& d);

  void Start() override;
  void Update() override;

  // Movement commands; each stays in force until the next.
  void MoveForward() { speedFix = 1.0f; }
  void MoveBack() { speedFix = -1.0f; }
  void Stop() { speedFix = 0.0f; }
  void DirRotation(float rot) { dirRotation = rot; }

  // Battle set-up.
  void Reset();
  void InitPara();
  void InitParaWeapon();
  void UpdateMass();
  void CheckIfOverload();
  void SetLookEnemy() { isLookEnemy = true; }
  void StopLookEnemy(float _time);

  // What happens to the robot from outside.
  void TakeDamage(float _damage);
  void HPAdd(float _hp);
  void Die();
  void DieEffect();
  void HitBack(float _force);
  void HitStop();
  void HitElectric(float _rate);
  void StopAction();
  void CoreReload();

  // Reports of the weapon modules.
  void SetLeftArmAmmo(int _ammo);
  void SetRightArmAmmo(int _ammo);
  void LeftLackEnHint();
  void RightLackEnHint();
  void StatusLeftArmSetNormal() { leftArmStatus = PartStatus::Normal; }
  void StatusLeftArmSetCoolDown() { leftArmStatus = PartStatus::CoolDown; }
  void StatusLeftArmSetOutOfAmmo() { leftArmStatus = PartStatus::OutOfAmmo; }
  void StatusRightArmSetNormal() { rightArmStatus = PartStatus::Normal; }
  void StatusRightArmSetCoolDown() { rightArmStatus = PartStatus::CoolDown; }
  void StatusRightArmSetOutOfAmmo() { rightArmStatus = PartStatus::OutOfAmmo; }
  void StatusBackSetNormal() { backStatus = PartStatus::Normal; }
  void StatusBackSetCoolDown() { backStatus = PartStatus::CoolDown; }
  void StatusBackSetOutOfAmmo() { backStatus = PartStatus::OutOfAmmo; }

  // The core timer.
  void TimerReset();
  void TimerStart() { isTiming = true; }
  void TimerStop() { isTiming = false; }

  // Rule switches 1..8 and their indicators.
  void ifSetOn(int _AIGroup);
  void ifSetOff(int _AIGroup);
  void ifSetPass(int _AIGroup);
  void ifSetNoPass(int _AIGroup);
  void ifSetNoPart(int _AIGroup);
  void IfAllSetOn();

  // The collaborators the scene names; each falls back to the robot root's own component where
  // one belongs there, and reads null when absent.
  BuffSystem* Buffs() const;
  CoreIfGroup* IfGroup() const;
  engine::CharacterMover* Controller() const;
  UIRobotInfo* RobotInfo() const;
  PlayerManager* Manager() const;
  engine::Object* Enemy() const { return enemy.get(); }

  // Fields, in the order the robot record lists them.
  CoreStatus coreStatus = CoreStatus::Normal;
  float speed = 1.0f;
  float mass = 0.0f;
  float overload = 0.0f;
  float Ek = 0.0f;
  float speedFix = 0.0f;
  float speedBuffFix = 1.0f;
  float speedTemp = 0.0f;
  float overloadFix = 1.0f;
  float timer = 0.0f;
  float mpAddFix = 1.0f;
  bool isTiming = false;
  engine::ObjectHandle overloadHint;
  float hp = 1.0f;
  float hpMax = 0.0f;
  float mp = 1.0f;
  float mpMax = 100.0f;
  float mpAdd = 0.0f;
  float mpStart = 0.0f;
  engine::ObjectHandle enemy;
  glm::vec3 dir{0.0f};
  float dirRotation = 0.0f;
  engine::ObjectHandle hpSlide;
  engine::ObjectHandle mpSlide;
  engine::ObjectHandle playerManager;
  std::string bodyIntro;
  std::string legIntro;
  std::string leftArmIntro;
  std::string rightArmIntro;
  std::string headIntro;
  std::string backIntro;
  engine::ObjectHandle controller;
  engine::ObjectHandle buffSystem;
  float hitBackFix = 0.0f;
  engine::ObjectHandle robotInfo;
  engine::ObjectHandle leftArm;
  engine::ObjectHandle rightArm;
  engine::ObjectHandle back;
  std::vector<engine::ObjectHandle> ifTip;  // rule n's indicator at n-1; entries may be empty
  // Rule n's switch at n-1. Filled at start, never from data, so it is not a template field.
  std::vector<bool> AIGroupIsOn;
  PartStatus leftArmStatus = PartStatus::Normal;
  PartStatus rightArmStatus = PartStatus::Normal;
  PartStatus backStatus = PartStatus::Normal;
  bool isLookEnemy = true;
  engine::ObjectHandle ifGroup;
  float massBody = 0.0f;
  float massLeft = 0.0f;
  float massRight = 0.0f;
  float massBack = 0.0f;
  engine::ObjectHandle numHP;
  engine::ObjectHandle numMP;
  std::string dieChargeEffect;  // template names
  std::string dieEffect;

 private:
  void FaceAndTravel(engine::Object& enemyObject);
  void RegenerateEnergy(float frameTime);
  void ShowDistances();
  void RecomputeStatistics();
  void ShowHp();
  void ShowMpLabel();
  // The rule's switch index, or -1 (with a log line) for a number outside 1..8.
  int RuleIndex(int rule, const char* operation) const;
  engine::Object* Indicator(int index) const;
  void SpawnEffect(const std::string& templateName, double lifeSeconds);

  engine::IntervalClock timerClock_;  // `timer`, summed without float drift
  WholeNumberText hpText_;
  WholeNumberText mpText_;
};

}  // namespace kestrom
