/*
 * Links a card to the editor item that is its parent object, in both cases without needing the
 * item's C++ type. ShowHasPara writes a field by name and SendParameter sends a message.
 */
#include "game/battle/CardEditing.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/MessageNames.h"

namespace kestrom::card_editing {

void ShowHasPara(const engine::Object& card, std::string_view itemClass, bool hasPara) {
  engine::Object* item = card.parent();
  engine::Component* widget = item ? item->GetComponentByName(itemClass) : nullptr;
  if (!widget) return;
  const engine::FieldInfo* field = widget->info().Field("hasPara");
  if (!field) {
    engine::LogError("{} on \"{}\" has no field hasPara", itemClass, item->Path());
    return;
  }
  // The registered field is set from JSON, hence the wrapped bool.
  field->read(*widget, nlohmann::json(hasPara), {});
}

void SendParameter(const engine::Object& card, const engine::Value& value) {
  engine::Object* item = card.parent();
  // A missing parent is logged as an error here, whereas ShowHasPara lets it pass quietly.
  if (!item) {
    engine::LogError("card \"{}\" has no editor item to take its parameter", card.Path());
    return;
  }
  card.world().Send(*item, msg::SetPara, value, engine::Required::Yes);
}

}  // namespace kestrom::card_editing
