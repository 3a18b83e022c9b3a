#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/shell/DelayToInvoke.h"

namespace kestrom::testing {
namespace {

// The build screen's use: a tenth of a second of game time, then the action once; a screen
// closed (destroyed) before that never runs it.
TEST(DelayToInvokeTest, WaitsItsDelayInGameTimeThenInvokesOnce) {
  engine::World world;
  world.time().SetTimeScale(3.0f);
  auto* caller = world.CreateObject("UI_weapon").AddComponent<DelayToInvoke>();
  int runs = 0;
  const engine::WaitingTask task = DelayToInvoke::DelayToInvokeDo([&] { ++runs; }, 0.1f);
  EXPECT_FLOAT_EQ(static_cast<float>(task.delaySeconds()), 0.1f);
  caller->Run(task);
  world.Frame(0.02);  // 0.06 game seconds
  EXPECT_EQ(runs, 0);
  world.Frame(0.02);  // 0.12
  EXPECT_EQ(runs, 1);
  caller->Run(task);  // a finished task stays finished
  for (int i = 0; i < 10; ++i) world.Frame(0.02);
  EXPECT_EQ(runs, 1);

  engine::Object& closing = world.CreateObject("closing");
  closing.AddComponent<DelayToInvoke>()->Run(DelayToInvoke::DelayToInvokeDo([&] { ++runs; }, 0.1f));
  world.Destroy(closing);
  for (int i = 0; i < 10; ++i) world.Frame(0.02);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace kestrom::testing
