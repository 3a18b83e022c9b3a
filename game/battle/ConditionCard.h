#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/battle/ConditionKinds.h"
#include "game/common/MessageNames.h"

namespace kestrom {

class CoreIfGroup;
class CoreSystem;

// What every condition card does; each card kind is its own registered class that sets its
// row of the kind table (ConditionCards.h).
class ConditionCard : public engine::Component {
 public:
  const ConditionKind& kind() const { return kind_; }

  void Start() override;

  void Para(int parameter);
  void SetIfId(int subId) { ifId = subId; }
  void Test();
  // The rule number of the card's if-slot ("if_slot_1" to "if_slot_6"), 0 for any other place:
  // rules 7 and 8 have no hint to show.
  int ReturnGroupNum();
  void ViewButtonPara();
  void ChangePara();

  // The parameter field of the kind, as a number; 0 for the status kinds.
  float Parameter() const;

  engine::ObjectHandle Timer;  // the battle clock; time kinds only
  engine::ObjectHandle me;
  engine::ObjectHandle enemy;
  int distance = 0;
  float value = 0.0f;
  int time = 0;
  bool hasPara = false;
  float en = 0.0f;  // the ratio measured by the last test
  engine::ComponentRef<CoreIfGroup> ifGroup;
  engine::ComponentRef<CoreSystem> core;  // robot-timer kinds only
  int ifId = 0;

 protected:
  explicit ConditionCard(const ConditionKind& kind);

  // Lists the kind's fields in their declared order and the card operations.
  template <typename T>
  static void DescribeCard(engine::ComponentDescriptor<T>& d, const ConditionKind& kind);

 private:
  void SetParameter(double parameter);
  bool HasCapability(const CoreIfGroup& group) const;
  void LookUpClock();
  // The measured quantity; empty when something it needs was not found.
  std::optional<float> Measure();
  std::optional<float> Ratio(const engine::ObjectHandle& robot, bool energy);
  bool Passes(float measured) const;
  float Threshold() const;

  const ConditionKind& kind_;
};

template <typename T>
void ConditionCard::DescribeCard(engine::ComponentDescriptor<T>& d, const ConditionKind& kind) {
  using Base = ConditionCard;
  if (kind.measure == ConditionMeasure::BattleTime) d.Field("Timer", &Base::Timer);
  d.Field("me", &Base::me);
  if (IsPercent(kind.measure) || IsDistance(kind.measure)) {
    d.Field("enemy", &Base::enemy);
  }
  switch (kind.parameter) {
    case ConditionParameter::Value:
      d.Field("value", &Base::value);
      break;
    case ConditionParameter::Distance:
      d.Field("distance", &Base::distance);
      break;
    case ConditionParameter::Time:
      d.Field("time", &Base::time);
      break;
    case ConditionParameter::None:
      break;
  }
  d.Field("hasPara", &Base::hasPara);
  if (IsPercent(kind.measure)) {
    d.Field(kind.name == "IfPart_HPGreater" ? "hp" : "en", &Base::en);
  }
  d.Field("ifId", &Base::ifId);
  d.Operation(msg::Para, &Base::Para)
      .Operation(msg::SetIfId, &Base::SetIfId)
      .Operation(msg::Test, &Base::Test)
      .Operation("ReturnGroupNum", &Base::ReturnGroupNum)
      .Operation(msg::ViewButtonPara, &Base::ViewButtonPara)
      .Operation(msg::ChangePara, &Base::ChangePara);
}

}  // namespace kestrom
