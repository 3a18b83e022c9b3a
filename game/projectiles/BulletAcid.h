#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/projectiles/PuddleSteps.h"

namespace kestrom {

// The two acid puddles: after a short idle time they eat at a robot standing in them and
// dissolve the oil they touch. Plain acid leaves its buff on a robot that walks out (until the
// buff runs out or water washes it off); hot acid's ends on leaving. Water dissolves both, even
// while idle. One class template serves both, each registered under its own name.
enum class AcidKind { Plain, Hot };

template <AcidKind K>
class AcidPuddle final : public engine::Component {
 public:
  static constexpr int kAcidBuff = K == AcidKind::Plain ? 4 : 12;
  static constexpr bool kEndsOnLeaving = K == AcidKind::Hot;
  static constexpr double kRemovalAfterVanish = 0.5;
  static constexpr double kDissolveDelay = 1.0;

  static void Describe(engine::ComponentDescriptor<AcidPuddle>& d);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnTriggerStay(const engine::Contact& contact) override;
  void OnTriggerExit(const engine::Contact& contact) override;

  void BulletList();
  void PlayRandomSound();
  void Appear();
  void Disappear();
  void BeWork();
  void AcidDissolve();

  bool vanishing() const { return growth_.vanishing(); }

  float lifeTime = 0.0f;
  float scale = 0.1f;
  std::vector<engine::ObjectHandle> sound;
  float workTime = 1.0f;
  bool isWork = false;

 private:
  PuddleGrowth growth_;
};

using BulletAcid = AcidPuddle<AcidKind::Plain>;
using BulletAcidHot = AcidPuddle<AcidKind::Hot>;

}  // namespace kestrom
