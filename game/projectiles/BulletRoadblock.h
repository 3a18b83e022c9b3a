#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {
class BoxCollider;
}

namespace kestrom {

// A breakable block: the enemy robot that runs into it gets buff 5 once in the block's life,
// held until the enemy side leaves or the block breaks (by its hit points or its time).
class BulletRoadblock : public engine::Component {
 public:
  static constexpr int kBuffId = 5;

  static void Describe(engine::ComponentDescriptor<BulletRoadblock>& d);

  void OnCreate() override;
  void Start() override;
  void OnTriggerStay(const engine::Contact& contact) override;
  void OnTriggerExit(const engine::Contact& contact) override;

  void BulletList();
  void Explode();
  void TakeDamage(float value);

  bool broken() const { return broken_; }

  float lifeTime = 10.0f;
  float hp = 1.0f;
  std::string explode;                            // break effect
  engine::ComponentRef<engine::BoxCollider> col;  // the solid block, off once broken
  engine::ObjectHandle enemy;                     // the robot holding buff 5
  bool isAddBuff = false;

 private:
  // Breaks once: a hit and its timer in one frame give one break.
  bool broken_ = false;
  bool reportedNoCol_ = false;
};

}  // namespace kestrom
