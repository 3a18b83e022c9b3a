#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/DataPlayer.h"

namespace kestrom {

// Why a robot record could not be assembled on a robot.
struct AssemblyError {
  std::string message;
};

// Turns a robot record into parts and cards on the robot's 22 mounts, and takes them off again.
class InitializePlayer : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<InitializePlayer>& d);

  // Assembles the record onto this robot, which must be active. The robot and the record are
  // checked first, so a record that cannot be assembled leaves the robot untouched. A robot
  // without card mounts takes a record without cards on its six part mounts.
  [[nodiscard]] std::optional<AssemblyError> Initialize(const DataPlayer& record);
  // Takes every part and card off this robot and resets its core.
  void RemoveAll();

  // The mounts as the last call found them, in declaration order (also the order of work).
  engine::ObjectHandle right_point, left_point, body_point, leg_point, head_point, back_point;
  engine::ObjectHandle if_1_point, if_2_point, if_3_point, if_4_point, if_5_point, if_6_point,
      if_7_point, if_8_point;
  engine::ObjectHandle then_1_point, then_2_point, then_3_point, then_4_point, then_5_point,
      then_6_point, then_7_point, then_8_point;

 private:
  void LookUpMounts();
  bool HasCardMounts() const;
  std::optional<AssemblyError> CheckMounts(bool partsOnly) const;
  std::optional<AssemblyError> CheckRecord(const DataPlayer& record) const;
  void AttachParts(const DataPlayer& record);
  void AttachRules(const DataPlayer& record);
  void AttachActions(const DataPlayer& record);
};

}  // namespace kestrom
