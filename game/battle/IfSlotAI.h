#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class CoreSystem;

// One rule's condition place: tests its condition cards, joins their reports by the rule's
// AND/OR switch, fires the rule's actions and sets the rule's indicator.
class IfSlotAI : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<IfSlotAI>& d);

  void Test();
  void IfOK(int subId) { Report(subId, true); }
  void IfNoOK(int subId) { Report(subId, false); }

  engine::ObjectHandle thenSlot;
  engine::ObjectHandle core;  // the robot root that carries the CoreSystem
  int AIGoup = 1;
  bool ifType = false;  // true joins the two conditions with OR
  bool if0OK = false;
  bool if1OK = false;

 private:
  void Report(int subId, bool passed);
  void Fire(CoreSystem* robot);
  void Fail(CoreSystem* robot);
  CoreSystem* Core() const;
  int CardCount() const;
};

}  // namespace kestrom
