/*
 * Builds the objects the physics tests share and records what their trigger callbacks report. The
 * factories create an object, place it and attach its components; probes then write each callback
 * to one journal that tests search by text.
 */
#include "PhysicsScene.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {

KESTROM_REGISTER_COMPONENT(ContactProbe);
KESTROM_REGISTER_COMPONENT(Walker);

std::vector<std::string>& ContactJournal() {
  // One journal serves the whole process. Constructing a PhysicsScene clears it, so a second scene
  // in the same test would wipe the first one's lines.
  static std::vector<std::string> journal;
  return journal;
}

void ContactProbe::Record(const char* phase, const Contact& c) {
  std::string line = label + ":" + phase + ":" + c.otherName;
  // Touched through a child named "part", a probe writes "puddle:enter:Player1@part".
  if (&c.own.object() != &object()) line += "@" + c.own.object().name();
  ContactJournal().push_back(line);
  lastOtherTag = c.otherTag;
  // Trigger callbacks must see the fixed step as their delta; once set, the flag stays set.
  if (time().delta() != time().fixedDelta()) sawWrongStepTime = true;
}

void Walker::Update() {
  // Needs a CharacterMover on the same object, which is why Robot() adds both.
  object().GetComponent<CharacterMover>()->SimpleMove(velocity);
}

Object& PhysicsScene::Sphere(const std::string& name, glm::vec3 at, float radius, bool trigger) {
  Object& o = world.CreateObject(name);
  o.SetPosition(at);
  auto* c = o.AddComponent<SphereCollider>();
  c->radius = radius;
  c->isTrigger = trigger;
  return o;
}

Object& PhysicsScene::Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger) {
  Object& o = world.CreateObject(name);
  o.SetPosition(at);
  auto* c = o.AddComponent<BoxCollider>();
  c->size = size;
  c->isTrigger = trigger;
  return o;
}

ContactProbe& PhysicsScene::Probe(Object& o, const std::string& label) {
  auto* p = o.AddComponent<ContactProbe>();
  p->label = label;
  return *p;
}

Walker& PhysicsScene::Robot(const std::string& name, glm::vec3 at) {
  Object& o = world.CreateObject(name);
  o.SetTag(name);
  o.SetPosition(at);
  auto* mover = o.AddComponent<CharacterMover>();
  // At height 2 the capsule spans 0 to 2 above the root, so a robot standing on the floor has y =
  // 0.
  mover->center = glm::vec3(0.0f, 1.0f, 0.0f);
  return *o.AddComponent<Walker>();
}

Object& PhysicsScene::Floor(float width) {
  Object& floor = Box("Floor", {0.0f, -0.5f, 0.0f}, {width, 1.0f, width}, false);
  floor.SetTag("Ground");
  return floor;
}

}  // namespace engine::testing
