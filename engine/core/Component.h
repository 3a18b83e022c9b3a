#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/core/WaitingTask.h"

namespace engine {

class Object;
class World;
class GameTime;
struct ComponentInfo;
struct Contact;

// A behaviour attached to an object. Hooks are called by the world's frame loop; the named
// operations a class registers in its `Describe` answer messages and delayed calls.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  World& world() const;
  GameTime& time() const;
  ObjectHandle handle() const;
  const ComponentInfo& info() const { return *info_; }
  const std::string& typeName() const;
  std::uint64_t id() const { return id_; }
  bool started() const { return started_; }

  // Runs once, right after the template or scene field values are set.
  virtual void OnCreate() {}
  // Runs once, before the first update, in the first frame the object is active.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // The object became active (or inactive) in the hierarchy.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Runs at the destroy flush that removes the object.
  virtual void OnDestroy() {}

  // Trigger contacts, called inside fixed steps (see engine/physics).
  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}

  // Delayed calls of this component's own named operation, in game seconds.
  void CallLater(std::string_view operation, double seconds);
  void CancelCall(std::string_view operation);
  void CancelAllCalls();
  bool IsCallPending(std::string_view operation) const;
  bool AnyCallPending() const;
  // A waiting task owned by this component; dropped with it.
  void RunAfter(double seconds, std::function<void()> task);
  void Run(WaitingTask task);
  // `action(argument)` after `seconds` of game time, as a waiting task of this component. Named
  // delayed calls carry no argument; this is the way to pass one.
  template <typename Action, typename Argument>
  void InvokeAfter(double seconds, Action action, Argument argument) {
    Run(WaitingTask::Invoke(seconds, std::move(action), std::move(argument)));
  }

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  const ComponentInfo* info_ = nullptr;
  std::uint64_t id_ = 0;
  bool created_ = false;
  bool started_ = false;
};

}  // namespace engine
