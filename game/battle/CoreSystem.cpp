/*
 * Runs one robot's set-up and its per-frame work. Reset takes the robot out of battle and
 * schedules InitPara, which derives speed and maximum HP and puts rules, part status and energy at
 * their starting state. Update then turns the robot to its enemy, moves it, adds energy, counts
 * the core timer and refreshes the readouts. Movement commands and buffs do not move the robot
 * themselves; they change factors that the next Update multiplies together. Widgets and
 * neighbouring components are looked up at each use and skipped when absent.
 */
#include "game/battle/CoreSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/battle/BuffSystem.h"
#include "game/battle/CoreIfGroup.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/common/LocalText.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/shell/UIRobotInfo.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(CoreSystem);

void CoreSystem::Describe(engine::ComponentDescriptor<CoreSystem>& d) {
  d.Field("coreStatus", &CoreSystem::coreStatus)
      .Field("speed", &CoreSystem::speed)
      .Field("mass", &CoreSystem::mass)
      .Field("overload", &CoreSystem::overload)
      .Field("Ek", &CoreSystem::Ek)
      .Field("speedFix", &CoreSystem::speedFix)
      .Field("speedBuffFix", &CoreSystem::speedBuffFix)
      .Field("speedTemp", &CoreSystem::speedTemp)
      .Field("overloadFix", &CoreSystem::overloadFix)
      .Field("timer", &CoreSystem::timer)
      .Field("mpAddFix", &CoreSystem::mpAddFix)
      .Field("isTiming", &CoreSystem::isTiming)
      .Field("overloadHint", &CoreSystem::overloadHint)
      .Field("hp", &CoreSystem::hp)
      .Field("hpMax", &CoreSystem::hpMax)
      .Field("mp", &CoreSystem::mp)
      .Field("mpMax", &CoreSystem::mpMax)
      .Field("mpAdd", &CoreSystem::mpAdd)
      .Field("mpStart", &CoreSystem::mpStart)
      .Field("enemy", &CoreSystem::enemy)
      .Field("dir", &CoreSystem::dir)
      .Field("dirRotation", &CoreSystem::dirRotation)
      .Field("hpSlide", &CoreSystem::hpSlide)
      .Field("mpSlide", &CoreSystem::mpSlide)
      .Field("playerManager", &CoreSystem::playerManager)
      .Field("bodyIntro", &CoreSystem::bodyIntro)
      .Field("legIntro", &CoreSystem::legIntro)
      .Field("leftArmIntro", &CoreSystem::leftArmIntro)
      .Field("rightArmIntro", &CoreSystem::rightArmIntro)
      .Field("headIntro", &CoreSystem::headIntro)
      .Field("backIntro", &CoreSystem::backIntro)
      .Field("controller", &CoreSystem::controller)
      .Field("buffSystem", &CoreSystem::buffSystem)
      .Field("hitBackFix", &CoreSystem::hitBackFix)
      .Field("robotInfo", &CoreSystem::robotInfo)
      .Field("leftArm", &CoreSystem::leftArm)
      .Field("rightArm", &CoreSystem::rightArm)
      .Field("back", &CoreSystem::back)
      .Field("ifTip", &CoreSystem::ifTip)
      .Field("leftArmStatus", &CoreSystem::leftArmStatus)
      .Field("rightArmStatus", &CoreSystem::rightArmStatus)
      .Field("backStatus", &CoreSystem::backStatus)
      .Field("isLookEnemy", &CoreSystem::isLookEnemy)
      .Field("ifGroup", &CoreSystem::ifGroup)
      .Field("massBody", &CoreSystem::massBody)
      .Field("massLeft", &CoreSystem::massLeft)
      .Field("massRight", &CoreSystem::massRight)
      .Field("massBack", &CoreSystem::massBack)
      .Field("numHP", &CoreSystem::numHP)
      .Field("numMP", &CoreSystem::numMP)
      .Field("dieChargeEffect", &CoreSystem::dieChargeEffect)
      .Field("dieEffect", &CoreSystem::dieEffect);

  // The messages of the protocol that the core answers.
  d.Operation(msg::MoveForward, &CoreSystem::MoveForward)
      .Operation(msg::MoveBack, &CoreSystem::MoveBack)
      .Operation(msg::Stop, &CoreSystem::Stop)
      .Operation(msg::DirRotation, &CoreSystem::DirRotation)
      .Operation(msg::TakeDamage, &CoreSystem::TakeDamage)
      .Operation(msg::HitBack, &CoreSystem::HitBack)
      .Operation(msg::HitStop, &CoreSystem::HitStop)
      .Operation(msg::HitElectric, &CoreSystem::HitElectric);
  // Its own delayed calls.
  d.Operation(delayed::InitPara, &CoreSystem::InitPara)
      .Operation(delayed::DieEffect, &CoreSystem::DieEffect)
      .Operation(delayed::SetLookEnemy, &CoreSystem::SetLookEnemy);
}

