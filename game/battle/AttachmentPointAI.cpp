/*
 * Creates condition cards below an if-slot and hands each its parameter and its place in the rule.
 * mChild follows the newest card only, while Remove clears the mount through card_mount.
 */
#include "game/battle/AttachmentPointAI.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CardMount.h"
#include "game/common/MessageNames.h"

namespace kestrom {

void AttachmentPointAI::Describe(engine::ComponentDescriptor<AttachmentPointAI>& d) {
  d.Field("mTemplate", &AttachmentPointAI::mTemplate)
      .Field("mChild", &AttachmentPointAI::mChild)
      .Operation("Remove", &AttachmentPointAI::Remove);
}

KESTROM_REGISTER_COMPONENT(AttachmentPointAI);

engine::Object* AttachmentPointAI::Attach(std::string_view cardTemplate, float para, int subId) {
  mTemplate = std::string(cardTemplate);
  if (cardTemplate.empty()) return mChild.get();
  engine::Object* card = card_mount::CreateCard(object(), cardTemplate);
  // On failure mChild still names the card created before, although the caller gets null.
  if (!card) return nullptr;
  mChild = card->handle();
  // Both messages go out before the card is returned, so the caller receives it already set up.
  world().Send(*card, msg::Para, para, engine::Required::Yes);
  world().Send(*card, msg::SetIfId, subId, engine::Required::Yes);
  return card;
}

void AttachmentPointAI::Remove() {
  card_mount::RemoveCards(object());
}

}  // namespace kestrom
