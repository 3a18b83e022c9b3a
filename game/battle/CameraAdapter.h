#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// Measures the screen once against the 1280 x 960 reference, publishes the scale factors the
// screens use to turn screen pixels into UI units, and shows black bars on extreme shapes.
class CameraAdapter : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<CameraAdapter>& d);

  void OnCreate() override;

  // One set of values for the whole program.
  static inline float standard_width = 1280.0f;
  static inline float standard_height = 960.0f;
  static inline float _mUIScale = 1.0f;
  static inline float _mAdjustor = 1.0f;
  static inline float _mUIAdjustor = 1.0f;

  static float mUIScale() { return _mUIScale * _mUIAdjustor; }
  static float mAdjustor() { return _mAdjustor; }
  static void ChangeUIScale(float width);
  // Twice the absolute x of the panel's first local corner: the width of a centred panel.
  void AdjustUIPanelSize(engine::ObjectHandle panel);

  // Back to the start values (tests, a fresh program).
  static void ResetShared();

  float device_width = 0.0f;
  float device_height = 0.0f;
  float adjustor = 1.0f;
  engine::ObjectHandle obj_blackBlock;
};

}  // namespace kestrom
