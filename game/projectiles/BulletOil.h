#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/PuddleSteps.h"

namespace kestrom {

// The oil puddle: it slicks a robot that steps into it, turns the water it lies on into oil,
// and burns once lit, its fire lasting until the oil vanishes. Acid dissolves it.
class BulletOil : public engine::Component {
 public:
  static constexpr int kOilBuff = 3;
  static constexpr double kRemovalAfterVanish = 0.5;
  static constexpr double kDissolveDelay = 1.0;

  static void Describe(engine::ComponentDescriptor<BulletOil>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(const engine::Contact& contact) override;
  void OnTriggerStay(const engine::Contact& contact) override;
  void OnTriggerExit(const engine::Contact& contact) override;

  void BulletList();
  void PlayRandomSound();
  void Appear();
  void Disappear();
  void Light();
  void OilDissolve();

  bool vanishing() const { return growth_.vanishing(); }

  float lifeTime = 0.0f;
  float scale = 0.1f;
  std::vector<engine::ObjectHandle> sound;
  float dps = 0.0f;
  std::string Fire;  // template of the oil fire
  bool isBurning = false;
  engine::ObjectHandle fx;  // the fire burning on it

 private:
  PuddleGrowth growth_;
};

}  // namespace kestrom
