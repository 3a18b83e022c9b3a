#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The action mount of a then-slot: adds action cards below the slot, in action-slot order.
class AttachmentPointAIThen : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AttachmentPointAIThen>& d);

  // Adds a card (the cards held before stay) and tells it its parameter; an empty template
  // adds nothing.
  void Attach(std::string_view cardTemplate, float para);
  void Remove();

  std::string mTemplate;
  engine::ObjectHandle mChild;
};

}  // namespace kestrom
