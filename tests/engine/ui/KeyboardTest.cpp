#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/ui/Keyboard.h"

namespace engine::ui {
namespace {

// Polls the fire key each frame, as the back mount does.
class FirePoller : public Component {
 public:
  static void Describe(ComponentDescriptor<FirePoller>&) {}
  void Update() override { downs.push_back(world().GetService<Keyboard>()->WentDown("fire")); }
  std::vector<bool> downs;
};
KESTROM_REGISTER_COMPONENT(FirePoller);

TEST(Keyboard, AKeyWentDownInExactlyOneFramePerPress) {
  World world;
  auto& keyboard = world.AddService<Keyboard>(world);
  auto* poller = world.CreateObject("Back").AddComponent<FirePoller>();
  world.Frame(0.02);

  keyboard.Press("fire");
  world.Frame(0.02);
  keyboard.Press("fire");  // held down: the system's key repeat is not a new press
  world.Frame(0.02);
  EXPECT_TRUE(keyboard.IsHeld("fire"));
  keyboard.Release("fire");
  world.Frame(0.02);
  EXPECT_TRUE(keyboard.WentUp("fire"));
  keyboard.Press("fire");  // a quick tap between two frames still counts
  keyboard.Release("fire");
  world.Frame(0.02);
  world.Frame(0.02);

  EXPECT_EQ(poller->downs, (std::vector<bool>{false, true, false, false, true, false}));
  EXPECT_FALSE(keyboard.IsHeld("fire"));
  EXPECT_FALSE(keyboard.WentDown("escape"));
}

}  // namespace
}  // namespace engine::ui
