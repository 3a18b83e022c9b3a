#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The head capabilities of one robot (which condition groups its cards may test) and the
// cannot-check hints of rules 1 to 6. On the robot root; the head writes it, the reset clears it.
class CoreIfGroup : public engine::Component {
 public:
  static constexpr int kHintCount = 6;

  static void Describe(engine::ComponentDescriptor<CoreIfGroup>& d);

  void InitData();
  // Shows the cannot-check hint of a rule; rules without a hint (7, 8, anything else) show none.
  void ViewCantCheckHint(int rule);

  bool checkDistance = false;
  bool checkEnergy = false;
  bool checkTime = false;
  bool checkCD = false;
  engine::ObjectHandle hint1;  // objects carrying a UIHeadHint; each may be empty
  engine::ObjectHandle hint2;
  engine::ObjectHandle hint3;
  engine::ObjectHandle hint4;
  engine::ObjectHandle hint5;
  engine::ObjectHandle hint6;
};

}  // namespace kestrom
