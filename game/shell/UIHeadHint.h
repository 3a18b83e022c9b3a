#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The hint a rule shows for a second when the robot's head cannot check its condition.
class UIHeadHint : public engine::Component {
 public:
  static constexpr double kShowSeconds = 1.0;

  static void Describe(engine::ComponentDescriptor<UIHeadHint>& d);

  // A hint already showing is left alone, so repeated thinks do not keep it up forever.
  void ViewHint();
  void DisableHint();

  engine::ObjectHandle hint;
  bool hintIsView = false;
};

}  // namespace kestrom
