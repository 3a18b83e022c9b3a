/*
 * Turns back the shots of the opposing player while its collider is on. The trigger callback
 * compares the other object's tag with the tag of the parent, and on a match sends ReboundBullet,
 * so each kind of shot decides for itself how it turns. Opening and closing switch the collider
 * and the visible field together. Enlisting happens both at creation and at start, and the
 * registry drops the repeat.
 */
#include "game/projectiles/BulletArmPanField.h"

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/ProjectileSteps.h"

namespace kestrom {

void BulletArmPanField::Describe(engine::ComponentDescriptor<BulletArmPanField>& d) {
  d.Field("lifeTime", &BulletArmPanField::lifeTime)
      .Field("fx_rebound", &BulletArmPanField::fx_rebound)
      .Field("fxPosition", &BulletArmPanField::fxPosition)
      .Field("sound", &BulletArmPanField::sound)
      .Field("col", &BulletArmPanField::col)
      .Field("fx_PanField", &BulletArmPanField::fx_PanField)
      .Operation(delayed::BulletList, &BulletArmPanField::BulletList)
      .Operation(delayed::OpenPanField, &BulletArmPanField::OpenPanField)
      .Operation(delayed::ClosePanField, &BulletArmPanField::ClosePanField);
}

KESTROM_REGISTER_COMPONENT(BulletArmPanField);

void BulletArmPanField::OnCreate() {
  BulletManager::Enlist(object());
}

void BulletArmPanField::Start() {
  // The whole placed field goes: its root, with this child.
  engine::Object* root = object().parent();
  // Destroying only this child would leave its parent in the scene, so the parent is taken when
  // there is one. At the default lifeTime the pair goes after 4 s.
  world().Destroy(root ? *root : object(), lifeTime);
  BulletList();
}

void BulletArmPanField::BulletList() {
  BulletManager::Enlist(object());
}

void BulletArmPanField::OnTriggerEnter(const engine::Contact& contact) {
  const engine::Object* root = object().parent();
  engine::Object* bullet = contact.otherObjectPtr();
  // The side is read from the parent, so a field without one turns nothing back, even though Start
  // accepts that case.
  if (!root || !bullet) return;
  // Both tests read the tags as they are then; a turned bullet already belongs to this side.
  if (contact.otherTag == kPlayer1BulletTag && root->tag() == kPlayer2Tag) Rebound(*bullet);
  if (contact.otherTag == kPlayer2BulletTag && root->tag() == kPlayer1Tag) Rebound(*bullet);
}

void BulletArmPanField::Rebound(engine::Object& bullet) {
  world().Send(bullet, msg::ReboundBullet);
  // The turn has already been sent here, so an unset position or an empty effect name costs only
  // the effect; the sound below still plays.
  if (ReferenceSet(fxPosition, *this, "fxPosition", reportedNoFxPosition_) && !fx_rebound.empty()) {
    auto* resources = world().GetService<engine::Resources>();
    const engine::Object& at = *fxPosition.get();
    if (engine::Object* fx = resources
                                 ? resources->Instantiate(fx_rebound, at.position(), at.rotation())
                                 : nullptr) {
      world().Destroy(*fx, kReboundEffectLife);
    }
  }
  PlayRandomSound(world(), sound);
}

void BulletArmPanField::OpenPanField() {
  SetOpen(true);
}

void BulletArmPanField::ClosePanField() {
  SetOpen(false);
}

void BulletArmPanField::SetOpen(bool open) {
  // The collider and the look are handled apart: a missing one does not keep the other from
  // switching.
  if (ReferenceSet(col.object(), *this, "col", reportedNoCol_) && col) col->SetEnabled(open);
  if (engine::Object* look = fx_PanField.get()) look->SetActive(open);
}

}  // namespace kestrom
