#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The condition mount of an if-slot: adds condition cards below the slot.
class AttachmentPointAI : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AttachmentPointAI>& d);

  // Adds a card (the cards held before stay) and tells it its parameter and its place in the
  // rule (0 condition A, 1 condition B). An empty template adds nothing and returns the card
  // created last, if any.
  engine::Object* Attach(std::string_view cardTemplate, float para, int subId);
  void Remove();

  std::string mTemplate;
  engine::ObjectHandle mChild;
};

}  // namespace kestrom
