#include "engine/core/World.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Times are sums of many frame deltas; this keeps a due time of 0.5 s from missing the frame
// whose clock reads 0.49999999.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

Object* ObjectHandle::get() const {
  return world_ ? world_->Get(*this) : nullptr;
}

World::World(std::uint64_t seed) : random_(seed) {}

World::~World() {
  // Teardown runs the destroy hooks of everything still alive, services still present.
  for (Object* o : order_) {
    o->destroyPending_ = true;
    o->destroyAt_ = -1.0;
    dueDestroys_.push({-1.0, ++destroyCalls_, o->handle()});
  }
  FlushDestroyed();
  scheduled_.clear();
  services_.clear();
}

Object& World::CreateObject(std::string name, Object* parent) {
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[slot].object.reset(new Object(*this, slot, ++creationIds_, std::move(name)));
  Object& object = *slots_[slot].object;
  order_.push_back(&object);
  ++structureVersion_;
  if (parent) {
    object.parent_ = parent;
    parent->children_.push_back(&object);
    object.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return object;
}

Object* World::Get(const ObjectHandle& handle) const {
  if (handle.world() != this || handle.slot() >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.slot()];
  return slot.generation == handle.generation() ? slot.object.get() : nullptr;
}

void World::Destroy(Object& object, double seconds) {
  const double due = seconds > 0.0 ? time_.now() + seconds : time_.now();
  if (!object.destroyPending_ || due < object.destroyAt_) {
    object.destroyPending_ = true;
    object.destroyAt_ = due;
    dueDestroys_.push({due, ++destroyCalls_, object.handle()});
  }
}

Object* World::Find(std::string_view name) const {
  for (Object* o : order_) {
    if (o->name_ == name) return o;
  }
  return nullptr;
}

namespace {
Object* FindActiveBelow(Object& from, std::string_view rest) {
  if (rest.empty()) return &from;
  const auto slash = rest.find('/');
  const std::string_view part = rest.substr(0, slash);
  const std::string_view tail =
      slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
  if (part.empty()) return FindActiveBelow(from, tail);
  for (Object* c : from.children()) {
    if (c->activeSelf() && c->name() == part) {
      if (Object* found = FindActiveBelow(*c, tail)) return found;
    }
  }
  return nullptr;
}
}  // namespace

Object* World::FindPath(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view tail =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (Object* o : order_) {
    if (o->parent_ || !o->activeSelf_ || o->name_ != rootName) continue;
    if (Object* found = FindActiveBelow(*o, tail)) return found;
  }
  return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
  for (Object* o : order_) {
    if (o->tag_ == tag && o->activeInHierarchy()) return o;
  }
  return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (Object* o : order_) {
    if (o->tag_ == tag && o->activeInHierarchy()) found.push_back(o);
  }
  return found;
}

std::vector<Object*> World::Roots() const {
  std::vector<Object*> roots;
  for (Object* o : order_) {
    if (!o->parent_) roots.push_back(o);
  }
  return roots;
}

namespace {
using Receiver = MessageReceiver;

void CollectReceivers(const Object& object, std::string_view message, std::vector<Receiver>& out) {
  for (const auto& c : object.components()) {
    if (const OperationInfo* op = c->info().Operation(message)) out.push_back({c.get(), op});
  }
}

void CollectReceiversDeep(const Object& object, std::string_view message,
                          std::vector<Receiver>& out) {
  CollectReceivers(object, message, out);
  for (const Object* child : object.children()) CollectReceiversDeep(*child, message, out);
}

int Deliver(const std::vector<Receiver>& receivers, std::string_view message,
            const Value& argument) {
  int delivered = 0;
  for (const Receiver& r : receivers) {
    bool ok = false;
    try {
      ok = r.operation->invoke(*r.component, argument);
    } catch (const std::exception& e) {
      LogError("{} on \"{}\" failed in \"{}\": {}", r.component->typeName(),
               r.component->object().Path(), message, e.what());
      continue;
    } catch (...) {
      LogError("{} on \"{}\" failed in \"{}\"", r.component->typeName(),
               r.component->object().Path(), message);
      continue;
    }
    if (ok) {
      ++delivered;
    } else {
      LogWarning("message \"{}\" to {} on \"{}\": a {} argument does not fit the operation",
                 message, r.component->typeName(), r.component->object().Path(),
                 ValueTypeName(argument));
    }
  }
  return delivered;
}
}  // namespace

MessageReceivers World::ReceiversOf(Object& target, std::string_view message, bool deep) {
  // The same few messages go to the same objects every frame, while the tree changes far less
  // often: the receivers are looked up once per object and message, not per send.
  // A send reaches the target's own components only, which are only ever appended: their count
  // says when to look again. Shots and puddles come and go every frame, and each moved the
  // structure version, so keyed on it the sends between them looked again every frame.
  const std::uint64_t version = deep ? structureVersion_ : target.components_.size();
  Object::KnownReceivers* known = nullptr;
  for (Object::KnownReceivers& k : target.knownReceivers_) {
    if (k.deep == deep && k.message == message) {
      if (k.version == version) return k.receivers;
      known = &k;
      break;
    }
  }
  if (!known)
    known = &target.knownReceivers_.emplace_back(
        Object::KnownReceivers{std::string(message), deep, 0, nullptr});
  // Filled in place unless a delivery still holds the old set.
  if (!known->receivers || known->receivers.use_count() > 1) {
    known->receivers = std::make_shared<std::vector<Receiver>>();
  }
  std::vector<Receiver>& found = *known->receivers;
  found.clear();
  if (deep) {
    CollectReceiversDeep(target, message, found);
  } else {
    CollectReceivers(target, message, found);
  }
  known->version = version;
  return known->receivers;
}

int World::Send(Object& target, std::string_view message, const Value& argument,
                Required required) {
  const MessageReceivers receivers = ReceiversOf(target, message, false);
  if (receivers->empty() && required == Required::Yes) {
    LogError("message \"{}\" sent to \"{}\" has no receiver", message, target.Path());
  }
  return Deliver(*receivers, message, argument);
}

int World::Broadcast(Object& root, std::string_view message, const Value& argument,
                     Required required) {
  const MessageReceivers receivers = ReceiversOf(root, message, true);
  if (receivers->empty() && required == Required::Yes) {
    LogError("message \"{}\" broadcast into \"{}\" has no receiver", message, root.Path());
  }
  return Deliver(*receivers, message, argument);
}

void World::Guard(Component& component, const char* hook, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    LogError("{} on \"{}\" failed in {}: {}", component.typeName(), component.object().Path(), hook,
             e.what());
  } catch (...) {
    LogError("{} on \"{}\" failed in {}", component.typeName(), component.object().Path(), hook);
  }
}

