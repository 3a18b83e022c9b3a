#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/present/CameraShake.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletManager.h"
#include "support/MessageRecorder.h"

namespace kestrom::testing {

// A small headless arena over the game's own templates: the registry, a camera with its shake,
// and helpers to place targets and spawn projectiles the way weapons do (created, then tag and
// fields set before the first frame).
class ProjectileArena : public ::testing::Test {
 protected:
  ProjectileArena() {
    world.CreateObject(BulletManager::kObjectName).AddComponent<BulletManager>();
    world.CreateObject("Main Camera").AddComponent<engine::CameraShake>();
  }

  BulletManager& registry() const {
    return *world.Find(BulletManager::kObjectName)->GetComponent<BulletManager>();
  }
  engine::CameraShake& cameraShake() const {
    return *world.Find("Main Camera")->GetComponent<engine::CameraShake>();
  }

  // A ball with a recorder: solid for robots and plain colliders, a trigger for bullets.
  MessageRecorder& Target(const std::string& tag, glm::vec3 at, float radius = 0.5f,
                          bool trigger = false) {
    engine::Object& o = world.CreateObject("target_" + tag);
    o.SetTag(tag);
    o.SetPosition(at);
    auto* ball = o.AddComponent<engine::SphereCollider>();
    ball->radius = radius;
    ball->isTrigger = trigger;
    return *o.AddComponent<MessageRecorder>();
  }
  // A robot stand-in: named and tagged after its side, as the turret finds it.
  MessageRecorder& Robot(const std::string& side, glm::vec3 at) {
    MessageRecorder& probe = Target(side, at);
    probe.object().SetName(side);
    return probe;
  }
  // A floor slab tagged "Ground" whose top is at height 0.
  engine::Object& Floor() {
    engine::Object& o = world.CreateObject("Ground");
    o.SetTag("Ground");
    o.SetPosition({0, -0.5f, 0});
    o.AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    return o;
  }
  engine::Object& Wall(glm::vec3 at) {
    engine::Object& o = world.CreateObject("Wall");
    o.SetTag("Wall");
    o.SetPosition(at);
    o.AddComponent<engine::BoxCollider>()->size = {1, 4, 1};
    return o;
  }

  template <typename T>
  T& Spawn(const std::string& name, const std::string& tag, glm::vec3 at,
           glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    engine::Object* o = resources.Instantiate(name, at, rotation);
    EXPECT_NE(o, nullptr) << name;
    o->SetTag(tag);
    T* c = o->GetComponent<T>();
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }

  void Frames(int n) { runner.RunFrames(n); }
  void Seconds(double s) { runner.RunSeconds(s); }

  int CountNamed(const std::string& name) const {
    int n = 0;
    for (engine::Object* o : world.objects()) n += o->name() == name;
    return n;
  }
  engine::Object* Named(const std::string& name) const {
    for (engine::Object* o : world.objects()) {
      if (o->name() == name) return o;
    }
    return nullptr;
  }

  engine::World world{7};
  engine::Resources& resources =
      world.AddService<engine::Resources>(world, std::string(KESTROM_DATA_DIR) + "/templates");
  engine::HeadlessRunner runner{world};
};

}  // namespace kestrom::testing
