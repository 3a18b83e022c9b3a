// The cost of one frame of the engine core: a battle's worth of objects, and a crowd of objects
// that each update and receive a message every frame.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

class Busy : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Busy>& d) { d.Operation("Poke", &Busy::Poke); }
  void Update() override {
    value += time().delta();
    if (peer.valid()) world().Send(*peer.get(), "Poke", 1.0f);
  }
  void Poke(float amount) { value += amount; }
  float value = 0.0f;
  engine::ObjectHandle peer;
};
KESTROM_REGISTER_COMPONENT(Busy);

// Two robots of about 30 objects each: a root, six mounts with a part, and the card slots.
void BuildRobot(engine::World& world, const char* name) {
  engine::Object& root = world.CreateObject(name);
  root.AddComponent<Busy>();
  for (int mount = 0; mount < 6; ++mount) {
    engine::Object& m = world.CreateObject("mount", &root);
    world.CreateObject("part", &m).AddComponent<Busy>();
  }
  engine::Object& ai = world.CreateObject("AI", &root);
  for (int slot = 0; slot < 16; ++slot) world.CreateObject("slot", &ai);
}

void BM_FrameTwoRobots(benchmark::State& state) {
  engine::World world;
  BuildRobot(world, "Player1");
  BuildRobot(world, "Player2");
  world.Frame(0.02);
  for (auto _ : state) world.Frame(0.02);
  state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_FrameTwoRobots);

void BM_FrameThousandBusyObjects(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Object*> objects;
  for (int i = 0; i < 1000; ++i) {
    objects.push_back(&world.CreateObject("busy"));
    objects.back()->AddComponent<Busy>();
  }
  for (int i = 0; i < 1000; ++i) {
    objects[i]->GetComponent<Busy>()->peer = objects[(i + 1) % 1000]->handle();
  }
  world.Frame(0.02);
  for (auto _ : state) world.Frame(0.02);
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_FrameThousandBusyObjects);

}  // namespace

BENCHMARK_MAIN();
