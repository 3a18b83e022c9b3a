#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/battle/ActionKinds.h"
#include "game/common/MessageNames.h"

namespace kestrom {

class CoreSystem;

// What every action card does; each card kind is its own registered class that sets its row
// of the kind table (ActionCards.h).
class ActionCard : public engine::Component {
 public:
  const ActionKind& kind() const { return kind_; }

  void Start() override;

  void Para(int parameter);
  void ThenPartOK();
  void ViewButtonPara();
  void ChangePara();

  engine::ObjectHandle me;                // the own robot root (movement and turning kinds)
  engine::ObjectHandle target;            // the arm or back relay (switch kinds)
  std::string location;                   // the path the relay was looked up at
  engine::ComponentRef<CoreSystem> core;  // rule and timer kinds
  int rot = 0;
  float resetRot = 0.0f;  // the heading `ThenPart_ResetRotation` returns to
  int groupID = 0;
  bool hasPara = false;

 protected:
  explicit ActionCard(const ActionKind& kind);

  template <typename T>
  static void DescribeCard(engine::ComponentDescriptor<T>& d, const ActionKind& kind);

 private:
  int& ParameterField();
  void SendToRoot(std::string_view message, const engine::Value& argument = {});
  void SendToRelay(std::string_view message);
  void SwitchRule(bool open);

  const ActionKind& kind_;
};

template <typename T>
void ActionCard::DescribeCard(engine::ComponentDescriptor<T>& d, const ActionKind& kind) {
  using Base = ActionCard;
  const auto hasParaField = &Base::hasPara;
  switch (kind.target) {
    case ActionTarget::RobotRoot:
      d.Field("me", &Base::me);
      if (kind.command == ActionCommand::ResetTurn) {
        d.Field("hasPara", hasParaField).Field("rot", &Base::resetRot);
      } else if (kind.parameter == ActionParameter::Rot) {
        d.Field("rot", &Base::rot).Field("hasPara", hasParaField);
      } else {
        d.Field("hasPara", hasParaField);
      }
      break;
    case ActionTarget::LeftArm:
    case ActionTarget::RightArm:
    case ActionTarget::Back: {
      const char* name = kind.target == ActionTarget::LeftArm    ? "leftArm"
                         : kind.target == ActionTarget::RightArm ? "rightArm"
                                                                 : "back";
      d.Field(name, &Base::target)
          .Field("location", &Base::location)
          .Field("hasPara", hasParaField);
      break;
    }
    case ActionTarget::Core:
      if (kind.parameter == ActionParameter::GroupId) {
        d.Field("groupID", &Base::groupID);
      }
      d.Field("hasPara", hasParaField);
      break;
  }
  d.Operation(msg::Para, &Base::Para)
      .Operation(msg::ThenPartOK, &Base::ThenPartOK)
      .Operation(msg::ViewButtonPara, &Base::ViewButtonPara)
      .Operation(msg::ChangePara, &Base::ChangePara);
}

}  // namespace kestrom