void World::RunCreation(Object& root) {
  std::vector<Object*> tree;
  CollectSubtree(root, tree);
  std::vector<Component*> fresh;
  for (Object* o : tree) {
    for (const auto& c : o->components_) {
      if (!c->created_) {
        c->created_ = true;
        ++o->unstartedCount_;
        NoteUnstarted(*o);
        fresh.push_back(c.get());
      }
    }
  }
  for (Component* c : fresh) Guard(*c, "OnCreate", [c] { c->OnCreate(); });
  for (Component* c : fresh) {
    if (c->object().activeInHierarchy()) Guard(*c, "OnActivate", [c] { c->OnActivate(); });
  }
}

void World::ActivationChanged(Object& object, bool nowActive) {
  ++activationVersion_;
  // Only the part of the subtree whose own flags are on changes state.
  std::vector<Object*> affected;
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    affected.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
      if ((*it)->activeSelf_) stack.push_back(*it);
    }
  }
  for (Object* o : affected) {
    if (nowActive && o->unstartedCount_ > 0) NoteUnstarted(*o);
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->created_) continue;
      if (nowActive) {
        Guard(*c, "OnActivate", [c] { c->OnActivate(); });
      } else {
        Guard(*c, "OnDeactivate", [c] { c->OnDeactivate(); });
      }
    }
  }
}