// The object named by the handle comes first, then the robot's own object. The result is null when
// neither has the component, so callers test it.
BuffSystem* CoreSystem::Buffs() const {
  if (BuffSystem* found = ComponentOn<BuffSystem>(buffSystem)) return found;
  return object().GetComponent<BuffSystem>();
}

CoreIfGroup* CoreSystem::IfGroup() const {
  if (CoreIfGroup* found = ComponentOn<CoreIfGroup>(ifGroup)) return found;
  return object().GetComponent<CoreIfGroup>();
}

engine::CharacterMover* CoreSystem::Controller() const {
  if (auto* found = ComponentOn<engine::CharacterMover>(controller)) return found;
  return object().GetComponent<engine::CharacterMover>();
}

// There is no fallback to the robot's own object here, so an empty handle simply means no panel.
UIRobotInfo* CoreSystem::RobotInfo() const {
  return ComponentOn<UIRobotInfo>(robotInfo);
}

// Each robot looks for the other by the opposite tag. With neither tag, or with no opponent found,
// enemy keeps the value it had.
void CoreSystem::Start() {
  if (object().CompareTag(kPlayer1Tag)) {
    if (engine::Object* other = world().Find(kPlayer2Tag)) enemy = other->handle();
  } else if (object().CompareTag(kPlayer2Tag)) {
    if (engine::Object* other = world().Find(kPlayer1Tag)) enemy = other->handle();
  }
  // Appends one switch for each rule, all on; rule 1 is at index 0 and rule 8 at index 7.
  AIGroupIsOn.insert(AIGroupIsOn.end(), kRuleCount, true);
}

void CoreSystem::Update() {
  const float frameTime = time().delta();
  if (coreStatus != CoreStatus::NoBattle) {
    // Without an enemy the robot neither moves nor refreshes its HP display, but energy and the
    // timer below go on.
    if (engine::Object* enemyObject = enemy.get()) {
      ShowHp();
      FaceAndTravel(*enemyObject);
    }
    RegenerateEnergy(frameTime);
    if (isTiming) {
      // A write to the field (a template, a test) restarts the count from the written value.
      if (timer != static_cast<float>(timerClock_.elapsed())) {
        // The clock is brought to the field's value before this frame is added. If the clock
        // stands at 12 and someone writes 5, counting goes on from 5.
        timerClock_.Reset();
        timerClock_.Advance(timer);
      }
      timerClock_.Advance(frameTime);
      timer = static_cast<float>(timerClock_.elapsed());
      // The panel gets whole seconds, cut and not rounded: 7.9 shows as 7.
      if (UIRobotInfo* info = RobotInfo()) info->SetCoreTimre(static_cast<int>(std::trunc(timer)));
    }
  }
  // Outside the status check, so the distances stay current when there is no battle.
  ShowDistances();
}

void CoreSystem::FaceAndTravel(engine::Object& enemyObject) {
  // Has to come before dir is read, so that this frame's movement uses the new facing. With
  // isLookEnemy off, the robot keeps its last heading.
  if (isLookEnemy) engine::motion::LookAt(object(), enemyObject.position());
  dir = object().forward();
  glm::vec3 velocity(0.0f);
  // Knock-back replaces the commanded movement completely while it is not zero. Its sign decides
  // whether the push goes along the facing or against it.
  if (hitBackFix != 0.0f) {
    velocity = dir * hitBackFix;
  } else {
    // The floor at 0 keeps a negative factor from turning the robot's travel around; direction
    // comes from speedFix alone. Speed 4 with a buff factor of 1.5 and an overload factor of 0.5
    // gives 3, and a speedFix of -1 makes that 3 backwards.
    speedTemp = std::max(speed * speedBuffFix * overloadFix, 0.0f);
    velocity = engine::motion::TurnAboutUp(dir, dirRotation) * speedTemp * speedFix;
  }
  if (engine::CharacterMover* mover = Controller()) mover->SimpleMove(velocity);
}

void CoreSystem::RegenerateEnergy(float frameTime) {
  auto* bar = ComponentOn<engine::ui::UIProgressBar>(mpSlide);
  // Written as negated comparisons so that a NaN mp also stops here. The bar is part of the
  // condition: without one, no energy is added.
  if (!(mp <= mpMax) || !bar || !(mp >= 0.0f)) return;
  mp += mpAdd * mpAddFix * frameTime;
  bar->SetValue(mp / mpMax);
  ShowMpLabel();
}

void CoreSystem::ShowDistances() {
  const CoreIfGroup* group = IfGroup();
  engine::Object* enemyObject = enemy.get();
  UIRobotInfo* info = RobotInfo();
  if (!group || !group->checkDistance || !enemyObject || !info) return;
  const glm::vec3 own = object().position();
  info->DistanceInfo(glm::distance(own, enemyObject->position()));
  // Takes the smallest distance to the four wall lines, ignoring height. At x 20 and z -25 the
  // candidates are 10, 50, 55 and 5, so 5 is shown.
  const float toWall =
      std::min({std::abs(kArenaHalfSize - own.x), std::abs(-kArenaHalfSize - own.x),
                std::abs(kArenaHalfSize - own.z), std::abs(-kArenaHalfSize - own.z)});
  info->DistanceWallInfo(toWall);
}

