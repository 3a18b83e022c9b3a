/*
 * Answers the by-name "ThenSlotOK" call by broadcasting ThenPartOK from its own object, and stays
 * silent when that object has no children to act on it.
 */
#include "game/battle/ThenSlotAI.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/MessageNames.h"

namespace kestrom {

void ThenSlotAI::Describe(engine::ComponentDescriptor<ThenSlotAI>& d) {
  d.Operation("ThenSlotOK", &ThenSlotAI::ThenSlotOK);
}

KESTROM_REGISTER_COMPONENT(ThenSlotAI);

void ThenSlotAI::ThenSlotOK() {
  if (object().childCount() == 0) return;
  world().Broadcast(object(), msg::ThenPartOK, {}, engine::Required::Yes);
}

}  // namespace kestrom
