/*
 * Drives the buff list of robot 1 through a begun battle and checks what buffs do to hp, speed and
 * energy, and when they leave the list. A buff is added by its catalogue id, but its modifier is
 * applied only when the frame's pass reaches it; removing it later takes the modifier back. The
 * pass works in list order, so the order of the AddBuff calls matters in several tests. A frame
 * lasts 0.02 s, which explains most of the expected amounts and tolerances.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/common/MessageNames.h"
#include "game/shell/UIItemBuff.h"
#include "support/BattleArena.h"

namespace kestrom::testing {
namespace {

using Type = Buff::BuffTypeEnum;
using Status = CoreSystem::CoreStatus;

class BuffSystemTest : public BegunBattleFixture {
 protected:
  // Appends a buff template to the catalogue and answers its id.
  int Define(std::string name, Type type, float value, float lifeTime, bool hitRemove = false) {
    Buff buff;
    buff._name = std::move(name);
    buff._type = type;
    buff._value = value;
    buff._lifeTime = lifeTime;
    buff._hitRemove = hitRemove;
    buff._hintText = "hint of " + buff._name;
    Catalogue().allBuff.Add(buff);
    // An id is a position in the catalogue, so the template just appended has the last one: added
    // to five others, it gets id 5.
    return static_cast<int>(Catalogue().allBuff.size()) - 1;
  }
  // The result points into the live list or is null, so ask again after a frame instead of keeping
  // it.
  const Buff* Active(const std::string& name) {
    for (const Buff& b : Buffs(1).buffList) {
      if (b._name == name) return &b;
    }
    return nullptr;
  }
  CoreSystem& core() { return Core(1); }
  BuffSystem& buffs() { return Buffs(1); }
};

TEST_F(BuffSystemTest, AddingAnActiveBuffAgainKeepsTheOneCopyAndItsClock) {
  const int heal = Define("Heal", Type::heal, 1, 10);
  engine::LogCapture log;
  world.Send(Robot(1), msg::AddBuff, heal);
  Seconds(1.0);
  buffs().AddBuff(heal);
  ASSERT_EQ(buffs().buffList.size(), 1u);
  // One second has passed since the first add. A clock restarted by the second add would read 0;
  // the tolerance allows for one frame of 0.02 s.
  EXPECT_NEAR(buffs().buffList[0]._currentTime, 1.0f, 0.021f);
  EXPECT_EQ(log.Count("AddBuff Heal", engine::LogLevel::Debug), 1);
}

TEST_F(BuffSystemTest, AnIdOutsideTheCatalogueIsIgnoredWithALogLine) {
  for (int id : {-1, 13, 100000}) {
    engine::LogCapture log;
    // Each id is tried once for adding and once for removing, which makes the two warnings
    // expected below.
    buffs().AddBuff(id);
    buffs().RemoveBuffByID(id);
    EXPECT_EQ(log.Count("no buff template", engine::LogLevel::Warning), 2) << id;
  }
  EXPECT_TRUE(buffs().buffList.empty());
  engine::LogCapture log;
  // RemoveBuff takes a position in the active list, not a catalogue id. The list is empty here, so
  // even position 0 is outside it.
  buffs().RemoveBuff(0);
  buffs().RemoveBuff(-3);
  EXPECT_EQ(log.Count("no buff at list position", engine::LogLevel::Warning), 2);
}

TEST_F(BuffSystemTest, TwoTimedBuffsEndingInTheSameFrameBothGo) {
  buffs().AddBuff(4);  // Acid, dot 3/s for 5 s
  buffs().AddBuff(8);  // AcidHit, dot 2/s for 5 s
  Seconds(4.9);
  EXPECT_EQ(buffs().buffList.size(), 2u);
  // Carries both clocks from 4.9 s to just past 5 s, so the two entries expire in one pass;
  // removing the first must not make the pass miss the second.
  Seconds(0.12);
  EXPECT_TRUE(buffs().buffList.empty());
  // Over 5 s the two buffs take 3 * 5 + 2 * 5 = 25 hp.
  EXPECT_NEAR(core().hp, 100.0f - 25.0f, 0.2f);
}

TEST_F(BuffSystemTest, ABuffRemovedDuringThePassIsSkippedAndTheOthersRunOnce) {
  // The list order is Burn, Fragile, Rush. When Burn's hit removes Fragile, Rush moves up one
  // position in the middle of the pass, where it could easily be skipped or run twice.
  const int dot = Define("Burn", Type::dot, 10, 5);
  const int shield = Define("Fragile", Type::speed, 0.5f, 5, /*hitRemove=*/true);
  const int rush = Define("Rush", Type::speed, 0.25f, 5);
  buffs().AddBuff(dot);
  buffs().AddBuff(shield);
  buffs().AddBuff(rush);
  Frames(1);
  // The burn's hit removed "Fragile" before its turn: it never applied its modifier.
  EXPECT_EQ(Active("Fragile"), nullptr);
  ASSERT_NE(Active("Rush"), nullptr);
  EXPECT_NEAR(Active("Rush")->_currentTime, 0.02f, 1e-6f) << "processed exactly once";
  // Only Rush counts: 1 + 0.25. Undoing Fragile although it had not been applied would leave 0.75.
  EXPECT_FLOAT_EQ(core().speedBuffFix, 1.25f);
}

