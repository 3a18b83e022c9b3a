/*
 * Packs a delay and an action into a WaitingTask; nothing is scheduled here, so the caller has to
 * run the result.
 */
#include "game/shell/DelayToInvoke.h"

#include <utility>

#include "engine/core/ComponentDescriptor.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(DelayToInvoke);

engine::WaitingTask DelayToInvoke::DelayToInvokeDo(std::function<void()> action,
                                                   float delaySeconds) {
  return engine::WaitingTask(delaySeconds, std::move(action));
}

}  // namespace kestrom
