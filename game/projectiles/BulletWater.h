#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/PuddleSteps.h"

namespace kestrom {

// The two water puddles, plain and electrified, differ only in the buff they keep on a robot
// standing in them; one class template serves both, each registered under its own name. Water
// washes acid off robots and dissolves acid puddles, and oil that touches it takes its place.
enum class WaterKind { Plain, Electrified };

template <WaterKind K>
class WaterPuddle final : public engine::Component {
 public:
  static constexpr int kWaterBuff = K == WaterKind::Plain ? 6 : 11;
  static constexpr int kAcidBuff = 4;
  static constexpr double kRemovalAfterVanish = 1.0;

  static void Describe(engine::ComponentDescriptor<WaterPuddle>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerStay(const engine::Contact& contact) override;
  void OnTriggerExit(const engine::Contact& contact) override;

  void BulletList();
  void PlayRandomSound();
  void Appear();
  void Disappear();
  void WaterToOil(float oilDps);
  // A lightning blast reaches the water; nothing comes of it.
  void WaterElectric(engine::ObjectHandle) {}

  bool vanishing() const { return growth_.vanishing(); }

  float lifeTime = 0.0f;
  float scale = 0.1f;
  std::vector<engine::ObjectHandle> sound;
  std::string oil;  // template of the oil puddle that takes the water's place
  bool toOil = false;

 private:
  PuddleGrowth growth_;
};

using BulletWater = WaterPuddle<WaterKind::Plain>;
using BulletWaterElec = WaterPuddle<WaterKind::Electrified>;

}  // namespace kestrom
