/*
 * Keeps a tree of named objects, combines their local position, rotation and scale into world
 * poses, and attaches components to them. A world pose is computed on demand: a change marks the
 * subtree stale, and the next read rebuilds it, parents first. World-space setters convert to
 * local values through the parent. Changes to the parent link or active flag refresh the subtree's
 * effective state before the world is told that it flipped.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/EulerAngles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Object::Object(World& world, std::uint32_t slot, std::uint64_t creationId, std::string name)
    : world_(&world), slot_(slot), creationId_(creationId), name_(std::move(name)) {}

// Empty when the slot does not hold this very object, so a handle is never made with another
// object's generation.
ObjectHandle Object::handle() const {
  return world_->slots_[slot_].object.get() == this
             ? ObjectHandle(world_, slot_, world_->slots_[slot_].generation)
             : ObjectHandle();
}

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* o = parent_; o; o = o->parent_) path = o->name_ + "/" + path;
  return path;
}

// 0 gives the object itself; more levels than there are parents gives null.
Object* Object::Ancestor(int levels) {
  Object* o = this;
  for (int i = 0; i < levels && o; ++i) o = o->parent_;
  return o;
}

// Walks down one name at a time, taking the first child that matches and never going back to try a
// sibling of the same name. An empty path gives this object.
Object* Object::FindChild(std::string_view path) const {
  const Object* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/arm//hand" finds the same child as "arm/hand".
    if (part.empty()) continue;
    const Object* next = nullptr;
    for (const Object* c : current->children_) {
      if (c->name_ == part) {
        next = c;
        break;
      }
    }
    current = next;
  }
  return const_cast<Object*>(current);
}

bool Object::IsDescendantOf(const Object& ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // A cycle would make every walk up the parents, such as Path(), run forever.
  if (parent && (parent == this || parent->IsDescendantOf(*this))) {
    LogError("cannot move \"{}\" under its own descendant \"{}\"", Path(), parent->Path());
    return;
  }
  // These depend on the old parent, so they must be read before the links change.
  const bool wasActive = activeInHierarchy();
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  RefreshActiveInHierarchy();
  InvalidatePose();
  ++world_->structureVersion_;
  if (keepWorldPose) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // World scale is the product of the local scales, so dividing undoes it: world 2 under a
    // parent of 4 needs local 0.5. An axis where the parent has 0 keeps the world value instead of
    // dividing by zero.
    localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    // localScale_ was written directly, so the pose has to be marked stale here.
    InvalidatePose();
  }
  const bool nowActive = activeInHierarchy();
  // Told last, so whatever this runs sees the new links and pose. A move between two active
  // parents reports nothing.
  if (wasActive != nowActive) world_->ActivationChanged(*this, nowActive);
}

void Object::RefreshActiveInHierarchy() {
  // Reads the parent's stored result, so it must be settled before the children are visited.
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (Object* c : children_) c->RefreshActiveInHierarchy();
}

void Object::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  // Under an inactive parent only the object's own flag changes, and the world is not told.
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) world_->ActivationChanged(*this, nowActive);
}

glm::vec3 Object::localEulerAngles() const {
  return QuatToEulerDegrees(localRotation_);
}
void Object::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = EulerDegreesToQuat(degrees);
  InvalidatePose();
}

const Object::WorldPose& Object::worldPose() const {
  if (!poseStale_) return worldPose_;
  // Applied right to left: scale, then rotation, then translation.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::toMat4(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    const WorldPose& above = parent_->worldPose();
    // Rotation and scale are carried beside the matrix, because uneven scale under a rotation can
    // shear it and they could not be read back cleanly.
    worldPose_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
  } else {
    worldPose_ = {local, localRotation_, localScale_};
  }
  poseStale_ = false;
  ++poseStamp_;
  return worldPose_;
}

std::uint64_t Object::poseStamp() const {
  // Brings the pose up to date first; otherwise a pending change would still return the old stamp.
  worldPose();
  return poseStamp_;
}

void Object::InvalidatePose() {
  // worldPose() refreshes the parent before clearing this flag, so below a stale object everything
  // is already stale and the walk can stop.
  if (poseStale_) return;
  poseStale_ = true;
  for (Object* c : children_) c->InvalidatePose();
}

glm::mat4 Object::localToWorld() const {
  return worldPose().matrix;
}

glm::vec3 Object::position() const {
  // Needs only the parent's pose, so the object's own matrix is not rebuilt. With an unrotated
  // parent at x = 1 and scale 2, local x = 3 gives 7.
  return parent_ ? glm::vec3(parent_->worldPose().matrix * glm::vec4(localPosition_, 1.0f))
                 : localPosition_;
}

glm::quat Object::rotation() const {
  return worldPose().rotation;
}

glm::vec3 Object::lossyScale() const {
  return worldPose().scale;
}

void Object::SetPosition(const glm::vec3& worldPosition) {
  SetLocalPosition(
      parent_ ? glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(worldPosition, 1.0f))
              : worldPosition);
}

void Object::SetRotation(const glm::quat& worldRotation) {
  // World rotation is parent times local, so the parent's inverse goes on the left; the order
  // matters for quaternions.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation);
}

glm::vec3 Object::eulerAngles() const {
  return QuatToEulerDegrees(rotation());
}
void Object::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(EulerDegreesToQuat(degrees));
}
glm::vec3 Object::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Object::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Object::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}
glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

Component* Object::AddComponent(std::string_view typeName) {
  const ComponentInfo* info = ComponentRegistry::Instance().Find(typeName);
  if (!info) {
    LogError("no component class named \"{}\" (on \"{}\")", typeName, Path());
    return nullptr;
  }
  return Attach(*info, true);
}

// Runs no hooks and does not count the component as unstarted.
Component* Object::AddComponentDeferred(const ComponentInfo& info) {
  return Attach(info, false);
}

Component* Object::Attach(const ComponentInfo& info, bool runCreation) {
  std::unique_ptr<Component> made = info.create();
  Component* component = made.get();
  component->object_ = this;
  // Only the address is kept, so the info must outlive the component.
  component->info_ = &info;
  component->id_ = world_->NextComponentId();
  // Stored before the hooks run. If they add more components, the vector may move its pointers,
  // but the component stays where it is.
  components_.push_back(std::move(made));
  lookups_.clear();
  ++world_->structureVersion_;
  if (runCreation) {
    component->created_ = true;
    ++unstartedCount_;
    world_->NoteUnstarted(*this);
    World::Guard(*component, "OnCreate", [component] { component->OnCreate(); });
    // Asked after OnCreate, which may itself have switched the object off.
    if (activeInHierarchy()) {
      World::Guard(*component, "OnActivate", [component] { component->OnActivate(); });
    }
  }
  return component;
}

Component* Object::GetComponentByName(std::string_view typeName) const {
  // Exact names only; the component added first wins.
  for (const auto& c : components_) {
    if (c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace engine
