#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// Widgets that live outside a screen's root (the robots' status panels, which the battle core
// reaches by their own paths under "UI Root") but belong to that screen: shown as it opens and
// hidden as it closes, so they never draw over the other screens.
class UIShownWithScreen : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIShownWithScreen>& d);

  void OnActivate() override;
  void OnDeactivate() override;

  std::vector<engine::ObjectHandle> companions;
};

}  // namespace kestrom
