#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/core/World.h"

namespace engine::testing {

// Every hook and operation call of the test components lands here, as "label:event".
std::vector<std::string>& Journal();

// A component that writes each hook it receives to the journal under its label.
class Recorder : public Component {
 public:
  static void Describe(ComponentDescriptor<Recorder>& d);

  void OnCreate() override { Write("create"); }
  void Start() override { Write("start"); }
  void FixedUpdate() override { Write("fixed"); }
  void Update() override;
  void LateUpdate() override { Write("late"); }
  void OnActivate() override { Write("activate"); }
  void OnDeactivate() override { Write("deactivate"); }
  void OnDestroy() override { Write("destroy"); }

  void Ping() { Write("ping"); }
  void TakeFloat(float v) { floats.push_back(v); }
  void TakeInt(int v) { ints.push_back(v); }
  void TakeText(std::string v) { Write("text=" + v); }
  void Tick() { Write("tick@" + std::to_string(world().time().now())); }

  void Write(const std::string& event) { Journal().push_back(label + ":" + event); }

  std::string label = "r";
  bool hideSelfOnUpdate = false;
  int updates = 0;
  float speed = 1.5f;
  int count = 3;
  std::string note;
  ObjectHandle target;
  std::vector<float> floats;
  std::vector<int> ints;
};

// A second class with an operation of the same name, to show component order.
class Echo : public Component {
 public:
  static void Describe(ComponentDescriptor<Echo>& d);
  void Ping() { Journal().push_back(object().name() + ":echo"); }
  // Adds another receiver while a send runs: it must not receive that send.
  void Grow() {
    object().AddComponent<Echo>();
    Journal().push_back(object().name() + ":grow");
  }
};

// A service that writes its frame hooks to the journal.
class RecordingService : public Service {
 public:
  void StepBodies(World&) override { Journal().push_back("service:bodies"); }
  void StepContacts(World&) override { Journal().push_back("service:contacts"); }
  void Tick(World&) override { Journal().push_back("service:tick"); }
  void AdvanceTweens(World&) override { Journal().push_back("service:tweens"); }
  void BeforeDestroy(World&, std::span<Object* const> dying) override {
    for (Object* o : dying) Journal().push_back("service:dying " + o->name());
  }
};

}  // namespace engine::testing
