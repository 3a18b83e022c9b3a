/*
 * Opens and closes a field that sends the other side's bullets back. Use() opens it and schedules
 * the closing, and both ends go through SetOpen(), which keeps collider and visual in step. While
 * the collider is on, contacts arrive in OnTriggerEnter(), which picks out hostile bullets and
 * tells them to rebound.
 */
#include "game/weapons/back/BackPanField.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackPanField);

BackPanField::BackPanField() : WeaponModule(kPolicy) {
  attackRate = 10.0f;
  timer = 5.0f;
  mpCost = 20.0f;
  mass = 3.0f;
}

void BackPanField::Describe(engine::ComponentDescriptor<BackPanField>& d) {
  module_fields::Describe(d, {"isOnFire", "attackRate"});
  d.Field("fieldLifeTime", &BackPanField::fieldLifeTime);
  module_fields::Describe(d, {"timer", "mpCost", "intro", "mass"});
  d.Field("fx_PanField", &BackPanField::fx_PanField)
      .Field("fx_rebound", &BackPanField::fx_rebound)
      .Field("col", &BackPanField::col)
      .Field("fxPosition", &BackPanField::fxPosition);
  module_fields::Describe(d, {"core", "sound"});
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
  // CallLater() in Use() names the closing by this same constant, so the operation has to stay
  // registered under it.
  d.Operation(delayed::OpenPanField, &BackPanField::OpenPanField)
      .Operation(delayed::ClosePanField, &BackPanField::ClosePanField);
}

std::vector<engine::ui::FormatArg> BackPanField::DescriptionArgs() const {
  return {mass, mpCost, attackRate};
}

void BackPanField::Started() {
  // The field starts closed whatever state the template left the collider and visual in.
  ClosePanField();
}

void BackPanField::Use() {
  OpenPanField();
  // With the defaults the field is open for 5 seconds of each 10-second interval.
  CallLater(delayed::ClosePanField, fieldLifeTime);
}

void BackPanField::OpenPanField() {
  SetOpen(true);
}

void BackPanField::ClosePanField() {
  SetOpen(false);
}

void BackPanField::SetOpen(bool open) {
  if (auto* field = ComponentOn<engine::Collider>(col)) field->SetEnabled(open);
  if (engine::Object* look = fx_PanField.get()) look->SetActive(open);
}

void BackPanField::OnTriggerEnter(const engine::Contact& contact) {
  engine::Object* other = contact.otherObjectPtr();
  const engine::Object* mount = Mount();
  // The side is read from the mount's parent. If either is missing there is no side to compare,
  // and the contact is ignored.
  const engine::Object* root = mount ? mount->parent() : nullptr;
  // Only the other side's bullets turn; own bullets, robots and the rest pass.
  if (!other || !root || !HitsRobotTag(contact.otherTag, root->tag())) return;
  // The field moves nothing itself; the bullet does its own turning when it gets this message.
  world().Send(*other, msg::ReboundBullet, {}, engine::Required::No);
  // The effect appears at the fixed `fxPosition`, not where the bullet touched. Without that point
  // only the effect is dropped, and the sound still plays.
  if (const engine::Object* point = fxPosition.get()) {
    SpawnEffect(fx_rebound, point->position(), point->rotation(), kReboundEffectLife);
  }
  PlayRandomSound();
}

}  // namespace kestrom
