#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/battle/CardEditing.h"

namespace kestrom {

// What an action card commands when its rule fires.
enum class ActionCommand {
  MoveForward,
  MoveBack,
  Stop,
  TurnRight,
  TurnLeft,
  ResetTurn,
  ArmOn,
  ArmOff,
  BackOn,
  BackOff,
  OpenRule,
  CloseRule,
  TimerStart,
  TimerStop,
  TimerReset,
};

// Whom the card commands, found when it starts.
enum class ActionTarget {
  RobotRoot,  // the own robot root, by message
  LeftArm,    // the relay of the robot's left-arm place
  RightArm,
  Back,
  Core,  // the own CoreSystem, by direct call
};

enum class ActionParameter {
  None,
  Rot,      // `rot`, int degrees
  GroupId,  // `groupID`, int rule number
};

struct ActionKind {
  std::string_view name;
  ActionCommand command;
  ActionTarget target;
  ActionParameter parameter;
  int defaultParameter;
  ParameterStep step;
};

constexpr bool IsSwitchTarget(ActionTarget t) {
  return t == ActionTarget::LeftArm || t == ActionTarget::RightArm || t == ActionTarget::Back;
}

inline constexpr std::array<ActionKind, 17> kActionKinds = {{
    // clang-format off
    {"ThenPart_MoveForward",    ActionCommand::MoveForward, ActionTarget::RobotRoot, ActionParameter::None,     0, {}},
    {"ThenPart_MoveBack",       ActionCommand::MoveBack,    ActionTarget::RobotRoot, ActionParameter::None,     0, {}},
    {"ThenPart_Stop",           ActionCommand::Stop,        ActionTarget::RobotRoot, ActionParameter::None,     0, {}},
    {"ThenPart_Rotation",       ActionCommand::TurnRight,   ActionTarget::RobotRoot, ActionParameter::Rot,     90, {10, 180, 0}},
    {"ThenPart_RotationLeft",   ActionCommand::TurnLeft,    ActionTarget::RobotRoot, ActionParameter::Rot,     90, {10, 180, 0}},
    {"ThenPart_ResetRotation",  ActionCommand::ResetTurn,   ActionTarget::RobotRoot, ActionParameter::None,     0, {}},
    {"ThenPart_OnLeftArm",      ActionCommand::ArmOn,       ActionTarget::LeftArm,   ActionParameter::None,     0, {}},
    {"ThenPart_OffLeftArm",     ActionCommand::ArmOff,      ActionTarget::LeftArm,   ActionParameter::None,     0, {}},
    {"ThenPart_OnRightArm",     ActionCommand::ArmOn,       ActionTarget::RightArm,  ActionParameter::None,     0, {}},
    {"ThenPart_OffRightArm",    ActionCommand::ArmOff,      ActionTarget::RightArm,  ActionParameter::None,     0, {}},
    {"ThenPart_OnBack",         ActionCommand::BackOn,      ActionTarget::Back,      ActionParameter::None,     0, {}},
    {"ThenPart_OffBack",        ActionCommand::BackOff,     ActionTarget::Back,      ActionParameter::None,     0, {}},
    {"ThenPart_OpenAIGroup",    ActionCommand::OpenRule,    ActionTarget::Core,      ActionParameter::GroupId,  1, {1, 6, 1}},
    {"ThenPart_CloseAIGroup",   ActionCommand::CloseRule,   ActionTarget::Core,      ActionParameter::GroupId,  1, {1, 6, 1}},
    {"ThenPart_CoreTimerStart", ActionCommand::TimerStart,  ActionTarget::Core,      ActionParameter::None,     0, {}},
    {"ThenPart_CoreTimerStop",  ActionCommand::TimerStop,   ActionTarget::Core,      ActionParameter::None,     0, {}},
    {"ThenPart_CoreTimerReset", ActionCommand::TimerReset,  ActionTarget::Core,      ActionParameter::None,     0, {}},
    // clang-format on
}};

// The kind of that name; a name missing from the table fails the build where it is used.
consteval std::size_t ActionKindIndex(std::string_view name) {
  for (std::size_t i = 0; i < kActionKinds.size(); ++i) {
    if (kActionKinds[i].name == name) return i;
  }
  throw "unknown action card kind";
}

}  // namespace kestrom