void CoreSystem::ShowHp() {
  if (auto* bar = ComponentOn<engine::ui::UIProgressBar>(hpSlide)) bar->SetValue(hp / hpMax);
  if (auto* label = ComponentOn<engine::ui::UILabel>(numHP)) {
    // This runs every battle frame, so the label is touched only when its text really changes.
    const std::string& text = hpText_.For(hp);
    if (label->text() != text) label->SetText(text);
  }
}

void CoreSystem::ShowMpLabel() {
  if (auto* label = ComponentOn<engine::ui::UILabel>(numMP)) {
    const std::string& text = mpText_.For(mp);
    if (label->text() != text) label->SetText(text);
  }
}

// First half of the set-up. The NoBattle status keeps Update from moving the robot or adding
// energy, and nothing in this function or InitPara lifts it.
void CoreSystem::Reset() {
  coreStatus = CoreStatus::NoBattle;
  massBack = 0.0f;
  speed = 0.0f;
  speedFix = 0.0f;
  mpAddFix = 1.0f;
  speedBuffFix = 1.0f;
  dirRotation = 0.0f;
  if (CoreIfGroup* group = IfGroup()) group->InitData();
  isLookEnemy = true;
  // HP, Ek and the part masses are read when the delayed call runs, so values written during that
  // second still count.
  CallLater(delayed::InitPara, kInitParaDelay);
  mp = mpStart;
  mass = 0.0f;
  // Field and clock go to zero together; Update takes a difference between them as an outside
  // write.
  timer = 0.0f;
  timerClock_.Reset();
  isTiming = false;
  if (UIRobotInfo* info = RobotInfo()) info->ResetData();
  // The buffs of the last battle go now: one expiring in the second before InitPara would
  // otherwise undo its modifier onto the factors just reset to 1.
  if (BuffSystem* buffs = Buffs()) {
    buffs->RemoveAllBuff();
    buffs->UpdateBuffHint();
  }
}

// Derives speed from kinetic energy, v = sqrt(2 * Ek / mass). An Ek of 200 and a mass of 4 give
// sqrt(100), a speed of 10.
void CoreSystem::RecomputeStatistics() {
  UpdateMass();
  // A robot with no mass (or a broken one) stands still rather than handing the mover an
  // infinite or NaN speed.
  const double squared =
      mass > 0.0f ? 2.0 * static_cast<double>(Ek) / static_cast<double>(mass) : 0.0;
  // A negative or NaN quotient fails the comparison and gives 0, so sqrt never sees it.
  const double derived = squared > 0.0 ? std::sqrt(squared) : 0.0;
  speed = std::isfinite(derived) ? static_cast<float>(derived) : 0.0f;
  // Whatever hp holds now becomes the full mark, so hp must already have its full value.
  hpMax = hp;
}

// Second half of the set-up, run one second after Reset.
void CoreSystem::InitPara() {
  RecomputeStatistics();
  ShowHp();
  ShowMpLabel();
  for (int rule = 1; rule <= kRuleCount; ++rule) ifSetOn(rule);
  mp = mpStart;
  leftArmStatus = PartStatus::Normal;
  rightArmStatus = PartStatus::Normal;
  backStatus = PartStatus::Normal;
  isLookEnemy = true;
  // Relies on the mass that RecomputeStatistics summed at the top.
  CheckIfOverload();
  // Clears again what may have been added since Reset.
  if (BuffSystem* buffs = Buffs()) {
    buffs->RemoveAllBuff();
    buffs->UpdateBuffHint();
  }
}

// Refreshes only mass, speed and maximum HP. Energy, part status, rule switches and the overload
// factor stay as they are.
void CoreSystem::InitParaWeapon() {
  RecomputeStatistics();
}

void CoreSystem::UpdateMass() {
  mass = massBack + massBody + massLeft + massRight;
}

void CoreSystem::CheckIfOverload() {
  // A mass equal to the limit is still allowed, while a NaN mass counts as overloaded. With a
  // limit of 100, a mass of 100 keeps full speed and 101 halves it.
  const bool overloaded = !(mass <= overload);
  overloadFix = overloaded ? 0.5f : 1.0f;
  if (engine::Object* hint = overloadHint.get()) hint->SetActive(overloaded);
}

void CoreSystem::StopLookEnemy(float _time) {
  isLookEnemy = false;
  // A negative, infinite or NaN time becomes a delay of 0, so a bad value can't leave the robot
  // facing away for good.
  CallLater(delayed::SetLookEnemy, std::isfinite(_time) ? std::max(_time, 0.0f) : 0.0);
}

}  // namespace kestrom