void World::Frame(double unscaledDelta) {
  const int steps = time_.BeginFrame(unscaledDelta);
  RunStarts();
  RunFixedSteps(steps);
  RunUpdates(updaters_, &Component::Update, "Update");
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->Tick(*this);
  RunScheduled();
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->AdvanceTweens(*this);
  RunUpdates(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
  FlushDestroyed();
}

void World::NoteUnstarted(Object& object) {
  // A hidden object waits off the list, so the start phase never walks the hidden menus:
  // ActivationChanged lists it when it shows.
  if (object.listedUnstarted_ || !object.activeInHierarchy()) return;
  object.listedUnstarted_ = true;
  // Mostly a new object, which is the newest: the insert is then an append.
  const auto at =
      std::upper_bound(unstarted_.begin(), unstarted_.end(), object.creationId_,
                       [](std::uint64_t id, const Object* o) { return id < o->creationId_; });
  const std::size_t index = static_cast<std::size_t>(at - unstarted_.begin());
  unstarted_.insert(at, &object);
  // An earlier object listed during the start phase waits for the next frame, as it would
  // in a walk over every object; the walk's place moves with the insert.
  if (startsRunning_ && index <= startCursor_) ++startCursor_;
}

void World::NoteStarted(Component& component) {
  const unsigned hooks = component.info_->hooks;
  auto insert = [&](std::vector<Component*>& list) {
    const auto key = [](const Component* c) { return std::pair(c->object_->creationId_, c->id_); };
    auto at =
        std::upper_bound(list.begin(), list.end(), &component,
                         [&](const Component* x, const Component* y) { return key(x) < key(y); });
    list.insert(at, &component);
  };
  if (hooks & kHookFixedUpdate) insert(fixedUpdaters_);
  if (hooks & kHookUpdate) insert(updaters_);
  if (hooks & kHookLateUpdate) insert(lateUpdaters_);
}

void World::RunStarts() {
  // In creation order. A start hook may create objects, which come later and so start in this
  // pass, or add a component to an earlier object, which then waits for the next frame.
  startsRunning_ = true;
  for (startCursor_ = 0; startCursor_ < unstarted_.size(); ++startCursor_) {
    Object* o = unstarted_[startCursor_];
    for (std::size_t k = 0; k < o->components_.size(); ++k) {
      if (!o->activeInHierarchy()) break;
      Component* c = o->components_[k].get();
      if (!c->created_ || c->started_) continue;
      c->started_ = true;
      --o->unstartedCount_;
      NoteStarted(*c);
      Guard(*c, "Start", [c] { c->Start(); });
    }
  }
  startsRunning_ = false;
  std::erase_if(unstarted_, [](Object* o) {
    if (o->unstartedCount_ > 0 && o->activeInHierarchy()) return false;
    o->listedUnstarted_ = false;
    return true;
  });
}

void World::RunUpdates(const std::vector<Component*>& updaters, void (Component::*hook)(),
                       const char* name) {
  // By index: the lists change only in the start phase and at the flush, never during updates.
  for (std::size_t i = 0; i < updaters.size(); ++i) {
    Component* c = updaters[i];
    Object* o = c->object_;
    // Read at each call: a component may hide its own object for the rest of the frame.
    if (!o->activeInHierarchy()) continue;
    try {
      (c->*hook)();
    } catch (const std::exception& e) {
      LogError("{} on \"{}\" failed in {}: {}", c->typeName(), o->Path(), name, e.what());
    } catch (...) {
      LogError("{} on \"{}\" failed in {}", c->typeName(), o->Path(), name);
    }
  }
}

void World::RunFixedSteps(int steps) {
  for (int s = 0; s < steps; ++s) {
    time_.inFixedStep_ = true;
    RunUpdates(fixedUpdaters_, &Component::FixedUpdate, "FixedUpdate");
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->StepBodies(*this);
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->StepContacts(*this);
    time_.inFixedStep_ = false;
  }
}

void World::ScheduleCall(Component& owner, std::string_view operation, double seconds) {
  const OperationInfo* op = owner.info().Operation(operation);
  if (!op) {
    LogError("{} on \"{}\" has no operation \"{}\" to call later", owner.typeName(),
             owner.object().Path(), operation);
    return;
  }
  if (op->takesArgument) {
    // A delayed call carries no argument, so the operation could never run.
    LogError("{} on \"{}\": operation \"{}\" takes an argument and cannot be called later",
             owner.typeName(), owner.object().Path(), operation);
    return;
  }
  const double due = time_.now() + std::max(0.0, seconds);
  scheduled_.emplace(ScheduleKey{due, ++scheduleSeq_},
                     Scheduled{&owner, std::string(operation), {}});
}

void World::ScheduleTask(Component& owner, double seconds, std::function<void()> task) {
  const double due = time_.now() + std::max(0.0, seconds);
  scheduled_.emplace(ScheduleKey{due, ++scheduleSeq_}, Scheduled{&owner, {}, std::move(task)});
}

void World::CancelCalls(const Component& owner, std::string_view operation) {
  std::erase_if(scheduled_, [&](const auto& entry) {
    return entry.second.owner == &owner && !entry.second.task &&
           entry.second.operation == operation;
  });
}

void World::CancelAllCalls(const Component& owner) {
  std::erase_if(scheduled_, [&](const auto& entry) {
    return entry.second.owner == &owner && !entry.second.task;
  });
}

bool World::IsCallPending(const Component& owner, std::string_view operation) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& entry) {
    return entry.second.owner == &owner && !entry.second.task &&
           entry.second.operation == operation;
  });
}

