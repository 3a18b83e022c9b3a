#include "game/battle/IfSlotAI.h"

#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/ThenSlotAI.h"
#include "game/common/MessageNames.h"

namespace kestrom {

namespace {

// Cards removed this frame still hang below the slot until the flush; they no longer count.
std::vector<engine::Object*> LiveCards(const engine::Object& slot) {
  std::vector<engine::Object*> cards;
  for (engine::Object* child : slot.children()) {
    if (!child->destroyPending()) cards.push_back(child);
  }
  return cards;
}

}  // namespace

void IfSlotAI::Describe(engine::ComponentDescriptor<IfSlotAI>& d) {
  d.Field("thenSlot", &IfSlotAI::thenSlot)
      .Field("core", &IfSlotAI::core)
      .Field("AIGoup", &IfSlotAI::AIGoup)
      .Field("ifType", &IfSlotAI::ifType)
      .Field("if0OK", &IfSlotAI::if0OK)
      .Field("if1OK", &IfSlotAI::if1OK)
      .Operation("IfOK", &IfSlotAI::IfOK)
      .Operation("IfNoOK", &IfSlotAI::IfNoOK);
}

KESTROM_REGISTER_COMPONENT(IfSlotAI);

CoreSystem* IfSlotAI::Core() const {
  if (engine::Object* root = core.get()) return root->GetComponent<CoreSystem>();
  return object().GetComponentInParent<CoreSystem>();
}

int IfSlotAI::CardCount() const {
  return static_cast<int>(LiveCards(object()).size());
}

void IfSlotAI::Test() {
  const std::vector<engine::Object*> cards = LiveCards(object());
  switch (cards.size()) {
    case 0:
      if (CoreSystem* robot = Core()) robot->ifSetNoPart(AIGoup);
      return;
    case 1:
      world().Send(*cards[0], msg::Test, {}, engine::Required::Yes);
      return;
    case 2: {
      // Condition A that stays silent this think (its capability is missing) counts as false,
      // so a report from an earlier think or battle never decides the rule.
      if0OK = false;
      const engine::ObjectHandle second = cards[1]->handle();
      world().Send(*cards[0], msg::Test, {}, engine::Required::Yes);
      if (engine::Object* b = second.get()) world().Send(*b, msg::Test, {}, engine::Required::Yes);
      return;
    }
    default:
      return;  // more than two conditions is not a rule this program can join
  }
}

void IfSlotAI::Report(int subId, bool passed) {
  CoreSystem* robot = Core();
  const int cards = CardCount();
  if (cards == 1) {
    passed ? Fire(robot) : Fail(robot);
    return;
  }
  if (cards != 2) return;
  if (subId == 0) {
    if0OK = passed;
    return;
  }
  if (subId != 1) return;
  if1OK = passed;
  const bool rulePasses = ifType ? (if0OK || passed) : (if0OK && passed);
  rulePasses ? Fire(robot) : Fail(robot);
}

void IfSlotAI::Fire(CoreSystem* robot) {
  // The actions run before the indicator is lit: an action that closes its own rule leaves
  // the indicator hidden, since a closed rule's indicator is not lit.
  if (engine::Object* slot = thenSlot.get()) {
    if (ThenSlotAI* actions = slot->GetComponent<ThenSlotAI>()) actions->ThenSlotOK();
  }
  if (robot) robot->ifSetPass(AIGoup);
}

void IfSlotAI::Fail(CoreSystem* robot) {
  if (robot) robot->ifSetNoPass(AIGoup);
}

}  // namespace kestrom
