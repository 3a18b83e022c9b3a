#pragma once

#include <span>

namespace engine {

class Object;
class World;

// An engine service owned by a world (physics, tweens, resources, the device, ...). The frame
// loop calls its hooks at fixed points of the frame, in the order services were added.
class Service {
 public:
  virtual ~Service() = default;

  // Inside each fixed step, after the components' fixed updates: gravity bodies.
  virtual void StepBodies(World&) {}
  // Inside each fixed step, after the bodies: trigger contacts.
  virtual void StepContacts(World&) {}
  // Once per frame, right after the components' updates (background work such as scene loads).
  virtual void Tick(World&) {}
  // After delayed calls and tasks, once per frame.
  virtual void AdvanceTweens(World&) {}
  // At the destroy flush, before the objects' destroy hooks run; the objects are still whole.
  virtual void BeforeDestroy(World&, std::span<Object* const> dying) { (void)dying; }
};

}  // namespace engine