bool World::AnyCallPending(const Component& owner) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& entry) {
    return entry.second.owner == &owner && !entry.second.task;
  });
}

void World::RunScheduled() {
  // Calls scheduled while this phase runs wait for the next frame, so a call that schedules
  // itself with no delay cannot spin forever.
  const std::uint64_t lastSeq = scheduleSeq_;
  const double now = time_.now() + kTimeTolerance;
  for (;;) {
    auto it = scheduled_.begin();
    while (it != scheduled_.end() && it->first.first <= now && it->first.second > lastSeq) ++it;
    if (it == scheduled_.end() || it->first.first > now) break;
    Scheduled entry = std::move(it->second);
    scheduled_.erase(it);
    Component& owner = *entry.owner;
    if (entry.task) {
      Guard(owner, "a waiting task", entry.task);
    } else if (const OperationInfo* op = owner.info().Operation(entry.operation)) {
      Guard(owner, entry.operation.c_str(), [&] { op->invoke(owner, Value{}); });
    }
  }
}

void World::CollectSubtree(Object& object, std::vector<Object*>& out) const {
  out.push_back(&object);
  for (Object* c : object.children_) CollectSubtree(*c, out);
}

void World::DropScheduledFor(const std::vector<Object*>& dying) {
  std::unordered_set<const Object*> gone(dying.begin(), dying.end());
  std::erase_if(scheduled_,
                [&](const auto& entry) { return gone.count(&entry.second.owner->object()); });
}

void World::FlushDestroyed() {
  // Destroy hooks may destroy more objects; those go in the same flush, for a bounded number of
  // rounds: what hooks destroy beyond that waits for the next frame's flush.
  for (int round = 0;; ++round) {
    const double now = time_.now() + kTimeTolerance;
    std::vector<Object*> due;
    while (!dueDestroys_.empty() && dueDestroys_.top().due <= now) {
      Object* o = dueDestroys_.top().object.get();
      dueDestroys_.pop();
      if (o && o->destroyPending_ && o->destroyAt_ <= now) due.push_back(o);
    }
    if (due.empty()) break;
    // Taken in creation order, each with its subtree, as a scan of every object would.
    std::sort(due.begin(), due.end(),
              [](const Object* x, const Object* y) { return x->creationId_ < y->creationId_; });
    due.erase(std::unique(due.begin(), due.end()), due.end());
    std::vector<Object*> dying;
    std::unordered_set<const Object*> seen;
    for (Object* o : due) {
      if (seen.count(o)) continue;
      std::vector<Object*> subtree;
      CollectSubtree(*o, subtree);
      for (Object* d : subtree) {
        if (seen.insert(d).second) dying.push_back(d);
      }
    }
    if (round == kMaxFlushRounds) {
      LogError(
          "destroy flush: destroy hooks still destroy more after {} rounds; {} objects wait "
          "for the next frame",
          kMaxFlushRounds, dying.size());
      for (Object* o : due) dueDestroys_.push({o->destroyAt_, ++destroyCalls_, o->handle()});
      break;
    }
    DestroySubtreeNow(dying);
  }
}

