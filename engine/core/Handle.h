#pragma once

#include <cstdint>

namespace engine {

class Object;
class World;

// A weak reference to an object. It reads as gone only after the destroy flush that removed
// the object; a slot reused later has a new generation, so a stale handle never dangles.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(World* world, std::uint32_t slot, std::uint32_t generation)
      : world_(world), slot_(slot), generation_(generation) {}

  Object* get() const;
  bool valid() const { return get() != nullptr; }
  explicit operator bool() const { return valid(); }
  Object* operator->() const { return get(); }

  World* world() const { return world_; }
  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }

  friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
    return a.world_ == b.world_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 private:
  World* world_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// A weak reference to a component: components live exactly as long as their object.
template <typename T>
class ComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(ObjectHandle object, T* component) : object_(object), component_(component) {}

  T* get() const { return object_.valid() ? component_ : nullptr; }
  bool valid() const { return get() != nullptr; }
  explicit operator bool() const { return valid(); }
  T* operator->() const { return get(); }
  ObjectHandle object() const { return object_; }

 private:
  ObjectHandle object_;
  T* component_ = nullptr;
};

}  // namespace engine
