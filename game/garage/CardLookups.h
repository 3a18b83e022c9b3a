#pragma once

#include <span>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/records/BagItem.h"
#include "game/records/DataItemCard.h"

namespace kestrom {

class DataBase;

// Bag positions and catalogue ids reach the editors from records, saved programs and the server,
// so every use goes through these: an entry that names nothing gives null and one log line naming
// `where`, never an index past the end.
const BagItem* CardAt(std::span<const BagItem> bag, int bagPosition, std::string_view where);
BagItem* CardAt(std::span<BagItem> bag, int bagPosition, std::string_view where);
const DataItemAIIf* IfRowOf(const DataBase* catalogue, const BagItem* card, std::string_view where);
const DataItemAIThen* ThenRowOf(const DataBase* catalogue, const BagItem* card,
                                std::string_view where);
// The catalogue row of the card at a bag position, both steps checked.
inline const DataItemAIIf* IfRowAt(const DataBase* catalogue, std::span<const BagItem> bag,
                                   int bagPosition, std::string_view where) {
  const BagItem* card = CardAt(bag, bagPosition, where);
  return card ? IfRowOf(catalogue, card, where) : nullptr;
}
inline const DataItemAIThen* ThenRowAt(const DataBase* catalogue, std::span<const BagItem> bag,
                                       int bagPosition, std::string_view where) {
  const BagItem* card = CardAt(bag, bagPosition, where);
  return card ? ThenRowOf(catalogue, card, where) : nullptr;
}

// The controller a widget forwards its clicks to, `levels` parents up. A widget placed elsewhere
// (the popup's copy of a clicked place) finds none: it logs and its click does nothing.
template <typename Controller>
Controller* ControllerAbove(engine::Object& widget, int levels, std::string_view controllerName) {
  engine::Object* up = widget.Ancestor(levels);
  Controller* found = up ? up->GetComponent<Controller>() : nullptr;
  if (!found) {
    engine::LogWarning("\"{}\" finds no {} {} levels up; the click does nothing", widget.Path(),
                       controllerName, levels);
  }
  return found;
}

}  // namespace kestrom
