#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// Sits on a screen that shows parts on the scene's preview robot: the robot stays hidden while
// no such screen is open, so closing this one hides it (showing a part brings it back).
class PreviewRobotUser : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<PreviewRobotUser>& d);

  void OnDeactivate() override;

  engine::ObjectHandle preview;
};

}  // namespace kestrom