TEST_F(BuffSystemTest, ADeathDuringThePassProcessesNothingAfterIt) {
  // One frame deals 10000 * 0.02 = 200 damage, more than the full 100 hp, so the death empties the
  // list while the pass is still working on it.
  const int dot = Define("Lethal", Type::dot, 10000, 5);
  const int rush = Define("Rush", Type::speed, 0.5f, 5);
  buffs().AddBuff(dot);
  buffs().AddBuff(rush);
  Frames(1);
  EXPECT_EQ(core().hp, 0.0f);
  EXPECT_TRUE(buffs().buffList.empty());
  EXPECT_FLOAT_EQ(core().speedBuffFix, 1.0f) << "the cleared speed buff never ran";
}

TEST_F(BuffSystemTest, SpeedFactorsAddAndUndo) {
  buffs().AddBuff(3);  // Oil, slow 0.4, held
  const int rush = Define("Rush", Type::speed, 0.5f, 5);
  buffs().AddBuff(rush);
  Frames(1);
  // The changes add to a base of 1: 1 - 0.4 + 0.5 = 1.1. Multiplying them would give 0.9.
  EXPECT_FLOAT_EQ(core().speedBuffFix, 1.1f);
  buffs().RemoveBuffByID(3);
  EXPECT_FLOAT_EQ(core().speedBuffFix, 1.5f);
  // Undoing a speed buff never takes the factor below 0.
  core().speedBuffFix = 0.2f;
  // Taking 0.5 from 0.2 would give -0.3, so this removal has to stop at 0.
  world.Send(Robot(1), msg::RemoveBuffByID, rush);
  EXPECT_FLOAT_EQ(core().speedBuffFix, 0.0f);
  EXPECT_TRUE(buffs().buffList.empty());
}

TEST_F(BuffSystemTest, AnEnergyBuffAddedInTheSetUpWorksFromTheFirstBattleFrame) {
  const int charge = Define("Charge", Type::mpadd, 1.0f, 0);
  // Outside a battle the buff waits in the list without being applied, so mpAddFix is still 1
  // after half a second and becomes 2 with the first battle frame.
  core().coreStatus = Status::NoBattle;
  buffs().AddBuff(charge);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(core().mpAddFix, 1.0f);
  BeginBattle();
  Frames(1);
  EXPECT_FLOAT_EQ(core().mpAddFix, 2.0f);
  buffs().RemoveBuffByID(charge);
  EXPECT_FLOAT_EQ(core().mpAddFix, 1.0f);
}

TEST_F(BuffSystemTest, HealingBuffsAndTheMaximum) {
  const int heal = Define("Heal", Type::heal, 100, 10);
  const int hot = Define("Warm", Type::hot, 100, 0);
  // Both buffs give 100 * 0.02 = 2 hp per frame. From 99.5 that makes 101.5, which heal cuts to
  // 100 while hot lets it stand for one frame.
  core().hp = 99.5f;
  buffs().AddBuff(heal);
  Frames(1);
  EXPECT_FLOAT_EQ(core().hp, 100.0f) << "heal never passes the maximum";
  buffs().RemoveAllBuff();
  core().hp = 99.5f;
  buffs().AddBuff(hot);
  Frames(1);
  EXPECT_FLOAT_EQ(core().hp, 101.5f) << "hot may pass it by one frame's share";
  Frames(1);
  EXPECT_FLOAT_EQ(core().hp, 100.0f);
}

TEST_F(BuffSystemTest, DamageRemovesHitRemovableBuffsEvenFromItsOwnDot) {
  const int fragile = Define("Fragile", Type::slow, 0.3f, 0, /*hitRemove=*/true);
  const int sturdy = Define("Sturdy", Type::slow, 0.2f, 0);
  buffs().AddBuff(fragile);
  buffs().AddBuff(sturdy);
  buffs().AddBuff(4);  // Acid dot, added last: its hit comes after the slows applied
  Frames(1);
  EXPECT_EQ(Active("Fragile"), nullptr);
  EXPECT_NE(Active("Sturdy"), nullptr);
  // Both slows had been applied, giving 1 - 0.3 - 0.2 = 0.5, before the dot's hit removed Fragile
  // and gave its 0.3 back.
  EXPECT_FLOAT_EQ(core().speedBuffFix, 0.8f) << "the removed slow was undone";
}

