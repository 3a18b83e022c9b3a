/*
 * Compares the device's screen with a reference size and stores the resulting factors in static
 * members that all users of the class share. OnCreate computes them once and switches the black
 * bars, while AdjustUIPanelSize later multiplies in a panel's width. When no usable screen size is
 * found, the shared factors keep their previous values.
 */
#include "game/battle/CameraAdapter.h"

#include <cmath>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/ui/UIWidget.h"

namespace kestrom {

void CameraAdapter::Describe(engine::ComponentDescriptor<CameraAdapter>& d) {
  d.Field("device_width", &CameraAdapter::device_width)
      .Field("device_height", &CameraAdapter::device_height)
      .Field("adjustor", &CameraAdapter::adjustor)
      .Field("obj_blackBlock", &CameraAdapter::obj_blackBlock)
      .Operation("AdjustUIPanelSize", &CameraAdapter::AdjustUIPanelSize);
}

KESTROM_REGISTER_COMPONENT(CameraAdapter);

void CameraAdapter::OnCreate() {
  // The device may be registered as the interface or as the headless stand-in.
  const engine::Device* device = world().GetService<engine::Device>();
  if (!device) device = world().GetService<engine::HeadlessDevice>();
  if (!device) {
    engine::LogWarning("CameraAdapter: no device; the screen adaptation is skipped");
    return;
  }
  const engine::ScreenSize screen = device->screenSize();
  // Stored before the size check, so the fields show what the device reported even when the
  // adaptation is skipped.
  device_width = static_cast<float>(screen.width);
  device_height = static_cast<float>(screen.height);
  // A screen that reports no size (a device still starting) would divide by zero.
  if (screen.width <= 0 || screen.height <= 0) {
    engine::LogWarning("CameraAdapter: the screen reports {} x {}; the adaptation is skipped",
                       screen.width, screen.height);
    return;
  }
  // For 1920 x 1080 this is 1.333 / 1.778 = 0.75, and _mUIScale below becomes 1280 / 1920, about
  // 0.667.
  adjustor = (standard_width / standard_height) / (device_width / device_height);
  _mAdjustor = adjustor;
  _mUIScale = standard_width / device_width;
  const float ratio = device_width / device_height;
  // SetActive gets false for ordinary shapes, so the bars are also hidden here. A ratio of exactly
  // 2 shows them, exactly 0.5 does not.
  if (engine::Object* bars = obj_blackBlock.get()) bars->SetActive(ratio >= 2.0f || ratio < 0.5f);
}

// The factor builds on its current value, so calls compound: a width of 640 gives 0.5 the first
// time and 0.25 the second.
void CameraAdapter::ChangeUIScale(float width) {
  _mUIAdjustor = _mUIAdjustor * width / standard_width;
}

void CameraAdapter::AdjustUIPanelSize(engine::ObjectHandle panel) {
  engine::Object* o = panel.get();
  if (!o) return;
  // A widget's first corner is its bottom-left, half its size from its centre.
  const auto* widget = o->GetComponent<engine::ui::UIWidget>();
  if (!widget) return;
  const float cornerX = -widget->size().x * 0.5f;
  ChangeUIScale(2.0f * std::fabs(cornerX));
}

void CameraAdapter::ResetShared() {
  standard_width = 1280.0f;
  standard_height = 960.0f;
  _mUIScale = 1.0f;
  _mAdjustor = 1.0f;
  _mUIAdjustor = 1.0f;
}

}  // namespace kestrom
