/*
 * Fires a shell in two stages. Use starts the charge effect and schedules the Fire message for
 * fireTime later; Fire then spawns the shell, gives it the cannon's damage, lowers the count and
 * applies recoil and shake. Because Fire is also a message of its own, it can arrive without a
 * charge, so it checks for itself what it needs.
 */
#include "game/weapons/back/BackCannon.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/present/CameraShake.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/projectiles/BulletCannon.h"
#include "game/weapons/ModuleFields.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(BackCannon);

namespace {
constexpr char kMainCamera[] = "Main Camera";
}

BackCannon::BackCannon() : WeaponModule(kPolicy) {
  attackRate = 5.0f;
  bulletNum = 20;
  damage = 30.0f;
  mpCost = 20.0f;
  mass = 4.0f;
}

void BackCannon::Describe(engine::ComponentDescriptor<BackCannon>& d) {
  module_fields::Describe(d, {"bullet", "firePosition", "fireEffect"});
  d.Field("chargeEffect", &BackCannon::chargeEffect);
  module_fields::Describe(d, {"sound", "isOnFire", "attackRate", "timer", "enemy", "core",
                              "bulletNum", "damage", "mpCost", "mass", "intro"});
  d.Field("fireTime", &BackCannon::fireTime).Field("mainCamera", &BackCannon::mainCamera);
  module_fields::Messages(d, {msg::SetCore, msg::OnFire, msg::OffFire});
  d.Operation(msg::Fire, &BackCannon::Fire);
}

void BackCannon::Started() {
  if (engine::Object* camera = world().Find(kMainCamera)) mainCamera = camera->handle();
}

void BackCannon::Use() {
  ChargeEffect();
  // Switching off during the charge does not cancel the shell.
  CallLater(msg::Fire, fireTime);
}

void BackCannon::ChargeEffect() {
  engine::Object* point = firePosition.get();
  if (!point) return;
  // The effect lives for fireTime, the same span as the delay of the shell, so it ends as the
  // shell leaves.
  SpawnEffect(chargeEffect, point->position(), point->rotation(), fireTime, point);
}

void BackCannon::Fire() {
  // Key shells come past the switch, the count, the clock and the energy; a preview cannon
  // (no core) or one missing its shell or fire point still fires nothing.
  CoreSystem* robot = Core();
  const engine::Object* point = firePosition.get();
  if (!robot || !usable() || !point) return;
  engine::Object* shell = SpawnAt(bullet, *point, SpawnTag::Side);
  PlayRandomSound();
  // A shell without a BulletCannon keeps its own damage; if none was spawned, the count, recoil
  // and shake still follow.
  if (auto* cannonShell = shell ? shell->GetComponent<BulletCannon>() : nullptr) {
    cannonShell->damage = damage;
  }
  // Lowered here and not in Use, so shells from the fire key count too: with 0 left, one more
  // takes it to -1.
  bulletNum -= 1;
  FireEffect();
  robot->HitBack(kRecoil);
  Shake();
}

void BackCannon::Shake() {
  if (auto* shake = ComponentOn<engine::CameraShake>(mainCamera)) shake->Shake();
}

}  // namespace kestrom
