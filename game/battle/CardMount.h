#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace kestrom {

// What the two card mounts share: a card is created from its template as the mount's last
// child, sitting exactly on the mount, and the mount's Remove clears every card below it.
namespace card_mount {

// Null when the template is unknown (the resource store reports it).
engine::Object* CreateCard(engine::Object& mount, std::string_view templateName);
void RemoveCards(engine::Object& mount);

}  // namespace card_mount
}  // namespace kestrom
