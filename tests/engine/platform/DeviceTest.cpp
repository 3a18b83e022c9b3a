/*
 * Drives a HeadlessDevice from both sides: the test sets readings on the concrete object, and code
 * sees them through the Device interface, while requests made through the interface can be read
 * back on the concrete one. Focus changes go to listeners.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

TEST(HeadlessDeviceTest, TestsSetEveryReadingAndSeeEveryRequest) {
  World world;
  HeadlessDevice& device = world.AddService<HeadlessDevice>();
  Device* asDevice = world.GetService<HeadlessDevice>();
  ASSERT_EQ(asDevice, &device);

  device.SetScreenSize({800, 480});
  device.SetLocalNow({2026, 12, 26, 23, 59, 30});
  EXPECT_EQ(asDevice->screenSize().width, 800);
  EXPECT_EQ(asDevice->localNow().day, 26);

  asDevice->SetScreenNeverSleeps(true);
  asDevice->SetRunInBackground(true);
  asDevice->Quit();
  EXPECT_TRUE(device.screenNeverSleeps());
  EXPECT_TRUE(device.runInBackground());
  EXPECT_TRUE(device.quitRequested());
}

TEST(HeadlessDeviceTest, FocusChangesReachListenersOncePerChange) {
  HeadlessDevice device;
  std::vector<bool> seen;
  device.AddFocusListener([&](bool focused) { seen.push_back(focused); });
  device.SetFocus(false);
  // Repeats the state already set, so listeners are not called. The first call did reach them,
  // which shows that the device starts focused.
  device.SetFocus(false);
  device.SetFocus(true);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine
