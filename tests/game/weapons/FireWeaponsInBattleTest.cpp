// The arm mortar's fire and the flame arm's ignition in whole battles fought from records, on a
// robot whose body pays for them: the heaviest body with the lightest legs (40 energy at the
// start, 2.5 a second). The first body with the first legs starts at 0 and gains 0.5 a second,
// so a mortar (20 a shell, paid only above 20) has its first shell 40 s into the fight, and a
// flame arm (4 a second, burning only above 4) holds the energy under an oil dropper's 10 for
// good: neither shows what the weapons do.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/battle/CoreSystem.h"
#include "game/records/TemplateRef.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace kestrom::testing {
namespace {

class FireWeaponsInBattle : public ::testing::Test {
 protected:
  // Level 1's robot and program on the paying body, with `left` and `right` (empty: none)
  // against level 2's robot stripped of its arms, so only the player's weapons hurt anyone.
  void Start(const char* left, const char* right) {
    ASSERT_TRUE(session.ready());
    const TemplateLookup lookup(world().GetService<engine::Resources>());
    DataPlayer player = *session.LevelRobot(0);
    player.body_slot_id = lookup.Load("Body_3");
    player.leg_slot_id = lookup.Load("Leg_1");
    player.left_slot_id = lookup.Load(left);
    player.right_slot_id = *right ? lookup.Load(right) : std::nullopt;
    ASSERT_TRUE(player.body_slot_id && player.leg_slot_id && player.left_slot_id);
    DataPlayer enemy = *session.LevelRobot(1);
    enemy.left_slot_id.reset();
    enemy.right_slot_id.reset();
    User user;
    user.EnemyTodayNum = 1;
    user.IsInTutorial = false;
    ASSERT_TRUE(session.Start(player, enemy, user));
  }

  engine::World& world() { return session.world(); }
  engine::Object& Robot(const char* side) { return *world().Find(side); }
  const CoreSystem& Core(const char* side) { return *Robot(side).GetComponent<CoreSystem>(); }

  // Whether `robot`'s root stands within the floor footprint of `patch`'s box trigger.
  static bool StandsIn(const engine::Object& robot, const engine::Object& patch) {
    const auto* box = patch.GetComponent<engine::BoxCollider>();
    if (!box) return false;
    const glm::vec3 apart = robot.position() - patch.position();
    return std::abs(apart.x) < box->size.x * 0.5f && std::abs(apart.z) < box->size.z * 0.5f;
  }

  engine::LogCapture log;
  BattleSession session{KESTROM_DATA_DIR, 1};
};

TEST_F(FireWeaponsInBattle, TheArmMortarsFireLandsUnderTheEnemyAndBurnsIt) {
  Start("ArmMortar", "");
  engine::Object& enemy = Robot("Player2");
  const float full = Core("Player2").hpMax;
  float burnt = 0.0f;  // what the enemy lost in frames it stood in a live mortar fire
  float lastHp = full;
  session.Run(60.0, [&](double) {
    const float hp = Core("Player2").hp;
    for (engine::Object* o : world().objects()) {
      if (o->name() == "MortarFire" && o->activeInHierarchy() && StandsIn(enemy, *o)) {
        burnt += lastHp - hp;
        break;
      }
    }
    lastHp = hp;
    return true;
  });
  EXPECT_GT(burnt, 0.0f) << "no mortar fire burnt the enemy standing in it";
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
}

TEST_F(FireWeaponsInBattle, TheFlameArmLightsTheOilItsRobotDrops) {
  Start("ArmOil", "ArmFireGun");
  const engine::Object* lit = nullptr;
  std::optional<glm::vec3> litAt;
  session.Run(60.0, [&](double) {
    for (engine::Object* o : world().objects()) {
      if (o->name() == "OilFire") litAt = o->position();
    }
    if (!litAt) return true;
    for (engine::Object* o : world().objects()) {
      if (o->name() == "BulletOil" && glm::distance(o->position(), *litAt) < 1e-4f) lit = o;
    }
    return false;
  });
  ASSERT_TRUE(litAt.has_value()) << "no oil caught fire";
  EXPECT_NE(lit, nullptr) << "the fire burns on an oil puddle";
  EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace kestrom::testing
