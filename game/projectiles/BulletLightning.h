#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/FieldClock.h"

namespace kestrom {

// The lightning shell: it flies straight with its spinning child and, on the floor or at the
// end of its countdown, leaves its lightning blast on the floor under it. It ends once, and
// shots cannot bring it down. No weapon sets its fields: it flies with its template's values.
class BulletLightning : public engine::Component {
 public:
  static constexpr float kBlastHeight = 0.1f;

  static void Describe(engine::ComponentDescriptor<BulletLightning>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void TakeDamage(float) {}

  bool ended() const { return ended_; }

  float speed = 2.0f;
  int rotateSpeed = 720;  // degrees per second
  float lifeTime = 10.0f;
  float damage = 0.0f;
  std::string explode;          // a BulletLightningExplodeDamageAll
  engine::ObjectHandle bullet;  // the spinning child

 private:
  FieldClock countdown_;  // `lifeTime`, counted down
  // The floor and the countdown can meet in one frame: the shell still makes one blast.
  bool ended_ = false;
  bool reportedNoBullet_ = false;
};

}  // namespace kestrom
