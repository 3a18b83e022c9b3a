/*
 * Carries out a fired rule's action as a message to the robot root, a message to a switch relay or
 * a direct call on the robot's core. Start finds the receiver that the card's kind needs, using
 * the tag of the slot above the card, and ThenPartOK later commands through the handle filled
 * there. Without a live receiver the command does nothing. Para and ChangePara set the number, rot
 * or groupID, that ThenPartOK reads when it runs.
 */
#include "game/battle/ActionCard.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom {

namespace {

// Both ends are included: SwitchRule passes 1 and 8 to the core, but logs and drops 0 and 9.
constexpr int kFirstRule = 1;
constexpr int kLastRule = 8;

// Gives the path below the robot root. The empty result is for targets without a relay, which
// Start rules out with IsSwitchTarget before it calls this.
std::string_view RelayMount(ActionTarget target) {
  switch (target) {
    case ActionTarget::LeftArm:
      return "/LeftArm";
    case ActionTarget::RightArm:
      return "/RightArm";
    case ActionTarget::Back:
      return "/Back";
    default:
      return {};
  }
}

}  // namespace

ActionCard::ActionCard(const ActionKind& kind) : kind_(kind) {
  hasPara = kind.parameter != ActionParameter::None;
  if (kind.parameter != ActionParameter::None) ParameterField() = kind.defaultParameter;
}

// A kind without a parameter would get groupID here, so each caller checks for
// ActionParameter::None first.
int& ActionCard::ParameterField() {
  return kind_.parameter == ActionParameter::Rot ? rot : groupID;
}

// The card must already hang below its slot when this runs, since the side is read from the
// parent's tag. That tag also serves as the name to find the robot by and as the start of the
// relay path.
void ActionCard::Start() {
  const engine::Object* slot = object().parent();
  if (!slot) return;
  const std::string& side = slot->tag();
  if (side != kPlayer1Tag && side != kPlayer2Tag) return;  // an editor preview commands nothing
  if (IsSwitchTarget(kind_.target)) {
    // The relay sits on the place's mount, the same mount the assembly fills.
    location = side + std::string(RelayMount(kind_.target));
    engine::Object* relay = world().FindPath(location);
    target = relay ? relay->handle() : engine::ObjectHandle{};
    return;
  }
  engine::Object* robot = world().Find(side);
  if (!robot) return;
  if (kind_.target == ActionTarget::Core) {
    if (auto* robotCore = robot->GetComponent<CoreSystem>()) core = {robot->handle(), robotCore};
    return;
  }
  me = robot->handle();
}

void ActionCard::Para(int parameter) {
  // The action mount sends Para to each card it creates, whatever its kind, so kinds without a
  // parameter must accept the message and ignore it.
  if (kind_.parameter == ActionParameter::None || !hasPara) return;
  ParameterField() = parameter;
}

void ActionCard::SendToRoot(std::string_view message, const engine::Value& argument) {
  if (engine::Object* robot = me.get())
    world().Send(*robot, message, argument, engine::Required::Yes);
}

void ActionCard::SendToRelay(std::string_view message) {
  if (engine::Object* relay = target.get())
    world().Send(*relay, message, {}, engine::Required::Yes);
}

void ActionCard::SwitchRule(bool open) {
  CoreSystem* robot = core.get();
  if (!robot) return;
  // Rule numbers come from the robot record, which comes from outside.
  if (groupID < kFirstRule || groupID > kLastRule) {
    engine::LogWarning("{} on \"{}\": rule {} does not exist", kind_.name, object().Path(),
                       groupID);
    return;
  }
  open ? robot->ifSetOn(groupID) : robot->ifSetOff(groupID);
}

void ActionCard::ThenPartOK() {
  switch (kind_.command) {
    case ActionCommand::MoveForward:
      SendToRoot(msg::MoveForward);
      break;
    case ActionCommand::MoveBack:
      SendToRoot(msg::MoveBack);
      break;
    case ActionCommand::Stop:
      SendToRoot(msg::Stop);
      break;
    // The core takes the heading as a float; the engine converts the whole degrees.
    case ActionCommand::TurnRight:
      SendToRoot(msg::DirRotation, rot);
      break;
    case ActionCommand::TurnLeft:
      // Negated as a float: -(-2147483648) has no int.
      SendToRoot(msg::DirRotation, -static_cast<float>(rot));
      break;
    case ActionCommand::ResetTurn:
      // This heading is a field of its own that Para never touches, so a parameter from the record
      // does not change it.
      SendToRoot(msg::DirRotation, resetRot);
      break;
    case ActionCommand::ArmOn:
      // Left and right cards share this command; the relay found in Start already decides which
      // arm answers.
      SendToRelay(msg::ArmOn);
      break;
    case ActionCommand::ArmOff:
      SendToRelay(msg::ArmOff);
      break;
    case ActionCommand::BackOn:
      SendToRelay(msg::BackOn);
      break;
    case ActionCommand::BackOff:
      SendToRelay(msg::BackOff);
      break;
    case ActionCommand::OpenRule:
      SwitchRule(true);
      break;
    case ActionCommand::CloseRule:
      SwitchRule(false);
      break;
    case ActionCommand::TimerStart:
      if (CoreSystem* robot = core.get()) robot->TimerStart();
      break;
    case ActionCommand::TimerStop:
      if (CoreSystem* robot = core.get()) robot->TimerStop();
      break;
    case ActionCommand::TimerReset:
      if (CoreSystem* robot = core.get()) robot->TimerReset();
      break;
  }
}

void ActionCard::ViewButtonPara() {
  card_editing::ShowHasPara(object(), kThenEditorItem, hasPara);
}

void ActionCard::ChangePara() {
  if (kind_.parameter == ActionParameter::None) return;
  int& parameter = ParameterField();
  // The new value is stored before it is sent, so the number sent is the one the card itself will
  // use.
  parameter = SaturatedInt(kind_.step.Next(static_cast<float>(parameter)));
  card_editing::SendParameter(object(), parameter);
}

}  // namespace kestrom
