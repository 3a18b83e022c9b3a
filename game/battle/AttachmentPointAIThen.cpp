/*
 * Creates action cards below a then-slot and passes each its parameter. Unlike the condition
 * mount, it sends no place number and returns nothing. mChild follows the newest card only.
 */
#include "game/battle/AttachmentPointAIThen.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CardMount.h"
#include "game/common/MessageNames.h"

namespace kestrom {

void AttachmentPointAIThen::Describe(engine::ComponentDescriptor<AttachmentPointAIThen>& d) {
  d.Field("mTemplate", &AttachmentPointAIThen::mTemplate)
      .Field("mChild", &AttachmentPointAIThen::mChild)
      .Operation("Remove", &AttachmentPointAIThen::Remove);
}

KESTROM_REGISTER_COMPONENT(AttachmentPointAIThen);

void AttachmentPointAIThen::Attach(std::string_view cardTemplate, float para) {
  mTemplate = std::string(cardTemplate);
  // The empty name is still recorded in mTemplate, but mChild and the cards already held stay as
  // they are.
  if (cardTemplate.empty()) return;
  engine::Object* card = card_mount::CreateCard(object(), cardTemplate);
  if (!card) return;
  mChild = card->handle();
  // Required, so every card template used here needs a component that takes Para, even if its kind
  // ignores the number.
  world().Send(*card, msg::Para, para, engine::Required::Yes);
}

void AttachmentPointAIThen::Remove() {
  card_mount::RemoveCards(object());
}

}  // namespace kestrom
