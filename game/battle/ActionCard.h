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
  const auto hasParaField = static_cast<bool T::*>(&Base::hasPara);
  switch (kind.target) {
    case ActionTarget::RobotRoot:
      d.Field("me", static_cast<engine::ObjectHandle T::*>(&Base::me));
      if (kind.command == ActionCommand::ResetTurn) {
        d.Field("hasPara", hasParaField).Field("rot", static_cast<float T::*>(&Base::resetRot));
      } else if (kind.parameter == ActionParameter::Rot) {
        d.Field("rot", static_cast<int T::*>(&Base::rot)).Field("hasPara", hasParaField);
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
      d.Field(name, static_cast<engine::ObjectHandle T::*>(&Base::target))
          .Field("location", static_cast<std::string T::*>(&Base::location))
          .Field("hasPara", hasParaField);
      break;
    }
    case ActionTarget::Core:
      if (kind.parameter == ActionParameter::GroupId) {
        d.Field("groupID", static_cast<int T::*>(&Base::groupID));
      }
      d.Field("hasPara", hasParaField);
      break;
  }
  d.Operation(msg::Para, static_cast<void (T::*)(int)>(&Base::Para))
      .Operation(msg::ThenPartOK, static_cast<void (T::*)()>(&Base::ThenPartOK))
      .Operation(msg::ViewButtonPara, static_cast<void (T::*)()>(&Base::ViewButtonPara))
      .Operation(msg::ChangePara, static_cast<void (T::*)()>(&Base::ChangePara));
}

}  // namespace kestrom
