/*
 * Registers the probe so that test templates can name it.
 */
#include "AssetProbe.h"

#include "engine/core/ComponentDescriptor.h"

namespace engine::testing {
KESTROM_REGISTER_COMPONENT(AssetProbe);
}  // namespace engine::testing
