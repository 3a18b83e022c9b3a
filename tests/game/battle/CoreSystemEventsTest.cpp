/*
 * Covers what happens to a robot's core during a running battle: damage, death, healing, electric
 * hits, hit stop, rule indicators, weapon places, the timer and looking away. Events arrive either
 * as messages to the robot or as direct calls on the core, and the results are read from its
 * fields, the manager's verdict, the buff list and the UI. The base fixture supplies a battle that
 * has already begun, so a test that needs another starting status builds its own arena. Death is
 * the widest path: it ends the battle for both robots and leaves a delayed effect behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/battle/Weapon_Plank.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/common/MessageNames.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

using Status = CoreSystem::CoreStatus;

class CoreSystemEventsTest : public BegunBattleFixture {
 protected:
  std::string HpLabel(int side) {
    return ComponentOn<engine::ui::UILabel>(Core(side).numHP)->text();
  }
  float HpBar(int side) {
    return ComponentOn<engine::ui::UIProgressBar>(Core(side).hpSlide)->value();
  }
  // Rules are numbered from 1 while the list starts at 0.
  engine::Object* Tip(int rule) { return Core(1).ifTip[rule - 1].get(); }
  engine::ui::ButtonState TipState(int rule) {
    return Tip(rule)->GetComponent<engine::ui::UIButton>()->state();
  }
  int EffectsNamed(const std::string& name) {
    int count = 0;
    // The comparison adds 1 or 0, so effects that have left the world's list no longer count.
    for (engine::Object* o : world.objects()) count += o->name() == name;
    return count;
  }
};

TEST_F(CoreSystemEventsTest, DamageCountsOnlyForARobotInNormalStatus) {
  struct Case {
    Status status;
    float hpAfter;
  };
  // The status is chosen when a battle begins, so each case starts a fresh arena. Of 100 HP, a hit
  // of 30 leaves 70 only in Normal.
  for (const Case& c :
       {Case{Status::Normal, 70}, Case{Status::Invincible, 100}, Case{Status::NoBattle, 100}}) {
    BattleArena arena;
    arena.PrepareBattle();
    arena.BeginBattle(c.status);
    arena.world.Send(arena.Robot(2), msg::TakeDamage, 30);  // an int reaches the float operation
    EXPECT_FLOAT_EQ(arena.Core(2).hp, c.hpAfter) << static_cast<int>(c.status);
  }
}

// Reaching exactly 0 counts as death: 30 HP less 30 damage, with no overshoot needed.
TEST_F(CoreSystemEventsTest, DamageEqualToTheRemainingHpKillsAndNamesTheLoser) {
  Core(2).hp = 30.0f;
  Core(1).MoveForward();
  Core(2).MoveForward();
  Core(2).TakeDamage(30.0f);
  EXPECT_EQ(Core(2).hp, 0.0f);
  EXPECT_EQ(Manager().loser, "Player2");
  EXPECT_EQ(Core(1).coreStatus, Status::NoBattle) << "the verdict stops both robots";
  EXPECT_EQ(Core(2).coreStatus, Status::NoBattle);
  EXPECT_EQ(EffectsNamed("ParticleEffect_DieCharge"), 1);
  // The second effect is a delayed call, so it is first seen pending and is then found in the
  // world after 51 steps of 0.02 s.
  EXPECT_TRUE(Core(2).IsCallPending(delayed::DieEffect));
  Seconds(1.02);
  EXPECT_EQ(EffectsNamed("ParticleEffect_Die"), 1);
  // Damage that would kill the other robot afterwards is ignored: one verdict per battle.
  Core(1).TakeDamage(500.0f);
  // The verdict has put this robot into NoBattle, where damage no longer counts, so the loser
  // cannot be overwritten.
  EXPECT_FLOAT_EQ(Core(1).hp, 100.0f);
  EXPECT_EQ(Manager().loser, "Player2");
}

// 100 - 104.5 leaves -4.5. The label shows it as a whole number, -4, while hp and the bar stop at
// 0.
TEST_F(CoreSystemEventsTest, OverkillClampsHpButTheDisplayKeepsTheRemainder) {
  Core(1).TakeDamage(104.5f);
  EXPECT_EQ(Core(1).hp, 0.0f);
  EXPECT_EQ(HpLabel(1), "-4");
  EXPECT_EQ(HpBar(1), 0.0f);
  EXPECT_EQ(Manager().loser, "Player1");
}

TEST_F(CoreSystemEventsTest, DeathInAChallengeShowsOnlyTheFirstEffect) {
  Manager().gameType = PlayerManager::GameType::Challenge;
  Core(1).TakeDamage(200.0f);
  EXPECT_EQ(EffectsNamed("ParticleEffect_DieCharge"), 1);
  // Outside a challenge this call would be pending after a death, so its absence is what sets the
  // two modes apart.
  EXPECT_FALSE(Core(1).IsCallPending(delayed::DieEffect));
}

TEST_F(CoreSystemEventsTest, DeathSwitchesTheWeaponsOffAndClearsTheBuffs) {
  auto* plank = Part(1, "LeftArm")->GetComponentInChildren<Weapon_Plank>();
  world.Send(*Robot(1).FindChild("LeftArm"), msg::ArmOn, {}, engine::Required::Yes);
  // Confirms that the weapon is on and, below, that a buff is present; otherwise the checks after
  // the death would pass without proving anything.
  ASSERT_TRUE(plank->isOnFire);
  Buffs(1).AddBuff(1);
  ASSERT_EQ(Buffs(1).buffList.size(), 1u);
  Core(1).TakeDamage(100.0f);
  EXPECT_FALSE(plank->isOnFire);
  EXPECT_TRUE(Buffs(1).buffList.empty());
}

// 90 + 40 is cut to the maximum of 100. The second half shows that, unlike damage, healing does
// not depend on the status.
TEST_F(CoreSystemEventsTest, HealingStopsAtMaximumInEveryStatus) {
  Core(1).hp = 90.0f;
  Core(1).HPAdd(40.0f);
  EXPECT_FLOAT_EQ(Core(1).hp, 100.0f);
  Core(1).coreStatus = Status::Invincible;
  Core(1).hp = 50.0f;
  Core(1).HPAdd(20.0f);
  EXPECT_FLOAT_EQ(Core(1).hp, 70.0f);
}

// Half of 80 energy is 40, and the same 40 is taken from the 100 HP, leaving 60. An invincible
// robot loses the energy but keeps its health.
TEST_F(CoreSystemEventsTest, AnElectricHitDrainsEnergyAndHurtsWhereDamageCounts) {
  Core(1).mp = 80.0f;
  world.Send(Robot(1), msg::HitElectric, 0.5f);
  EXPECT_FLOAT_EQ(Core(1).hp, 60.0f);
  EXPECT_FLOAT_EQ(Core(1).mp, 40.0f);
  Core(2).coreStatus = Status::Invincible;
  Core(2).mp = 80.0f;
  Core(2).HitElectric(0.5f);
  EXPECT_FLOAT_EQ(Core(2).hp, 100.0f);
  EXPECT_FLOAT_EQ(Core(2).mp, 40.0f);
}

// One message carries a number and the other nothing, yet both robots end with the same single
// buff, so the payload plays no part.
TEST_F(CoreSystemEventsTest, HitStopAddsTheHitStopBuffWhateverItCarries) {
  world.Send(Robot(1), msg::HitStop, 12.5f);
  world.Send(Robot(2), msg::HitStop);
  for (int side : {1, 2}) {
    ASSERT_EQ(Buffs(side).buffList.size(), 1u);
    EXPECT_EQ(Buffs(side).buffList[0]._name, Catalogue().FindBuff(CoreSystem::kHitStopBuff)->_name);
  }
}

TEST_F(CoreSystemEventsTest, RuleIndicatorsFollowSwitchesAndOutcomes) {
  CoreSystem& core = Core(1);
  core.ifSetOff(2);
  EXPECT_FALSE(core.AIGroupIsOn[1]);
  EXPECT_FALSE(Tip(2)->activeSelf());
  // Rule 2 was closed just before, and a closed rule takes no outcome, so its button does not turn
  // Disabled.
  core.ifSetNoPass(2);
  EXPECT_EQ(TipState(2), engine::ui::ButtonState::Normal) << "a closed rule keeps its look";
  core.ifSetNoPass(1);
  EXPECT_EQ(TipState(1), engine::ui::ButtonState::Disabled);
  core.ifSetPass(1);
  EXPECT_EQ(TipState(1), engine::ui::ButtonState::Normal);
  core.ifSetNoPart(4);
  EXPECT_FALSE(Tip(4)->activeSelf());
  EXPECT_TRUE(core.AIGroupIsOn[3]) << "no cards hides the indicator only";
  core.ifSetOn(4);
  EXPECT_TRUE(Tip(4)->activeSelf());
  // Emptying the handle must not keep ifSetOff from closing the rule itself.
  core.ifTip[4] = {};  // an absent indicator is skipped
  core.ifSetOff(5);
  EXPECT_FALSE(core.AIGroupIsOn[4]);
}

// Five setters run per number, so five warnings are expected for each. The numbers sit just
// outside both ends and far beyond, and no switch may change.
TEST_F(CoreSystemEventsTest, RuleNumbersOutsideOneToEightAreIgnoredWithALogLine) {
  CoreSystem& core = Core(1);
  for (int rule : {0, 9, -1, 1000}) {
    engine::LogCapture log;
    core.ifSetOff(rule);
    core.ifSetOn(rule);
    core.ifSetPass(rule);
    core.ifSetNoPass(rule);
    core.ifSetNoPart(rule);
    EXPECT_EQ(log.Count("ignored rule", engine::LogLevel::Warning), 5) << rule;
  }
  EXPECT_EQ(core.AIGroupIsOn, std::vector<bool>(8, true));
}

TEST_F(CoreSystemEventsTest, WeaponPlaceStatusAndTheCoreTimer) {
  CoreSystem& core = Core(1);
  core.StatusLeftArmSetCoolDown();
  core.StatusRightArmSetOutOfAmmo();
  core.StatusBackSetCoolDown();
  EXPECT_EQ(core.leftArmStatus, CoreSystem::PartStatus::CoolDown);
  EXPECT_EQ(core.rightArmStatus, CoreSystem::PartStatus::OutOfAmmo);
  core.TimerStart();
  Seconds(2.0);
  core.TimerStop();
  // The timer is compared with this saved value after another half second, which shows that
  // stopping freezes it rather than clearing it.
  const float stopped = core.timer;
  EXPECT_NEAR(stopped, 2.0f, 0.021f);
  Seconds(0.5);
  EXPECT_EQ(core.timer, stopped);
  core.TimerReset();
  EXPECT_EQ(core.timer, 0.0f);
  // Whole seconds in whole steps: 250 steps of 0.02 s read 5, not 4.99999.
  core.TimerStart();
  // Truncation makes the check strict: a sum of steps that fell just short of a whole second would
  // read one less.
  for (int second = 1; second <= 8; ++second) {
    Frames(50);
    EXPECT_EQ(std::trunc(core.timer), second) << "after " << 50 * second << " steps";
  }
  core.TimerStop();
  // The recomputation of the next battle puts every place back to normal.
  core.Reset();
  // Reset only schedules the recomputation, so the places are not normal until a little over a
  // second has passed.
  Seconds(1.02);
  EXPECT_EQ(core.leftArmStatus, CoreSystem::PartStatus::Normal);
  EXPECT_EQ(core.rightArmStatus, CoreSystem::PartStatus::Normal);
  EXPECT_EQ(core.backStatus, CoreSystem::PartStatus::Normal);
}

TEST_F(CoreSystemEventsTest, LookingAwayEndsAfterTheGivenTime) {
  Core(1).StopLookEnemy(0.5f);
  Robot(1).SetEulerAngles({0, 90, 0});
  // At 0.3 s the half second is still running and the turn holds; at 0.6 s it is over and the
  // robot faces its enemy again.
  Seconds(0.3);
  EXPECT_NEAR(Robot(1).eulerAngles().y, 90.0f, 1e-3f);
  Seconds(0.3);
  EXPECT_TRUE(Core(1).isLookEnemy);
  EXPECT_NEAR(Robot(1).eulerAngles().y, 0.0f, 1e-3f) << "Player1 faces Player2 along +z again";
}

}  // namespace
}  // namespace kestrom::testing
