#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine::testing {

// Every trigger callback of every probe, as "label:phase:other" (plus "@own" when the
// collider that touched sits on another object than the probe).
std::vector<std::string>& ContactJournal();

class ContactProbe : public Component {
 public:
  static void Describe(ComponentDescriptor<ContactProbe>&) {}
  void OnTriggerEnter(const Contact& c) override { Record("enter", c); }
  void OnTriggerStay(const Contact& c) override { Record("stay", c); }
  void OnTriggerExit(const Contact& c) override { Record("exit", c); }

  std::string label;
  std::string lastOtherTag;
  bool sawWrongStepTime = false;

 private:
  void Record(const char* phase, const Contact& c);
};

// Moves its mover by a fixed velocity every frame, as the battle core does.
class Walker : public Component {
 public:
  static void Describe(ComponentDescriptor<Walker>&) {}
  void Update() override;
  glm::vec3 velocity{0.0f};
};

// A small world with helpers to place colliders.
class PhysicsScene {
 public:
  PhysicsScene() { ContactJournal().clear(); }

  Object& Sphere(const std::string& name, glm::vec3 at, float radius, bool trigger);
  Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger);
  // A probe that records the object's callbacks under `label`.
  ContactProbe& Probe(Object& o, const std::string& label);
  // A robot root: mover capsule (radius 0.5, height 2, centre 1 above the root) and a walker.
  Walker& Robot(const std::string& name, glm::vec3 at);
  // The arena floor: a solid slab whose top is at height 0.
  Object& Floor(float width = 60.0f);
  void Frames(int n, double delta = 0.02) {
    for (int i = 0; i < n; ++i) world.Frame(delta);
  }
  PhysicsWorld& physics() { return PhysicsWorld::Of(world); }

  World world;
};

}  // namespace engine::testing
