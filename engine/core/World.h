#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/Value.h"

namespace engine {

enum class Required { No, Yes };

// The scene tree and its frame loop. One world per running game (and one per test).
class World {
 public:
  explicit World(std::uint64_t seed = 1);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Objects.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  Object* Get(const ObjectHandle& handle) const;
  // 0 or less: this frame's flush; otherwise the flush of the first frame whose time reaches it.
  // Of repeated calls the earliest wins.
  void Destroy(Object& object, double seconds = 0.0);
  std::size_t objectCount() const { return order_.size(); }
  // Changes whenever an object is created, changes parent, gains a component or is destroyed, so
  // a cached answer about ancestors or components (a collider's body, a message's receivers)
  // knows when to look again.
  std::uint64_t structureVersion() const { return structureVersion_; }
  // Changes whenever some object turns active or inactive in the hierarchy.
  std::uint64_t activationVersion() const { return activationVersion_; }
  // Runs the creation hooks (then activation hooks) of every component in the subtree that was
  // attached without them; builders call it once all field values are set.
  void RunCreation(Object& root);

  // Lookups.
  Object* Find(std::string_view name) const;        // first in creation order, active or not
  Object* FindPath(std::string_view path) const;    // "Root/child/...", active objects only
  Object* FindWithTag(std::string_view tag) const;  // first active object with the tag
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;  // active ones
  std::vector<Object*> Roots() const;
  template <typename T>
  T* FindComponent() const {
    for (Object* o : order_) {
      if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  // Every object in creation order (includes inactive ones and those awaiting the flush).
  std::span<Object* const> objects() const { return order_; }

  // Named messages. Return how many operations ran.
  int Send(Object& target, std::string_view message, const Value& argument = {},
           Required required = Required::No);
  int Broadcast(Object& root, std::string_view message, const Value& argument = {},
                Required required = Required::No);

  // Time, chance and the frame.
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Random& random() { return random_; }
  void Frame(double unscaledDelta);

  // Services, at most one of each type.
  template <typename T, typename... Args>
  T& AddService(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    servicesByType_[typeid(T)] = owned.get();
    services_.push_back(std::move(owned));
    return ref;
  }
  // The same, found under the interface it implements (a window's device as `Device`).
  template <typename Interface, typename T, typename... Args>
  requires std::derived_from<T, Interface> T& AddServiceAs(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    servicesByType_[typeid(Interface)] = static_cast<Interface*>(owned.get());
    services_.push_back(std::move(owned));
    return ref;
  }
  template <typename T>
  T* GetService() const {
    auto it = servicesByType_.find(typeid(T));
    return it == servicesByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Delayed calls and tasks (components use their own wrappers).
  void ScheduleCall(Component& owner, std::string_view operation, double seconds);
  void ScheduleTask(Component& owner, double seconds, std::function<void()> task);
  void CancelCalls(const Component& owner, std::string_view operation);
  void CancelAllCalls(const Component& owner);
  bool IsCallPending(const Component& owner, std::string_view operation) const;
  bool AnyCallPending(const Component& owner) const;

  // Runs `body` and reports an exception as an error line naming the component and hook,
  // so no exception escapes a frame.
  static void Guard(Component& component, const char* hook, const std::function<void()>& body);

 private:
  friend class Object;
  struct Slot {
    std::unique_ptr<Object> object;
    std::uint32_t generation = 1;
  };
  struct Scheduled {
    Component* owner;
    std::string operation;  // empty for a task
    std::function<void()> task;
  };
  using ScheduleKey = std::pair<double, std::uint64_t>;  // due time, scheduling order
  static constexpr int kMaxDestroyHookPasses = 8;
  static constexpr int kMaxFlushRounds = 16;

  void RunStarts();
  void RunFixedSteps(int steps);
  void RunUpdates(const std::vector<Component*>& updaters, void (Component::*hook)(),
                  const char* name);
  // An object whose component was just created waits in `unstarted_` for its start.
  void NoteUnstarted(Object& object);
  void NoteStarted(Component& component);
  // Drops dying objects from the lists kept in creation order: objects, updaters, unstarted.
  void ForgetDying(const std::vector<Object*>& dying);
  void RunScheduled();
  void FlushDestroyed();
  void ActivationChanged(Object& object, bool nowActive);
  void DestroySubtreeNow(std::vector<Object*>& dying);
  void TakeLateChildren(std::vector<Object*>& dying, std::unordered_set<const Object*>& gone,
                        bool refuse);
  void CollectSubtree(Object& object, std::vector<Object*>& out) const;
  std::uint64_t NextComponentId() { return ++componentIds_; }
  void DropScheduledFor(const std::vector<Object*>& dying);
  // The components answering `message` on `target` (and its subtree when `deep`), in delivery
  // order.
  MessageReceivers ReceiversOf(Object& target, std::string_view message, bool deep);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Object*> order_;  // live objects in creation order
  // The frame loop walks only what has work: objects with components waiting for their start,
  // and started components per hook, each in creation order, then component order.
  std::vector<Object*> unstarted_;
  std::size_t startCursor_ = 0;  // the start phase's place in `unstarted_`
  bool startsRunning_ = false;
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  // Objects waiting for their destroy flush, earliest due first; an entry whose object died
  // already (with an ancestor, say) is dropped when it comes up.
  struct DueDestroy {
    double due;
    std::uint64_t order;  // of the Destroy calls, for a stable queue
    ObjectHandle object;
    bool operator>(const DueDestroy& o) const {
      return due != o.due ? due > o.due : order > o.order;
    }
  };
  std::priority_queue<DueDestroy, std::vector<DueDestroy>, std::greater<>> dueDestroys_;
  std::uint64_t destroyCalls_ = 0;
  std::uint64_t creationIds_ = 0;
  std::uint64_t componentIds_ = 0;
  std::uint64_t scheduleSeq_ = 0;
  std::map<ScheduleKey, Scheduled> scheduled_;
  GameTime time_;
  Random random_;
  std::vector<std::unique_ptr<Service>> services_;
  std::map<std::type_index, Service*> servicesByType_;
  std::uint64_t structureVersion_ = 0;
  std::uint64_t activationVersion_ = 0;
};

}  // namespace engine