void World::TakeLateChildren(std::vector<Object*>& dying, std::unordered_set<const Object*>& gone,
                             bool refuse) {
  // By index: the children taken here are scanned for their own children in the same loop.
  for (std::size_t i = 0; i < dying.size(); ++i) {
    for (std::size_t k = 0; k < dying[i]->children_.size();) {
      Object* child = dying[i]->children_[k];
      if (gone.count(child)) {
        ++k;
      } else if (refuse) {
        // Only a services' exit callback on the last pass gets here: no hook runs for the child,
        // so it stays, as a root.
        LogError("destroy flush: \"{}\" was put under dying \"{}\"; it stays as a root",
                 child->name(), dying[i]->Path());
        child->SetParent(nullptr);
      } else {
        gone.insert(child);
        dying.push_back(child);
        ++k;
      }
    }
  }
}

void World::DestroySubtreeNow(std::vector<Object*>& dying) {
  std::unordered_set<const Object*> gone(dying.begin(), dying.end());
  // A destroy hook may create an object under a dying one, or move a live object there: such a
  // late child dies with its parent, after its own services' and destroy hooks, in a further
  // pass. Hooks that keep adding children stop being run after a few passes.
  std::size_t begin = 0;
  for (int pass = 0; begin < dying.size(); ++pass) {
    const std::size_t end = dying.size();
    const std::vector<Object*> batch(dying.begin() + static_cast<std::ptrdiff_t>(begin),
                                     dying.begin() + static_cast<std::ptrdiff_t>(end));
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->BeforeDestroy(*this, batch);
    if (pass < kMaxDestroyHookPasses) {
      for (Object* o : batch) {
        for (std::size_t k = 0; k < o->components_.size(); ++k) {
          Component* c = o->components_[k].get();
          if (c->created_) Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
        }
      }
    } else {
      LogError(
          "destroy flush: destroy hooks kept adding objects under dying ones; {} go without "
          "their destroy hooks",
          batch.size());
    }
    begin = end;
    TakeLateChildren(dying, gone, /*refuse=*/pass >= kMaxDestroyHookPasses);
  }
  DropScheduledFor(dying);
  for (Object* o : dying) {
    if (o->parent_ && !gone.count(o->parent_)) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
  }
  ForgetDying(dying);
  ++structureVersion_;
  for (Object* o : dying) {
    const std::uint32_t slot = o->slot_;
    slots_[slot].object.reset();
    ++slots_[slot].generation;
    freeSlots_.push_back(slot);
  }
}

namespace {

// Drops the entries of dying objects from a list kept in creation order. What dies is mostly
// what was made last (shots, effects), so the list is walked only from the first dying object's
// place instead of whole, and never through a hash of the dying.
template <typename T, typename IdOf>
void EraseDying(std::vector<T>& list, const std::vector<std::uint64_t>& dyingIds, IdOf idOf) {
  if (dyingIds.empty()) return;
  auto kept = std::lower_bound(list.begin(), list.end(), dyingIds.front(),
                               [&](const T& entry, std::uint64_t id) { return idOf(entry) < id; });
  auto next = dyingIds.begin();
  for (auto it = kept; it != list.end(); ++it) {
    const std::uint64_t id = idOf(*it);
    while (next != dyingIds.end() && *next < id) ++next;
    if (next != dyingIds.end() && *next == id) continue;
    *kept++ = *it;
  }
  list.erase(kept, list.end());
}

}  // namespace

void World::ForgetDying(const std::vector<Object*>& dying) {
  std::vector<std::uint64_t> ids;
  ids.reserve(dying.size());
  for (const Object* o : dying) ids.push_back(o->creationId_);
  std::sort(ids.begin(), ids.end());
  const auto ofObject = [](const Object* o) { return o->creationId_; };
  const auto ofComponent = [](const Component* c) { return c->object_->creationId_; };
  EraseDying(order_, ids, ofObject);
  EraseDying(fixedUpdaters_, ids, ofComponent);
  EraseDying(updaters_, ids, ofComponent);
  EraseDying(lateUpdaters_, ids, ofComponent);
  EraseDying(unstarted_, ids, ofObject);
}

}  // namespace engine
