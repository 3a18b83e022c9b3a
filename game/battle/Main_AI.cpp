#include "game/battle/Main_AI.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/IntervalClock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/IfSlotAI.h"

namespace kestrom {

void Main_AI::Describe(engine::ComponentDescriptor<Main_AI>& d) {
  d.Field("thinkTime", &Main_AI::thinkTime)
      .Field("aiThinkLastTime", &Main_AI::aiThinkLastTime)
      .Field("me", &Main_AI::me)
      .Field("ifSlotAll", &Main_AI::ifSlotAll)
      .Operation("isAIthink", &Main_AI::isAIthink);
}

KESTROM_REGISTER_COMPONENT(Main_AI);

void Main_AI::Start() {
  ifSlots.clear();
  if (engine::Object* all = ifSlotAll.get()) {
    for (engine::Object* slot : all->children()) ifSlots.push_back(slot->handle());
  }
}

CoreSystem* Main_AI::Core() const {
  if (engine::Object* root = me.get()) return root->GetComponent<CoreSystem>();
  return object().GetComponentInParent<CoreSystem>();
}

void Main_AI::Update() {
  CoreSystem* core = Core();
  if (!core || core->coreStatus == CoreSystem::CoreStatus::NoBattle) return;
  if (!isAIthink()) return;
  Think(*core);
}

bool Main_AI::isAIthink() {
  const double now = time().now();
  // The float field cannot hold game time exactly, so the think is measured from the exact time
  // kept beside it, unless something has written the field since.
  const double last = static_cast<float>(lastThinkAt_) == aiThinkLastTime
                          ? lastThinkAt_
                          : static_cast<double>(aiThinkLastTime);
  if (!engine::IntervalClock::Covers(now - last, thinkTime)) return false;
  lastThinkAt_ = now;
  aiThinkLastTime = static_cast<float>(now);
  return true;
}

void Main_AI::Think(CoreSystem& core) {
  // The switch is read just before each rule, so a rule's actions can open or close the
  // rules after it within this same think.
  for (std::size_t i = 0; i < ifSlots.size(); ++i) {
    if (i >= core.AIGroupIsOn.size() || !core.AIGroupIsOn[i]) continue;
    engine::Object* slot = ifSlots[i].get();
    if (IfSlotAI* rule = slot ? slot->GetComponent<IfSlotAI>() : nullptr) rule->Test();
  }
}

}  // namespace kestrom
