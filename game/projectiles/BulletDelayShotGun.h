#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The delayed shotgun shell: it flies and hits like a bullet, once, and `lifeTime` seconds
// after its start bursts into pellets spread about its heading; the shell itself flies on,
// still hitting, until 2 s after the burst.
class BulletDelayShotGun : public engine::Component {
 public:
  static constexpr int kSpreadLow = -20;  // degrees, inclusive
  static constexpr int kSpreadHigh = 20;  // degrees, exclusive
  static constexpr float kPelletLifeTime = 2.0f;
  static constexpr double kShellLifeAfterBurst = 2.0;

  static void Describe(engine::ComponentDescriptor<BulletDelayShotGun>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();  // the burst
  void PlayRandomSound();
  void ReboundBullet();
  void TakeDamage(float) {}

  bool ended() const { return ended_; }

  float speed = 10.0f;
  float lifeTime = 0.5f;  // seconds until the burst
  float damage = 0.0f;
  std::string hitEffect;
  std::string bullet;  // pellet template, a Bullet
  int bulletNumOnce = 10;
  std::vector<engine::ObjectHandle> sound;

 private:
  bool ended_ = false;  // a shell that meets two targets in one step hits only the first
};

}  // namespace kestrom
