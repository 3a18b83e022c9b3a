#pragma once

#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

namespace engine::ui {

// Marks a screen root as modal (the loading overlay, a popup): while it is active, input
// reaches only its own subtree. Of several active modals the one activated last is on top.
class UIModal : public Component {
 public:
  static void Describe(ComponentDescriptor<UIModal>&) {}

  // Grows with each activation of any modal, so the top one is the active one with the largest.
  std::uint64_t activationStamp() const { return activationStamp_; }

  void OnActivate() override;

 private:
  std::uint64_t activationStamp_ = 0;
};

}  // namespace engine::ui
