#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// The two fire patches: the fire of a burning oil puddle and the fire a mortar shell leaves
// where it lands. Both burn every robot-tagged collider standing in them, whichever side, and
// light the oil they touch; they differ only in how long they burn by default.
enum class FireKind { Oil, Mortar };

template <FireKind K>
class FirePatch final : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<FirePatch>& d);

  void OnCreate() override;
  void Start() override;
  void OnTriggerStay(const engine::Contact& contact) override;

  void BulletList();

  float lifeTime = K == FireKind::Oil ? 10.0f : 5.0f;
  float dps = 1.0f;  // damage per second of contact
};

using OilFire = FirePatch<FireKind::Oil>;
using MortarFire = FirePatch<FireKind::Mortar>;

}  // namespace kestrom
