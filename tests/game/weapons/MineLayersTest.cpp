// What sets the mine layers apart: where the mine lies, and that the laid mine is a live one of
// the module's side.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "game/projectiles/Mines.h"
#include "tests/game/weapons/WeaponRig.h"

namespace kestrom::testing {
namespace {

class MineLayers : public ::testing::Test, public WeaponRig {};

TEST_F(MineLayers, ARaisedArmMineLaysOnTheFloorRightBelowTurnedLikeItsFirePoint) {
  MountModule("ArmMine", "LeftArm");
  // Raised before it is switched on, so a mine left at the height of the fire point would hang
  // well above the floor. The check that the module's y is above 2 makes sure this setup took
  // effect.
  ModuleObject().SetLocalPosition(ModuleObject().localPosition() + glm::vec3(0, 2.5f, 0));
  FixEnergy(100);
  SwitchOn();
  Step(1);
  const auto mines = Spawned("MineBullet");
  ASSERT_EQ(mines.size(), 1u);
  const glm::vec3 module = ModuleObject().position();
  EXPECT_GT(module.y, 2.0f);
  EXPECT_FLOAT_EQ(mines[0]->position().y, 0.0f);
  EXPECT_FLOAT_EQ(mines[0]->position().x, module.x);
  EXPECT_FLOAT_EQ(mines[0]->position().z, module.z);
  // Both are forward directions, so a dot product above 0.9999 allows less than one degree between
  // them.
  EXPECT_GT(glm::dot(mines[0]->forward(), Module().firePosition->forward()), 0.9999f);
  // The collider's tag is read one frame later, once the mine has had a step of its own.
  Step(1);
  EXPECT_EQ(mines[0]->GetComponent<MineBullet>()->mineCollider->tag(), "Player1Bullet");
}

TEST_F(MineLayers, TheElectricMineLayerPlacesWithoutAnEnemyAtItsFirePoint) {
  MountModule("BackEleMine", "Back");
  // Takes away the enemy after mounting, to show that laying this mine does not depend on one.
  Module().enemy = {};
  FixEnergy(100);
  SwitchOn();
  Step(1);
  const auto mines = Spawned("EleMineBullet");
  ASSERT_EQ(mines.size(), 1u);
  EXPECT_EQ(mines[0]->position(), Module().firePosition->position());
  EXPECT_EQ(mines[0]->tag(), "Player1");
  EXPECT_FLOAT_EQ(mines[0]->GetComponent<EleMineBullet>()->damage, 0.8f);
  // The fixed 100 less one payment of 20.
  EXPECT_FLOAT_EQ(Core(1).mp, 80.0f);
}

}  // namespace
}  // namespace kestrom::testing
