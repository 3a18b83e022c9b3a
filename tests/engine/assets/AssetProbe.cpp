#include "AssetProbe.h"

namespace engine::testing {
KESTROM_REGISTER_COMPONENT(AssetProbe);
}  // namespace engine::testing
