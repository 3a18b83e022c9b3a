#include <gtest/gtest.h>

#include <string>

#include "engine/window/Window.h"
#include "engine/window/WindowDevice.h"
#include "game/battle/CameraAdapter.h"
#include "game/common/DeviceOf.h"
#include "game/shell/BattleSession.h"

namespace engine::window::testing {
namespace {

// A session built on a window's device adapts its screen to the window, not to the headless
// stand-in's fixed size: the adaptation reads the device while the scene loads.
TEST(WindowDeviceSession, TheSessionsDeviceIsTheWindowsFromTheSceneOn) {
  std::string why;
  WindowOptions options;
  options.hidden = true;
  options.width = 960;
  options.height = 540;
  auto window = Window::Open(options, &why);
  ASSERT_NE(window, nullptr) << why;

  kestrom::BattleSession session(KESTROM_DATA_DIR, 1, [&](World& world) {
    world.AddServiceAs<Device, WindowDevice>(*window);
  });
  ASSERT_TRUE(session.ready(&why)) << why;
  const Device* device = kestrom::DeviceOf(session.world());
  ASSERT_NE(dynamic_cast<const WindowDevice*>(device), nullptr);
  EXPECT_EQ(device->screenSize().width, window->size().x);
  EXPECT_EQ(device->screenSize().height, window->size().y);
  EXPECT_FLOAT_EQ(kestrom::CameraAdapter::mUIScale(),
                  1280.0f / static_cast<float>(window->size().x));
}

}  // namespace
}  // namespace engine::window::testing