TEST_F(BuffSystemTest, SlowByMassRunsOnAClockScaledByMass) {
  struct Case {
    float mass;
    double endsAfter;
  };
  // The life time of 20 is used up at a rate equal to the mass: 20 / 10 = 2 s and 20 / 4 = 5 s.
  // Each case is sampled 0.1 s before that moment and one frame after it.
  for (const Case& c : {Case{10, 2.0}, Case{4, 5.0}}) {
    BattleArena arena;
    arena.PrepareBattle();
    arena.BeginBattle();
    Buff heavy;
    heavy._name = "Heavy";
    heavy._type = Type::slowByMass;
    heavy._value = 0.5f;
    heavy._lifeTime = 20;
    arena.Catalogue().allBuff.Add(heavy);
    arena.Core(1).mass = c.mass;
    arena.Buffs(1).AddBuff(static_cast<int>(arena.Catalogue().allBuff.size()) - 1);
    arena.Seconds(c.endsAfter - 0.1);
    EXPECT_EQ(arena.Buffs(1).buffList.size(), 1u) << c.mass;
    EXPECT_FLOAT_EQ(arena.Core(1).speedBuffFix, 0.5f);
    arena.Seconds(0.12);
    EXPECT_TRUE(arena.Buffs(1).buffList.empty()) << c.mass;
    EXPECT_FLOAT_EQ(arena.Core(1).speedBuffFix, 1.0f);
  }
}

TEST_F(BuffSystemTest, ADotHurtsOnlyWhereDamageCountsAndExpiresOnTime) {
  const int dot = Define("Burn", Type::dot, 5, 3);
  buffs().AddBuff(dot);
  Buffs(2).AddBuff(dot);
  // An invincible core loses no hp, yet the buff's clock keeps running, so both robots must end
  // with an empty list.
  Core(2).coreStatus = Status::Invincible;
  Seconds(3.02);
  // 5 per second for 3 s takes 15 hp from 100; the tolerance covers one frame's share of 0.1.
  EXPECT_NEAR(core().hp, 85.0f, 0.11f);
  EXPECT_FLOAT_EQ(Core(2).hp, 100.0f);
  EXPECT_TRUE(buffs().buffList.empty());
  EXPECT_TRUE(Buffs(2).buffList.empty());
}

TEST_F(BuffSystemTest, ResetClearsTheBuffsSoNoneUndoesOntoTheFreshFactors) {
  const int rush = Define("Rush", Type::speed, 0.5f, 1.5f);
  buffs().AddBuff(rush);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(core().speedBuffFix, 1.5f);
  // Reset puts the speed factor back to 1, so the buff has to leave with it. If it stayed, its
  // expiry at 1.5 s would take 0.5 from the fresh factor and leave 0.5.
  core().Reset();
  EXPECT_TRUE(buffs().buffList.empty());
  Seconds(1.02);  // the buff would have expired inside this second
  EXPECT_FLOAT_EQ(core().speedBuffFix, 1.0f);
}

TEST_F(BuffSystemTest, TheIconRowShowsOneItemPerBuffInListOrder) {
  buffs().AddBuff(1);
  buffs().AddBuff(3);
  Frames(1);  // the rebuilt rows replaced the old ones at the flush
  engine::Object* panel = buffs().buffHintPanel.get();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->childCount(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    engine::Object* item = panel->child(i);
    // Items stand 60 units apart by list position, which ties each icon to the buff at the same
    // index.
    EXPECT_FLOAT_EQ(item->localPosition().x, 60.0f * static_cast<float>(i));
    auto* icon = item->GetComponent<UIItemBuff>();
    ASSERT_NE(icon, nullptr);
    // The catalogue's hint key, shown as its localized text.
    EXPECT_EQ(ComponentOn<engine::ui::UILabel>(icon->desLabel)->text(),
              LocalText(world, buffs().buffList[i]._hintText));
    // Guards the comparison above, which would also hold if both sides showed the untranslated
    // key.
    EXPECT_NE(ComponentOn<engine::ui::UILabel>(icon->desLabel)->text(),
              buffs().buffList[i]._hintText);
  }
  buffs().RemoveAllBuff();
  // The icons of removed buffs are gone only after the frame's flush, so the row is counted after
  // it.
  Frames(1);
  EXPECT_EQ(panel->childCount(), 0u);
}

}  // namespace
}  // namespace kestrom::testing
