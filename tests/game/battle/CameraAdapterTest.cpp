/*
 * Drives CameraAdapter in a headless world: a screen size goes into the device, an adapter is
 * attached, and the adjustor, UI scale and state of the black bars are read back. The adjustor and
 * scale are also read through static accessors, so they outlive the adapter that computed them.
 * The fixture therefore resets that shared state around each test, and the last test depends on it
 * surviving between two adapters.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "game/battle/CameraAdapter.h"

namespace kestrom {
namespace {

struct ScreenCase {
  int width;
  int height;
  float adjustor;
  float uiScale;
  bool bars;
};

class CameraAdapterTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override { CameraAdapter::ResetShared(); }
  void TearDown() override { CameraAdapter::ResetShared(); }

  CameraAdapter& Adapt(int width, int height) {
    device.SetScreenSize({width, height});
    engine::Object& o = world.CreateObject("adapter");
    auto* a = o.AddComponent<CameraAdapter>();
    a->obj_blackBlock = bars.handle();
    // The scene sets the bars before the creation hook; here the hook ran at attach.
    a->OnCreate();
    return *a;
  }

  // The world must stay declared first, since the initialisers of the device and the bars use it.
  engine::World world;
  engine::HeadlessDevice& device = world.AddService<engine::HeadlessDevice>();
  engine::Object& bars = world.CreateObject("blackBlock");
};

TEST_P(CameraAdapterTest, MeasuresTheScreenAgainstTheReference) {
  const ScreenCase c = GetParam();
  CameraAdapter& a = Adapt(c.width, c.height);
  EXPECT_NEAR(a.adjustor, c.adjustor, 1e-5f);
  EXPECT_NEAR(CameraAdapter::mAdjustor(), c.adjustor, 1e-5f);
  EXPECT_NEAR(CameraAdapter::mUIScale(), c.uiScale, 1e-5f);
  EXPECT_EQ(bars.activeSelf(), c.bars);
}

// For 1920x1080 the adjustor is (1280/960) / (1920/1080) = 1.3333 / 1.7778 = 0.75 and the scale is
// 1280/1920 = 2/3. In these rows the bars show at adjustors of 0.667 and below and at 2.96, but
// not from 0.75 to 2.67.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraAdapterTest,
    ::testing::Values(ScreenCase{1280, 960, 1.0f, 1.0f, false},
                      ScreenCase{1920, 1080, 0.75f, 2.0f / 3.0f, false},
                      ScreenCase{2400, 1080, (1280.0f / 960.0f) / (2400.0f / 1080.0f),
                                 1280.0f / 2400.0f, true},
                      ScreenCase{2048, 1024, (1280.0f / 960.0f) / 2.0f, 1280.0f / 2048.0f, true},
                      ScreenCase{1024, 2048, (1280.0f / 960.0f) / 0.5f, 1280.0f / 1024.0f, false},
                      ScreenCase{1080, 2400, (1280.0f / 960.0f) / 0.45f, 1280.0f / 1080.0f, true}));

// TEST_F can use this parameterised fixture only because the body does not call GetParam, which
// has no value here. The second call covers a zero height on its own.
TEST_F(CameraAdapterTest, ZeroScreenSkipsTheAdaptation) {
  bars.SetActive(false);
  CameraAdapter& a = Adapt(0, 0);
  EXPECT_EQ(a.adjustor, 1.0f);
  EXPECT_EQ(CameraAdapter::mUIScale(), 1.0f);
  EXPECT_FALSE(bars.activeSelf());
  Adapt(1280, 0);
  EXPECT_EQ(CameraAdapter::mAdjustor(), 1.0f);
}

TEST_F(CameraAdapterTest, ChangeUIScaleCompoundsAndIsNeverReset) {
  Adapt(1280, 960);
  // The same argument halves the scale at each call, 1.0 to 0.5 to 0.25, so the calls multiply
  // rather than assign.
  CameraAdapter::ChangeUIScale(640.0f);
  EXPECT_FLOAT_EQ(CameraAdapter::mUIScale(), 0.5f);
  CameraAdapter::ChangeUIScale(640.0f);
  EXPECT_FLOAT_EQ(CameraAdapter::mUIScale(), 0.25f);
  Adapt(1280, 960);
  EXPECT_FLOAT_EQ(CameraAdapter::mUIScale(), 0.25f) << "a new adapter keeps the adjustor";
}

}  // namespace
}  // namespace kestrom
