#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/MessageReceiver.h"

namespace engine {

class World;

// One node of the scene tree. Coordinates: y up, +z forward, +x right.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  ObjectHandle handle() const;
  std::uint64_t creationId() const { return creationId_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  // "Root/child/grandchild", for log lines.
  std::string Path() const;

  // Hierarchy.
  Object* parent() const { return parent_; }
  std::span<Object* const> children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  // The ancestor `levels` up (0 is this object); null when the tree is not that deep.
  Object* Ancestor(int levels);
  // A descendant by relative path ("AI/ifSlot/if_slot_1"), whether active or not.
  Object* FindChild(std::string_view path) const;
  // Moves under `parent` (null: a root), as its last child. Keeps the world pose by default.
  void SetParent(Object* parent, bool keepWorldPose = true);
  bool IsDescendantOf(const Object& ancestor) const;

  // Active flag of this object; it applies to the whole subtree.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  // Local transform.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    InvalidatePose();
  }
  void SetLocalRotation(const glm::quat& r) {
    localRotation_ = glm::normalize(r);
    InvalidatePose();
  }
  void SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    InvalidatePose();
  }
  // Local rotation as Euler angles in degrees (pitch x, yaw y, roll z).
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World transform.
  glm::mat4 localToWorld() const;
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  // Changes each time the world pose is worked out anew (after this object or an ancestor moved,
  // or the object moved in the tree): while it reads the same, the world pose is the same.
  std::uint64_t poseStamp() const;
  void SetPosition(const glm::vec3& worldPosition);
  void SetRotation(const glm::quat& worldRotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  // Components, in attachment order.
  // Null, with an error line, when T is not registered.
  template <typename T>
  T* AddComponent() {
    const ComponentInfo* info = ComponentRegistry::Instance().InfoFor<T>();
    return info ? static_cast<T*>(Attach(*info, true)) : nullptr;
  }
  // By registered name; null (with a log line) when no class has that name.
  Component* AddComponent(std::string_view typeName);
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  // For template and scene builders: attaches without running the creation hook, so the
  // builder can set fields first and then call World::RunCreation on the new tree.
  Component* AddComponentDeferred(const ComponentInfo& info);

  template <typename T>
  T* GetComponent() const {
    // Components are only ever appended, so an answer (found or not) holds until the next one
    // is attached: remembered per type, it spares the dynamic_cast chain on every later ask.
    const std::type_info* key = &typeid(T);
    for (const Lookup& known : lookups_) {
      if (known.type == key) return static_cast<T*>(known.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) {
        found = typed;
        break;
      }
    }
    lookups_.push_back({key, found});
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
  }
  // On this object or the nearest parent that has one.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // On this object or a descendant, depth first.
  template <typename T>
  T* GetComponentInChildren() const {
    if (T* found = GetComponent<T>()) return found;
    for (const Object* c : children_) {
      if (T* found = c->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (const Object* c : children_) c->GetComponentsInChildren(out);
  }
  Component* GetComponentByName(std::string_view typeName) const;

 private:
  friend class World;
  Object(World& world, std::uint32_t slot, std::uint64_t creationId, std::string name);
  Component* Attach(const ComponentInfo& info, bool runCreation);
  void RefreshActiveInHierarchy();
  // The world pose is asked many times per step and changes rarely: it is kept until this
  // object's local transform or any ancestor's changes, or the object moves in the tree.
  struct WorldPose {
    glm::mat4 matrix{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
  };
  const WorldPose& worldPose() const;
  // Marks this pose and every pose below it stale. A stale pose has only stale poses below it,
  // so an already stale object needs no walk.
  void InvalidatePose();

  World* world_;
  std::uint32_t slot_;
  std::uint64_t creationId_;
  std::string name_;
  std::string tag_ = "Untagged";
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Lookup {
    const std::type_info* type;
    void* found;  // the T* itself, null when none
  };
  mutable std::vector<Lookup> lookups_;  // GetComponent's answers since the last attach
  // Who answers a message sent to this object, kept until it gains a component, or broadcast
  // into its subtree, kept until the world's structure version moves: a component added, an
  // object created, moved or destroyed.
  struct KnownReceivers {
    std::string message;
    bool deep;
    std::uint64_t version;  // the component count for a send, the structure version else
    std::shared_ptr<std::vector<MessageReceiver>> receivers;
  };
  std::vector<KnownReceivers> knownReceivers_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  mutable WorldPose worldPose_;
  mutable bool poseStale_ = true;
  mutable std::uint64_t poseStamp_ = 0;
  bool activeSelf_ = true;
  // Kept up to date on every flag or parent change: the frame loop reads it for every call.
  bool activeInHierarchy_ = true;
  int unstartedCount_ = 0;        // created components still waiting for their start
  bool listedUnstarted_ = false;  // in the world's list of objects with starts to run
  bool destroyPending_ = false;
  double destroyAt_ = 0.0;
};

}  // namespace engine
