#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}

namespace kestrom {

// The rebound field, on a child of the placed field: every bullet of the other side that enters
// it is turned back on its shooter (and so changes side). The side is the placed root's tag.
class BulletArmPanField : public engine::Component {
 public:
  static constexpr double kReboundEffectLife = 0.5;

  static void Describe(engine::ComponentDescriptor<BulletArmPanField>& d);

  void OnCreate() override;
  void Start() override;
  void OnTriggerEnter(const engine::Contact& contact) override;

  void BulletList();
  // For the field template's animation events: the volume and its look on or off.
  void OpenPanField();
  void ClosePanField();

  float lifeTime = 4.0f;
  std::string fx_rebound;           // effect at each rebound
  engine::ObjectHandle fxPosition;  // where that effect appears
  std::vector<engine::ObjectHandle> sound;
  engine::ComponentRef<engine::Collider> col;
  engine::ObjectHandle fx_PanField;

 private:
  void Rebound(engine::Object& bullet);
  void SetOpen(bool open);

  bool reportedNoFxPosition_ = false;
  bool reportedNoCol_ = false;
};

}  // namespace kestrom
