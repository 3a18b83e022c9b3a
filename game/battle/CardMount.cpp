/*
 * Creates card objects from templates beneath a mount object and clears them again.
 */
#include "game/battle/CardMount.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace kestrom::card_mount {

engine::Object* CreateCard(engine::Object& mount, std::string_view templateName) {
  auto* resources = mount.world().GetService<engine::Resources>();
  if (!resources) {
    engine::LogError("card mount \"{}\": no resource store to create \"{}\" from", mount.Path(),
                     templateName);
    return nullptr;
  }
  engine::Object* card =
      resources->Instantiate(templateName, mount.position(), mount.rotation(), &mount);
  if (!card) return nullptr;
  // The local transform is reset after parenting, replacing any offset, rotation or scale the
  // template's root had. The quaternion takes w first, so 1, 0, 0, 0 is no rotation.
  card->SetLocalPosition(glm::vec3(0.0f));
  card->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  card->SetLocalScale(glm::vec3(1.0f));
  return card;
}

// Removes every child of the mount, including one that CreateCard did not make.
void RemoveCards(engine::Object& mount) {
  for (engine::Object* card : mount.children()) mount.world().Destroy(*card);
}

}  // namespace kestrom::card_mount
