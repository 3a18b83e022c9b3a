// The cost of one contact step: every collider's volume rebuilt from its object's pose, the
// overlapping pairs found and enter/stay/exit worked out. Beside it, the same scene in
// Bullet's collision world (its overlap pass: AABB update, broadphase and narrowphase), so
// our figure has a yardstick. Like with like: Bullet is filtered to the pairs we test (at least
// one trigger; solid-solid pairs are skipped), and both count the pairs that touch at the same
// step, which the table prints side by side.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

enum class Kind { Sphere, Box, Capsule };

// One collider of the scene: where it circles and what it is.
struct Placement {
  Kind kind;
  bool trigger;
  float x, y, z;
  float yaw;
  float phase;
};

// A flat arena at a density of about one collider per 8 square units (the battle's crowd of
// bullets, puddles and blasts); each collider circles its own spot, half of them triggers.
std::vector<Placement> MakeScene(int count) {
  std::vector<Placement> scene;
  const float side = std::sqrt(static_cast<float>(count) * 8.0f);
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  for (int i = 0; i < count; ++i) {
    scene.push_back({static_cast<Kind>(i % 3), i % 2 == 0, (next() - 0.5f) * side, next() * 2.0f,
                     (next() - 0.5f) * side, next() * 360.0f, next() * 6.28f});
  }
  return scene;
}

glm::vec3 PositionAt(const Placement& p, int step) {
  const float t = static_cast<float>(step) * 0.02f * 2.0f + p.phase;
  return {p.x + 0.75f * std::cos(t), p.y, p.z + 0.75f * std::sin(t)};
}

class OurScene {
 public:
  explicit OurScene(const std::vector<Placement>& scene) : scene_(scene) {
    for (const Placement& p : scene) {
      engine::Object& o = world_.CreateObject("c");
      o.SetEulerAngles({0.0f, p.yaw, 0.0f});
      engine::Collider* c = nullptr;
      switch (p.kind) {
        case Kind::Sphere:
          c = o.AddComponent<engine::SphereCollider>();
          break;
        case Kind::Box:
          c = o.AddComponent<engine::BoxCollider>();
          break;
        case Kind::Capsule: {
          auto* capsule = o.AddComponent<engine::CapsuleCollider>();
          capsule->radius = 0.4f;
          capsule->height = 1.6f;
          c = capsule;
          break;
        }
      }
      c->isTrigger = p.trigger;
      objects_.push_back(&o);
    }
    world_.Frame(0.0);  // starts the colliders
  }
  void Step() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      objects_[i]->SetLocalPosition(PositionAt(scene_[i], step_));
    }
    engine::PhysicsWorld::Of(world_).StepContacts(world_);
    ++step_;
  }
  std::size_t pairs() { return engine::PhysicsWorld::Of(world_).touchingPairs(); }

 private:
  engine::World world_;
  std::vector<Placement> scene_;
  std::vector<engine::Object*> objects_;
  int step_ = 0;
};

// Keeps only pairs with a trigger in them, as our contact step does.
struct TriggerPairsOnly : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    const auto* x = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* y = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !x->hasContactResponse() || !y->hasContactResponse();
  }
};

