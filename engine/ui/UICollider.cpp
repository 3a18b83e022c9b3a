/*
 * Registers the UI collider component and describes its switch, size and centre as named fields.
 */
#include "engine/ui/UICollider.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

void UICollider::Describe(ComponentDescriptor<UICollider>& d) {
  d.Field("enabled", &UICollider::enabled_)
      .Field("size", &UICollider::size_)
      .Field("center", &UICollider::center_);
}

KESTROM_REGISTER_COMPONENT(UICollider);

}  // namespace engine::ui
