/*
 * Stamps modals on activation from one counter shared by every instance; the first stamp is 1,
 * above the default 0.
 */
#include "engine/ui/UIModal.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {
namespace {
std::uint64_t NextActivationStamp() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

void UIModal::OnActivate() {
  activationStamp_ = NextActivationStamp();
}

KESTROM_REGISTER_COMPONENT(UIModal);

}  // namespace engine::ui
