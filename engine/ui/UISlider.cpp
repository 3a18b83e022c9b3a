#include "engine/ui/UISlider.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::ui {

KESTROM_REGISTER_COMPONENT(UISlider);

}  // namespace engine::ui
