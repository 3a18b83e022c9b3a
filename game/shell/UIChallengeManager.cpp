#include "game/shell/UIChallengeManager.h"

#include "engine/core/ComponentDescriptor.h"

namespace kestrom {

void UIChallengeManager::Describe(engine::ComponentDescriptor<UIChallengeManager>&) {}

KESTROM_REGISTER_COMPONENT(UIChallengeManager);

}  // namespace kestrom
