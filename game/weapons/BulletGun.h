#pragma once

#include "game/weapons/WeaponModule.h"

namespace kestrom {

// Which sound a gun plays per shot.
enum class GunSound { None, Random, Loop };

// What one shot of a bullet gun creates around its fire point.
struct GunShot {
  int spread = 0;        // k: whole degrees from [-k, k) on pitch and yaw, per bullet; 0 for none
  bool pellets = false;  // `bulletNumOnce` bullets per shot instead of one
  bool setsLifeTime = false;  // the bullet's `lifeTime` = `bulletLifeTime`
  float speed = 0.0f;         // above 0: the bullet's `speed`
  bool fireEffect = true;
  GunSound sound = GunSound::Random;
};

// A magazine gun that fires bullets from one fire point: the cycle of its policy row, then one
// shot as its GunShot row says.
class BulletGun : public WeaponModule {
 public:
  BulletGun(const CyclePolicy& policy, const GunShot& shot) : WeaponModule(policy), shot_(shot) {}

  float bulletLifeTime = 2.0f;
  int bulletNumOnce = 1;

 protected:
  void Use() override;
  // Sets the fields of one new projectile (its tag is set already): by default the `Bullet`'s.
  virtual void Prepare(engine::Object& projectile);
  // One projectile at a pose, tagged and prepared.
  void FireOne(const glm::vec3& position, const glm::quat& rotation);

  const GunShot& shot() const { return shot_; }

 private:
  GunShot shot_;
};

}  // namespace kestrom
