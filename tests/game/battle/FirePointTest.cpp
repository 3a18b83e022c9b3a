/*
 * Puts a flame on a robot during a battle, lets time run, and compares the robot's health with the
 * number of "Light" messages a trigger at the same spot received. The flame learns its side from
 * the tag of an ancestor a fixed number of levels up, so the helper builds that chain to a chosen
 * depth. Burning depends on that side, while lighting goes on in each of the tests.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/FirePoint.h"
#include "game/common/MessageNames.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

// Stands for an oil puddle: counts the "Light" it receives.
class LightCounter : public engine::Component {
 public:
  // Binds the method to the message name, so a "Light" sent by name reaches it and raises the
  // count.
  static void Describe(engine::ComponentDescriptor<LightCounter>& d) {
    d.Operation(msg::Light, &LightCounter::Light);
  }
  void Light() { ++lit; }
  int lit = 0;
};
KESTROM_REGISTER_COMPONENT(LightCounter);

class FirePointTest : public BegunBattleFixture {
 protected:
  // A flame at `at`, `depth` levels below an object tagged `side` (the module's own layout
  // puts the side five levels up).
  FirePoint& Flame(const std::string& side, int depth, glm::vec3 at) {
    engine::Object* parent = &world.CreateObject("Side");
    parent->SetTag(side);
    // Starts at 1 because the side object is itself the first level. A depth of 5 adds four
    // "Level" objects, which makes the side the flame's fifth ancestor.
    for (int i = 1; i < depth; ++i) parent = &world.CreateObject("Level", parent);
    engine::Object& flame = world.CreateObject("Flame", parent);
    flame.SetPosition(at);
    auto* box = flame.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = glm::vec3(2.0f);
    return *flame.AddComponent<FirePoint>();
  }
  LightCounter& Puddle(glm::vec3 at, const std::string& tag) {
    engine::Object& puddle = world.CreateObject("Puddle");
    puddle.SetTag(tag);
    puddle.SetPosition(at);
    puddle.AddComponent<engine::BoxCollider>()->isTrigger = true;
    return *puddle.AddComponent<LightCounter>();
  }
};

TEST_F(FirePointTest, BurnsTheEnemyAtItsRatePerSecondAndLightsEverything) {
  const glm::vec3 atEnemy = Robot(2).position() + glm::vec3(0, 1, 0);
  Flame("Player1", FirePoint::kSideLevels, atEnemy);
  LightCounter& oil = Puddle(atEnemy, "Untagged");
  Seconds(1.0);
  // Ten health per second takes 100 to 90 in one second. The tolerance leaves room for about one
  // 0.02 s step, which burns 0.2.
  EXPECT_NEAR(Core(2).hp, 90.0f, 0.25f);
  EXPECT_GE(oil.lit, 49);
}

TEST_F(FirePointTest, ItsOwnSideIsNotBurnedButStillLit) {
  const glm::vec3 atOwn = Robot(1).position() + glm::vec3(0, 1, 0);
  Flame("Player1", FirePoint::kSideLevels, atOwn);
  LightCounter& ownMine = Puddle(atOwn, "Player1");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Core(1).hp, 100.0f);
  EXPECT_GT(ownMine.lit, 0);
}

TEST_F(FirePointTest, WithoutItsSideAncestorItBurnsNobody) {
  const glm::vec3 atEnemy = Robot(2).position() + glm::vec3(0, 1, 0);
  // Here the chain is Side, Level, Flame. The tag is right but sits two levels up, so the flame
  // finds no side and must harm nobody.
  Flame("Player1", 2, atEnemy);  // too shallow: nothing five levels up
  LightCounter& oil = Puddle(atEnemy, "Untagged");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(Core(2).hp, 100.0f);
  EXPECT_GT(oil.lit, 0);
}

}  // namespace
}  // namespace kestrom::testing
