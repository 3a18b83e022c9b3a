#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class CoreSystem;

// A robot's think clock: every `thinkTime` seconds of battle it has the if-slot of each open
// rule test its conditions, in rule order.
class Main_AI : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Main_AI>& d);

  void Start() override;
  void Update() override;

  // True when a think is due; it then records this frame as the time of the think.
  bool isAIthink();

  float thinkTime = 3.0f;
  // Never reset, so a new battle's first think waits out the rest of the last battle's interval.
  float aiThinkLastTime = 0.0f;
  engine::ObjectHandle me;         // the robot root that carries the CoreSystem
  engine::ObjectHandle ifSlotAll;  // the object whose children are the eight if-slots
  std::vector<engine::ObjectHandle> ifSlots;

 private:
  CoreSystem* Core() const;
  void Think(CoreSystem& core);

  double lastThinkAt_ = 0.0;  // `aiThinkLastTime` as the exact game time
};

}  // namespace kestrom
