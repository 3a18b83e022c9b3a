/*
 * Thin forwarding from a component to its object and, through it, to the world's scheduler, which
 * gets the component itself as the owner of every call. All of it follows `object_` or `info_`
 * unchecked, and both start null, so nothing here may be called, even from a constructor, before
 * they are set.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

World& Component::world() const {
  return object_->world();
}
GameTime& Component::time() const {
  return object_->world().time();
}
ObjectHandle Component::handle() const {
  return object_->handle();
}
const std::string& Component::typeName() const {
  return info_->name;
}

void Component::CallLater(std::string_view operation, double seconds) {
  world().ScheduleCall(*this, operation, seconds);
}
void Component::CancelCall(std::string_view operation) {
  world().CancelCalls(*this, operation);
}
void Component::CancelAllCalls() {
  world().CancelAllCalls(*this);
}
bool Component::IsCallPending(std::string_view operation) const {
  return world().IsCallPending(*this, operation);
}
bool Component::AnyCallPending() const {
  return world().AnyCallPending(*this);
}
void Component::RunAfter(double seconds, std::function<void()> task) {
  world().ScheduleTask(*this, seconds, std::move(task));
}
void Component::Run(WaitingTask task) {
  // Read before the call: arguments are evaluated in no fixed order, so the capture could move the
  // task away first.
  const double seconds = task.delaySeconds();
  world().ScheduleTask(*this, seconds, [task = std::move(task)]() mutable { task.Finish(); });
}

}  // namespace engine