class BulletScene {
 public:
  explicit BulletScene(const std::vector<Placement>& scene)
      : scene_(scene),
        dispatcher_(&configuration_),
        world_(&dispatcher_, &broadphase_, &configuration_),
        sphere_(0.5f),
        box_(btVector3(0.5f, 0.5f, 0.5f)),
        capsule_(0.4f, 0.8f) {
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    // Bullet rounds a box's corners by its collision margin; ours are sharp.
    box_.setMargin(0.0f);
    for (const Placement& p : scene) {
      auto object = std::make_unique<btCollisionObject>();
      btCollisionShape* shape = p.kind == Kind::Sphere ? static_cast<btCollisionShape*>(&sphere_)
                                : p.kind == Kind::Box  ? static_cast<btCollisionShape*>(&box_)
                                                       : static_cast<btCollisionShape*>(&capsule_);
      object->setCollisionShape(shape);
      if (p.trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      Place(*object, p, 0);
      world_.addCollisionObject(object.get());
      objects_.push_back(std::move(object));
    }
  }
  ~BulletScene() {
    for (auto& o : objects_) world_.removeCollisionObject(o.get());
  }
  void Step() {
    for (std::size_t i = 0; i < objects_.size(); ++i) Place(*objects_[i], scene_[i], step_);
    world_.performDiscreteCollisionDetection();
    ++step_;
  }
  // Pairs with a point at or inside touching distance; a manifold also keeps points a little
  // apart (its breaking threshold), which our overlap test does not count.
  std::size_t pairs() {
    std::size_t touching = 0;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
      const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
      for (int k = 0; k < m->getNumContacts(); ++k) {
        if (m->getContactPoint(k).getDistance() <= 0.0f) {
          ++touching;
          break;
        }
      }
    }
    return touching;
  }

 private:
  static void Place(btCollisionObject& o, const Placement& p, int step) {
    const glm::vec3 at = PositionAt(p, step);
    btTransform t;
    t.setIdentity();
    t.setOrigin(btVector3(at.x, at.y, at.z));
    t.setRotation(btQuaternion(btVector3(0, 1, 0), p.yaw * SIMD_PI / 180.0f));
    o.setWorldTransform(t);
  }

  std::vector<Placement> scene_;
  TriggerPairsOnly filter_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_;
  btSphereShape sphere_;
  btBoxShape box_;
  btCapsuleShape capsule_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  int step_ = 0;
};

template <typename Scene>
void RunSteps(benchmark::State& state) {
  Scene scene(MakeScene(static_cast<int>(state.range(0))));
  for (auto _ : state) scene.Step();
  state.counters["steps/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pairs"] = static_cast<double>(scene.pairs());
}

void BM_OurContactStep(benchmark::State& state) {
  RunSteps<OurScene>(state);
}
void BM_BulletOverlapPass(benchmark::State& state) {
  RunSteps<BulletScene>(state);
}
BENCHMARK(BM_OurContactStep)->RangeMultiplier(4)->Range(50, 8000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletOverlapPass)->RangeMultiplier(4)->Range(50, 8000)->Unit(benchmark::kMicrosecond);

struct Measured {
  double microsecondsPerStep;
  std::size_t pairs;  // touching after the last step
};

template <typename Scene>
Measured MeasureSteps(int count, int steps) {
  Scene scene(MakeScene(count));
  for (int i = 0; i < 20; ++i) scene.Step();  // warm caches and Bullet's pair cache
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < steps; ++i) scene.Step();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return {spent.count() / steps, static_cast<std::size_t>(scene.pairs())};
}

// The side-by-side table: both scenes stepped the same number of times, so the pair counts
// are read at the same step; the last column shows how each grows with the scene.
void PrintRatios() {
  std::printf("\n%10s %8s %14s %14s %8s %12s %12s %18s\n", "colliders", "steps", "ours us/step",
              "bullet us/step", "ratio", "ours pairs", "bullet pairs", "ns/collider o / b");
  for (int count : {50, 200, 500, 2000, 8000}) {
    const int steps = count >= 8000 ? 40 : count >= 2000 ? 150 : 600;
    const Measured ours = MeasureSteps<OurScene>(count, steps);
    const Measured bullet = MeasureSteps<BulletScene>(count, steps);
    std::printf("%10d %8d %14.1f %14.1f %8.2f %12zu %12zu %8.0f / %7.0f%s\n", count, steps,
                ours.microsecondsPerStep, bullet.microsecondsPerStep,
                ours.microsecondsPerStep / bullet.microsecondsPerStep, ours.pairs, bullet.pairs,
                1000.0 * ours.microsecondsPerStep / count,
                1000.0 * bullet.microsecondsPerStep / count,
                ours.pairs == bullet.pairs ? "" : "  (pair counts differ)");
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintRatios();
}
