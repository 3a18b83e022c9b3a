// The half of the battle core that answers the outside: hits, healing, death, knock-back,
// the weapon places' reports, the core timer and the rule switches.
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/TweenRunner.h"
#include "engine/ui/UIButton.h"
#include "game/battle/Arm.h"
#include "game/battle/Back.h"
#include "game/battle/BuffSystem.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/shell/UIRobotInfo.h"

namespace kestrom {

// The result can be null, so Die tests it before it reports the loss.
PlayerManager* CoreSystem::Manager() const {
  return ComponentOn<PlayerManager>(playerManager);
}

// Hits count only in the Normal state. StopAction moves a dying core to NoBattle, so later hits
// cannot make it die twice. With hp 30, a hit of 45 gives -15, which is set to 0 before Die runs.
void CoreSystem::TakeDamage(float _damage) {
  if (coreStatus != CoreStatus::Normal) return;
  hp -= _damage;
  ShowHp();
  if (BuffSystem* buffs = Buffs()) buffs->HitRemoveBuff();
  if (hp <= 0.0f) {
    hp = 0.0f;
    Die();
  }
}

// Healing stops at hpMax: with hp 90 and hpMax 100, adding 30 gives 100.
void CoreSystem::HPAdd(float _hp) {
  hp += _hp;
  if (hp > hpMax) hp = hpMax;
}

// StopAction comes first because it leaves the Normal state, so TakeDamage drops a hit that
// arrives while the rest of this runs. The loss is reported under the robot's own tag, and the
// death effects play even with no manager to report to.
void CoreSystem::Die() {
  StopAction();
  if (BuffSystem* buffs = Buffs()) buffs->RemoveAllBuff();
  PlayerManager* manager = Manager();
  if (manager) {
    manager->GameOver(object().tag());
  } else {
    engine::LogError("CoreSystem on \"{}\": no battle flow to report the loss to", object().Path());
  }
  SpawnEffect(dieChargeEffect, kDieChargeEffectLife);
  // Challenge battles skip this delayed second effect; a core without a manager still gets it.
  if (!manager || manager->gameType != PlayerManager::GameType::Challenge) {
    CallLater(delayed::DieEffect, kDieEffectDelay);
  }
}

void CoreSystem::DieEffect() {
  SpawnEffect(dieEffect, kDieEffectLife);
}

// An empty name means no effect. The effect appears where the robot stands at the time of the
// call, so the delayed DieEffect uses the later position.
void CoreSystem::SpawnEffect(const std::string& templateName, double lifeSeconds) {
  if (templateName.empty()) return;
  auto* resources = world().GetService<engine::Resources>();
  if (!resources) return;
  if (engine::Object* effect =
          resources->Instantiate(templateName, object().position(), object().rotation())) {
    world().Destroy(*effect, lifeSeconds);
  }
}

// The state test differs from TakeDamage: only NoBattle refuses a push, so it is not limited to
// the Normal state.
void CoreSystem::HitBack(float _force) {
  if (coreStatus == CoreStatus::NoBattle) return;
  if (!(mass > 0.0f)) return;  // also refuses a NaN mass
  // The push is negative and shrinks with mass: force 50 on mass 10 gives -5, which then fades to
  // 0.
  hitBackFix = -(_force / mass);
  // A new push replaces the fade in progress: the runner keeps one tween per owner and field.
  engine::TweenRunner::Of(world()).StartField(*this, "hitBackFix", &CoreSystem::hitBackFix, 0.0f,
                                              kHitBackSeconds, engine::Ease::QuadOut);
}

void CoreSystem::HitStop() {
  if (BuffSystem* buffs = Buffs()) buffs->AddBuff(kHitStopBuff);
}

void CoreSystem::HitElectric(float _rate) {
  TakeDamage(mp * _rate);
  mp = mp - mp * _rate;
}

// The state changes before the arms and back are switched off, so the core already counts as out
// of battle when they react.
void CoreSystem::StopAction() {
  coreStatus = CoreStatus::NoBattle;
  if (Arm* left = ComponentOn<Arm>(leftArm)) left->ArmOff();
  if (Arm* right = ComponentOn<Arm>(rightArm)) right->ArmOff();
  if (Back* backRelay = ComponentOn<Back>(back)) backRelay->BackOff();
}

// Only the two arms are reloaded; the back takes no part.
void CoreSystem::CoreReload() {
  if (Arm* left = ComponentOn<Arm>(leftArm)) left->ArmReload();
  if (Arm* right = ComponentOn<Arm>(rightArm)) right->ArmReload();
}

// The core keeps no copy of the count here. Without an info panel the report is dropped, as in the
// three methods below.
void CoreSystem::SetLeftArmAmmo(int _ammo) {
  if (UIRobotInfo* info = RobotInfo()) info->SetLeftAmmo(_ammo);
}

void CoreSystem::SetRightArmAmmo(int _ammo) {
  if (UIRobotInfo* info = RobotInfo()) info->SetRightAmmo(_ammo);
}

void CoreSystem::LeftLackEnHint() {
  if (UIRobotInfo* info = RobotInfo()) info->ViewLeftEnLackHint();
}

void CoreSystem::RightLackEnHint() {
  if (UIRobotInfo* info = RobotInfo()) info->ViewRightEnLackHint();
}

void CoreSystem::TimerReset() {
  timer = 0.0f;
  timerClock_.Reset();
  if (UIRobotInfo* info = RobotInfo()) info->SetCoreTimre(0);
}

// Turns a rule number counted from 1 into an index counted from 0, so rule 3 gives 2. Refused
// numbers give -1, which callers must test before indexing; operation only names the caller in the
// warning.
int CoreSystem::RuleIndex(int rule, const char* operation) const {
  // Rule numbers come from cards and records; one outside the switches is refused, not used.
  if (rule < 1 || rule > kRuleCount || rule > static_cast<int>(AIGroupIsOn.size())) {
    engine::LogWarning("CoreSystem on \"{}\": {} ignored rule {} (rules are 1 to {})",
                       object().Path(), operation, rule, kRuleCount);
    return -1;
  }
  return rule - 1;
}

// Null covers both a list shorter than the rule count and a handle whose object is gone, so a rule
// works without an indicator.
engine::Object* CoreSystem::Indicator(int index) const {
  if (index < 0 || index >= static_cast<int>(ifTip.size())) return nullptr;
  return ifTip[index].get();
}

void CoreSystem::ifSetOn(int _AIGroup) {
  const int index = RuleIndex(_AIGroup, "ifSetOn");
  if (index < 0) return;
  AIGroupIsOn[index] = true;
  if (engine::Object* tip = Indicator(index)) tip->SetActive(true);
}

void CoreSystem::ifSetOff(int _AIGroup) {
  const int index = RuleIndex(_AIGroup, "ifSetOff");
  if (index < 0) return;
  AIGroupIsOn[index] = false;
  if (engine::Object* tip = Indicator(index)) tip->SetActive(false);
}

// A rule that is off keeps its button as it was.
void CoreSystem::ifSetPass(int _AIGroup) {
  const int index = RuleIndex(_AIGroup, "ifSetPass");
  if (index < 0 || !AIGroupIsOn[index]) return;
  engine::Object* tip = Indicator(index);
  if (auto* button = tip ? tip->GetComponent<engine::ui::UIButton>() : nullptr) {
    button->SetState(engine::ui::ButtonState::Normal);
  }
}

void CoreSystem::ifSetNoPass(int _AIGroup) {
  const int index = RuleIndex(_AIGroup, "ifSetNoPass");
  if (index < 0 || !AIGroupIsOn[index]) return;
  engine::Object* tip = Indicator(index);
  if (auto* button = tip ? tip->GetComponent<engine::ui::UIButton>() : nullptr) {
    button->SetState(engine::ui::ButtonState::Disabled);
  }
}

// Hides the indicator but leaves the rule's on flag alone, unlike ifSetOff. IfSlotAI::Test calls
// this for a rule without condition cards.
void CoreSystem::ifSetNoPart(int _AIGroup) {
  const int index = RuleIndex(_AIGroup, "ifSetNoPart");
  if (index < 0) return;
  if (engine::Object* tip = Indicator(index)) tip->SetActive(false);
}

void CoreSystem::IfAllSetOn() {
  for (int rule = 1; rule <= kRuleCount; ++rule) ifSetOn(rule);
}

}  // namespace kestrom
