/*
 * Fires projectiles between two real robots in the battle scene and measures the effect on their
 * cores' HP and buffs. Fire places a shot before robot 1 and the caller fills in its target and
 * damage before running frames. UntilHurt then waits for robot 2 to lose HP. The first test
 * carries its shots through to the end of the battle, and the second lays puddles and fires under
 * the robots.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/PlayerManager.h"
#include "game/common/Buff.h"
#include "game/projectiles/BulletMagic.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/BulletRocket.h"
#include "game/projectiles/BulletTurret.h"
#include "game/projectiles/BulletWater.h"
#include "game/projectiles/Fires.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

// The battle scene with two real robots: what the weapons will fire reaches the enemy's core.
class ProjectilesInBattle : public BegunBattleFixture {
 protected:
  // Spawned the way a weapon does: at the shooter's muzzle, facing its enemy, tag and fields set
  // before the first frame.
  engine::Object& Fire(const std::string& kind, const std::string& tag, glm::vec3 offset = {}) {
    engine::Object& shooter = Robot(1);
    // The muzzle point is 1 up and 1.5 along z in world axes, and the shooter's rotation turns the
    // shot but not this point. A caller's offset is in world axes too.
    engine::Object* shot = resources.Instantiate(
        kind, shooter.position() + glm::vec3(0, 1, 1.5f) + offset, shooter.rotation());
    EXPECT_NE(shot, nullptr) << kind;
    shot->SetTag(tag);
    return *shot;
  }
  // Frames until the enemy's HP drops; false when it never does within `seconds`.
  bool UntilHurt(double seconds) {
    // Taken afresh at every call, so each one waits for a further drop and not for damage already
    // dealt.
    const float before = Core(2).hp;
    // RunUntil takes a number of frames: 5 seconds at 0.02 s each are 250.
    return runner.RunUntil([&] { return Core(2).hp < before; }, static_cast<int>(seconds / 0.02));
  }
};

TEST_F(ProjectilesInBattle, ARocketAMagicShotAndATurretCostTheEnemyHpAndTheEndClearsThem) {
  engine::Object& enemy = Robot(2);
  const float full = Core(2).hp;

  auto* rocket = Fire("BulletRocket", "Player1").GetComponent<BulletRocket>();
  rocket->enemy = enemy.handle();
  rocket->damage = 10.0f;
  ASSERT_TRUE(UntilHurt(5.0)) << "the rocket's blast reaches the enemy";

  auto* magic = Fire("BulletMagic", "Player1Bullet").GetComponent<BulletMagic>();
  magic->enemy = enemy.handle();
  magic->me = Robot(1).handle();
  magic->damage = 5.0f;
  magic->lifeTime = 5.0f;
  ASSERT_TRUE(UntilHurt(5.0)) << "the magic shot reaches the enemy";

  // The -1 cancels Fire's height of 1, so the turret stands level with the shooter's origin, two
  // units to the side.
  auto* turret = Fire("BulletTurret", "Player1", {2, -1, 0}).GetComponent<BulletTurret>();
  turret->damage = 3.0f;
  turret->enemy = enemy.handle();
  ASSERT_TRUE(UntilHurt(14.0)) << "a turret shot reaches the enemy";
  // The three hits add up to at least 10 + 5 + 3 = 18, with 0.001 allowed for rounding.
  EXPECT_LT(Core(2).hp, full - 18.0f + 1e-3f);

  // A rocket on its way and the turret with rounds left when the battle ends.
  Fire("BulletRocket", "Player1").GetComponent<BulletRocket>()->enemy = enemy.handle();
  Frames(2);
  // Needed for the later checks to mean anything: had the turret already gone by itself, finding
  // none after the battle would prove nothing.
  ASSERT_FALSE(Named("BulletTurret").empty());
  Manager().GameOver("Player2");
  // Ending the battle marks the projectiles for removal, and this frame carries it out.
  Frames(1);
  for (const char* kind : {"BulletRocket", "BulletMagic", "BulletTurret", "BulletTurretBullet"}) {
    EXPECT_TRUE(Named(kind).empty()) << kind;
  }
  EXPECT_TRUE(world.FindComponent<BulletManager>()->bulletList.empty());
}

TEST_F(ProjectilesInBattle, AWaterBuffsTheRobotInItUntilItLeavesAndAFireBurnsEitherSide) {
  // A robot's held buffs are compared by name, so the id is first looked up in the catalogue. The
  // id must exist there, as the result is dereferenced at once.
  const auto holds = [&](int side, long long buffId) {
    const std::string& name = Catalogue().FindBuff(buffId)->_name;
    for (const Buff& b : Buffs(side).buffList) {
      if (b._name == name) return true;
    }
    return false;
  };
  const auto floorUnder = [&](int side) {
    glm::vec3 at = Robot(side).position();
    at.y = 0.0f;
    return at;
  };
  engine::Object* water = resources.Instantiate("BulletWater", floorUnder(1));
  ASSERT_NE(water, nullptr);
  // Long enough that the buff below ends because the water moved away, not because it dried up.
  water->GetComponent<BulletWater>()->lifeTime = 10.0f;
  Seconds(1.2);
  EXPECT_TRUE(holds(1, 6));
  EXPECT_FALSE(holds(2, 6));
  // The water is moved and the robot stays put, which makes this a real exit from the trigger.
  water->SetPosition({0, 0, 25});
  Frames(2);
  EXPECT_FALSE(holds(1, 6)) << "leaving the water ends its buff";

  for (int side : {1, 2}) {
    engine::Object* fire = resources.Instantiate("MortarFire", floorUnder(side));
    ASSERT_NE(fire, nullptr);
    fire->GetComponent<MortarFire>()->dps = 10.0f;
    // Starts the fire and its contact before the HP and the clock are read, so both cover the same
    // stretch of burning.
    Frames(1);
    const float before = Core(side).hp;
    const double from = world.time().now();
    Seconds(1.0);
    // At 10 damage a second the loss is about 10 HP. The elapsed time comes from the world clock,
    // which keeps whole-frame rounding out of the tolerance.
    EXPECT_NEAR(before - Core(side).hp, 10.0 * (world.time().now() - from), 0.05)
        << "side " << side;
    // Removed before the other side is measured, so that one fire burns at a time.
    world.Destroy(*fire);
  }
}

}  // namespace
}  // namespace kestrom::testing
