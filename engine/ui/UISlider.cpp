#include "engine/ui/UISlider.h"

namespace engine::ui {

KESTROM_REGISTER_COMPONENT(UISlider);

}  // namespace engine::ui
