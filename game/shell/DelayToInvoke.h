#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/WaitingTask.h"

namespace kestrom {

// Runs an action after a delay. The class holds nothing; its one operation makes the waiting
// task, which the caller runs as a task of one of its own components (Component::Run), so the
// action is dropped with that component and runs at most once.
class DelayToInvoke : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<DelayToInvoke>&) {}

  // First step: wait `delaySeconds` of game time; second step: invoke `action` once.
  static engine::WaitingTask DelayToInvokeDo(std::function<void()> action, float delaySeconds);
};

}  // namespace kestrom
