#pragma once

#include "game/weapons/BulletGun.h"

namespace kestrom {

// The back gun: it keeps no enemy and never turns, fires along its fire point with a small
// spread, reports no ammunition and gives no hint (its loop stops instead), and counts its
// bullets down for the whole battle, since "Reload" never reaches the back.
class BackMiniGun : public BulletGun {
 public:
  static constexpr CyclePolicy kPolicy{.place = ModulePlace::Back,
                                       .descriptionKey = "Back_Des_Gatlin",
                                       .idleWithoutEnemy = false,
                                       .turns = false,
                                       .findsEnemy = false,
                                       .hintWhenShort = false,
                                       .reportsAmmo = false,
                                       .buff = FiringBuff::Back};
  static constexpr GunShot kShot{
      .spread = 3, .setsLifeTime = true, .fireEffect = false, .sound = GunSound::Loop};
  static void Describe(engine::ComponentDescriptor<BackMiniGun>& d);
  BackMiniGun();
};

}  // namespace kestrom
