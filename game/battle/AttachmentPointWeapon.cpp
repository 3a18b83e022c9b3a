/*
 * Swaps the part held by a robot's mount. Attach retires the old part, builds the new one below
 * the mount, lines it up and tells its modules which robot they belong to. The core handle must be
 * set before Attach is called, because it is broadcast only then.
 */
#include "game/battle/AttachmentPointWeapon.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/common/MessageNames.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(AttachmentPointWeapon);

void AttachmentPointWeapon::Describe(engine::ComponentDescriptor<AttachmentPointWeapon>& d) {
  d.Field("mTemplate", &AttachmentPointWeapon::mTemplate)
      .Field("mChild", &AttachmentPointWeapon::mChild)
      .Field("core", &AttachmentPointWeapon::core)
      .Operation("Remove", &AttachmentPointWeapon::Remove);
}

engine::Object* AttachmentPointWeapon::Attach(std::string_view partTemplate) {
  mTemplate = std::string(partTemplate);
  // This comes before the check for an empty name, so attaching an empty template clears the
  // mount.
  if (engine::Object* previous = mChild.get()) world().Destroy(*previous);
  // The part being destroyed is never handed back: a caller would go on using it.
  mChild = {};
  if (partTemplate.empty()) return nullptr;
  auto* resources = world().GetService<engine::Resources>();
  if (!resources) {
    engine::LogError("mount \"{}\": no resource store to build \"{}\" from", object().Path(),
                     partTemplate);
    return nullptr;
  }
  engine::Object* part =
      resources->Instantiate(partTemplate, object().position(), object().rotation(), &object());
  if (!part) return nullptr;
  // Zero offset and the identity rotation (w comes first) make the part sit exactly on the mount,
  // whatever local pose it was built with.
  part->SetLocalPosition(glm::vec3(0.0f));
  part->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  mChild = part->handle();
  // Before the new modules start, so each knows its core when its start runs.
  if (core.valid()) world().Broadcast(*part, msg::SetCore, core, engine::Required::No);
  return part;
}

void AttachmentPointWeapon::Remove() {
  // Destruction waits for the end of the frame, so the child list can be walked while its objects
  // are being destroyed.
  for (engine::Object* child : object().children()) world().Destroy(*child);
}

}  // namespace kestrom
