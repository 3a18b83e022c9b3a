#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A job that waits some seconds of game time and then runs its action once. A component runs
// it as its own (Component::Run): it is dropped, unrun, when that component's object is
// destroyed, and copies share one action, so however often a task is handed over, the action
// runs at most once.
class WaitingTask {
 public:
  WaitingTask(double delaySeconds, std::function<void()> action)
      : delaySeconds_(delaySeconds),
        action_(std::make_shared<std::function<void()>>(std::move(action))) {}

  // The action is `action(argument)` with the argument kept as it is now, so a later change to
  // the caller's variable does not reach it.
  template <typename Action, typename Argument>
  static WaitingTask Invoke(double delaySeconds, Action action, Argument argument) {
    return WaitingTask(delaySeconds,
                       [action = std::move(action), argument = std::move(argument)]() mutable {
                         std::invoke(action, argument);
                       });
  }

  double delaySeconds() const { return delaySeconds_; }
  bool finished() const { return !*action_; }

  // The second step: runs the action the first time only.
  void Finish() {
    if (!*action_) return;
    auto action = std::move(*action_);
    *action_ = nullptr;
    action();
  }

 private:
  double delaySeconds_;
  std::shared_ptr<std::function<void()>> action_;
};

}  // namespace engine
