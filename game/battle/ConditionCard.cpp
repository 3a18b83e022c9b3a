/*
 * Evaluates one condition of a robot's rule and reports the outcome to the IfSlotAI on the slot
 * above the card. The ConditionKind decides what is measured, how it is compared, which parameter
 * it uses and which capability the robot needs, so one class serves many cards. Start resolves the
 * robots and other sources from the slot's tag. Test then checks the capability, measures,
 * compares and reports. Para and ChangePara alter the threshold through SetParameter.
 */
#include "game/battle/ConditionCard.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreIfGroup.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/IfSlotAI.h"
#include "game/common/SideTags.h"
#include "game/shell/UICountDownTime.h"

namespace kestrom {

namespace {

constexpr std::string_view kBattleClockPath = "UI Root/UI_Battle/timer/CountDownTime";
constexpr float kBattleSeconds = 60.0f;
constexpr float kArenaHalfSize = 30.0f;

CoreSystem* CoreOf(const engine::ObjectHandle& robot) {
  engine::Object* o = robot.get();
  return o ? o->GetComponent<CoreSystem>() : nullptr;
}

// The walls lie at plus and minus 30 on x and z, and height is ignored. At x 25, z -10 the four
// distances are 5, 55, 40 and 20, so the result is 5.
float WallDistance(const glm::vec3& p) {
  return std::min({std::fabs(kArenaHalfSize - p.x), std::fabs(-kArenaHalfSize - p.x),
                   std::fabs(kArenaHalfSize - p.z), std::fabs(-kArenaHalfSize - p.z)});
}

}  // namespace

ConditionCard::ConditionCard(const ConditionKind& kind) : kind_(kind) {
  hasPara = kind.parameter != ConditionParameter::None;
  // SetParameter picks its field from kind_, which the initializer list has already set.
  SetParameter(kind.defaultParameter);
}

float ConditionCard::Parameter() const {
  switch (kind_.parameter) {
    case ConditionParameter::Value:
      return value;
    case ConditionParameter::Distance:
      return static_cast<float>(distance);
    case ConditionParameter::Time:
      return static_cast<float>(time);
    case ConditionParameter::None:
      break;
  }
  return 0.0f;
}

// Taking a double lets any int arrive exactly. The whole-number fields go through SaturatedInt,
// which cuts 2.9 to 2 and holds 3e9 at the int maximum.
void ConditionCard::SetParameter(double parameter) {
  switch (kind_.parameter) {
    case ConditionParameter::Value:
      value = static_cast<float>(parameter);
      break;
    case ConditionParameter::Distance:
      distance = SaturatedInt(parameter);
      break;
    case ConditionParameter::Time:
      time = SaturatedInt(parameter);
      break;
    case ConditionParameter::None:
      break;
  }
}

void ConditionCard::Start() {
  const engine::Object* slot = object().parent();
  if (!slot) return;
  const std::string& side = slot->tag();
  std::string_view other;
  if (side == kPlayer1Tag) {
    other = kPlayer2Tag;
  } else if (side == kPlayer2Tag) {
    other = kPlayer1Tag;
  } else {
    return;  // an editor preview: no robot to read
  }
  engine::Object* own = world().Find(side);
  me = own ? own->handle() : engine::ObjectHandle{};
  // The opponent is looked up just for measures that may need it; for others `enemy` stays as it
  // was.
  if (IsPercent(kind_.measure) || IsDistance(kind_.measure)) {
    engine::Object* opponent = world().Find(other);
    enemy = opponent ? opponent->handle() : engine::ObjectHandle{};
  }
  if (!own) return;
  // Test does nothing while this handle is empty, so a robot without a CoreIfGroup never gets a
  // verdict from this card.
  if (auto* group = own->GetComponent<CoreIfGroup>()) ifGroup = {own->handle(), group};
  if (kind_.measure == ConditionMeasure::RobotTimer) {
    if (auto* robot = own->GetComponent<CoreSystem>()) core = {own->handle(), robot};
  }
  if (kind_.measure == ConditionMeasure::BattleTime) LookUpClock();
}

void ConditionCard::LookUpClock() {
  engine::Object* clock = world().FindPath(kBattleClockPath);
  Timer = clock ? clock->handle() : engine::ObjectHandle{};
}

// Kinds with ignoresZeroPara treat 0 as "no value given" and keep the current parameter. Other
// kinds accept 0, provided hasPara is set.
void ConditionCard::Para(int parameter) {
  if (kind_.parameter == ConditionParameter::None) return;
  if (kind_.ignoresZeroPara) {
    if (parameter != 0) SetParameter(parameter);
    return;
  }
  if (hasPara) SetParameter(parameter);
}

// Turns the slot's name into a number from 1 to 6, so "if_slot_3" gives 3. Zero means no parent or
// a name outside the list.
int ConditionCard::ReturnGroupNum() {
  const engine::Object* slot = object().parent();
  if (!slot) return 0;
  static constexpr std::array<std::string_view, 6> kHintedSlots = {
      "if_slot_1", "if_slot_2", "if_slot_3", "if_slot_4", "if_slot_5", "if_slot_6"};
  for (std::size_t i = 0; i < kHintedSlots.size(); ++i) {
    if (slot->name() == kHintedSlots[i]) return static_cast<int>(i) + 1;
  }
  return 0;
}

bool ConditionCard::HasCapability(const CoreIfGroup& group) const {
  switch (kind_.capability) {
    case CardCapability::Distance:
      return group.checkDistance;
    case CardCapability::Energy:
      return group.checkEnergy;
    case CardCapability::Time:
      return group.checkTime;
    case CardCapability::CD:
      return group.checkCD;
  }
  return false;
}

// Returns a fraction, not a percentage: 30 hp of 120 gives 0.25. The result is also kept in `en`,
// which stays unchanged when the robot is gone.
std::optional<float> ConditionCard::Ratio(const engine::ObjectHandle& robot, bool energy) {
  const CoreSystem* measured = CoreOf(robot);
  if (!measured) return std::nullopt;
  en = energy ? measured->mp / measured->mpMax : measured->hp / measured->hpMax;
  return en;
}

// Yields no value when the source of the measurement is missing, which Test treats differently
// from a failed condition.
std::optional<float> ConditionCard::Measure() {
  using M = ConditionMeasure;
  switch (kind_.measure) {
    case M::OwnHp:
      return Ratio(me, false);
    case M::OwnMp:
      return Ratio(me, true);
    case M::EnemyHp:
      return Ratio(enemy, false);
    case M::EnemyMp:
      return Ratio(enemy, true);
    case M::EnemyDistance: {
      const engine::Object* own = me.get();
      const engine::Object* opponent = enemy.get();
      if (!own || !opponent) return std::nullopt;
      return glm::length(own->position() - opponent->position());
    }
    case M::WallDistance:
      // The position measured is that of the card object, not one read through `me`.
      return WallDistance(object().position());
    case M::BattleTime: {
      // The clock is hidden between battles, where the lookup at start cannot find it.
      if (!Timer.valid()) LookUpClock();
      engine::Object* clock = Timer.get();
      const auto* countDown = clock ? clock->GetComponent<UICountDownTime>() : nullptr;
      if (!countDown) return std::nullopt;
      // Converts time left into time elapsed: with 45 on the clock the result is 15.
      return kBattleSeconds - countDown->CountDownTime;
    }
    case M::RobotTimer: {
      const CoreSystem* robot = core.get();
      if (!robot) return std::nullopt;
      return robot->timer;
    }
    case M::LeftArmStatus:
    case M::RightArmStatus:
    case M::BackStatus: {
      const CoreSystem* robot = CoreOf(me);
      if (!robot) return std::nullopt;
      const CoreSystem::PartStatus status = kind_.measure == M::LeftArmStatus ? robot->leftArmStatus
                                            : kind_.measure == M::RightArmStatus
                                                ? robot->rightArmStatus
                                                : robot->backStatus;
      // The status travels as a float so that all measures share one return type. Passes converts
      // its enum constant the same way, which makes the exact comparison there reliable.
      return static_cast<float>(static_cast<int>(status));
    }
  }
  return std::nullopt;
}

// Greater and Less are both strict, so a measurement equal to the threshold fails either test. The
// two status tests ignore the parameter.
bool ConditionCard::Passes(float measured) const {
  switch (kind_.test) {
    case ConditionTest::Greater:
      return measured > Threshold();
    case ConditionTest::Less:
      return measured < Threshold();
    case ConditionTest::IsCoolDown:
      return measured == static_cast<float>(static_cast<int>(CoreSystem::PartStatus::CoolDown));
    case ConditionTest::IsNormal:
      return measured == static_cast<float>(static_cast<int>(CoreSystem::PartStatus::Normal));
  }
  return false;
}

float ConditionCard::Threshold() const {
  // Percent parameters are scaled to match Ratio: a value of 50 is compared as 0.5. Other kinds
  // use their parameter directly.
  return IsPercent(kind_.measure) ? value / 100.0f : Parameter();
}

void ConditionCard::Test() {
  const CoreIfGroup* group = ifGroup.get();
  if (!group) return;
  // The capability comes before measuring. A robot that lacks it gets a hint for the slot, and the
  // rule hears neither IfOK nor IfNoOK.
  if (!HasCapability(*group)) {
    ifGroup->ViewCantCheckHint(ReturnGroupNum());
    return;
  }
  const std::optional<float> measured = Measure();
  // An unavailable measurement also leaves the rule without a report, instead of counting as a
  // failed condition.
  if (!measured) return;
  engine::Object* slot = object().parent();
  IfSlotAI* rule = slot ? slot->GetComponent<IfSlotAI>() : nullptr;
  if (!rule) return;
  Passes(*measured) ? rule->IfOK(ifId) : rule->IfNoOK(ifId);
}

void ConditionCard::ViewButtonPara() {
  card_editing::ShowHasPara(object(), kIfEditorItem, hasPara);
}

void ConditionCard::ChangePara() {
  if (kind_.parameter == ConditionParameter::None) return;
  // The card stores the stepped parameter before sending it, so both sides hold the same number.
  // With step 10, above 90 and wrapTo 10, a tap at 80 gives 90 and the next gives 10.
  SetParameter(kind_.step.Next(Parameter()));
  // Percent kinds hold a float; the editor item takes it as a whole number.
  const engine::Value next = kind_.parameter == ConditionParameter::Value
                                 ? engine::Value(value)
                                 : engine::Value(static_cast<int>(Parameter()));
  card_editing::SendParameter(object(), next);
}

}  // namespace kestrom
