// The robot build screen, clicked by a signed-in player against the local server: the tiles of
// each tab, the preview's statistics, the gear builds and leaving with the bag update.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIScrollView.h"
#include "game/battle/CoreSystem.h"
#include "game/garage/UIBagManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "server/GameServer.h"
#include "server/InventoryStore.h"
#include "support/CliBattle.h"
#include "support/ScreenFixture.h"

namespace kestrom::testing {
namespace {

// The starter robot of a fresh account: body 0, arms 0 (left) and 1 (right) of two planks,
// leg 0, head 0, no back module.
class BuildScreenTest : public ScreenTest {
 public:
  // A player past the tutorial, whose menu shows the garage button from the login on.
  void SetUp() override { ASSERT_TRUE(SignInByClicks("pilot")); }
  using ScreenTest::screen;

  // Items the account owns beyond the starter kit, given before the garage asks for the bag.
  void Give(InventoryTypeCode kind, int catalogueId, int count = 1) {
    // Given items follow the starter ones in their tab: with the starter leg at position 0, a
    // given leg takes position 1. A failed ASSERT leaves only this helper, so the calling test
    // goes on, already marked as failed.
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(server.game().inventory().AddItem(
          userId, InventoryItemDB{0, static_cast<int>(kind), catalogueId, false, {}}));
    }
  }

  // Call this after Give, so that the bag the garage receives holds the new items; tests that
  // spoil the bag or plant a build do so after it, on the data already received.
  void OpenGarage() {
    ASSERT_TRUE(Open({"UI_weapon", "UI_main_menu", "Gear"}));
    Advance(0.6);  // the parts have started and the first statistics are shown
  }

  // The fixture's click runs a frame after it: a redrawn tab's old tiles go at its end.
  bool ClickTile(int i) { return Click(Tile(i)); }
  // The number is the item's position in the open tab's list, the same number the *_bag_id fields
  // hold, and not its catalogue id.
  static std::string Tile(int i) { return "Bag/List/Item" + std::to_string(i); }

  // The reply counts as handled once the loading overlay is gone. Call it after a click that sends
  // a request and before looking at what the reply changed.
  bool Answered() {
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  BagManager& Bag() { return Find<BagManager>(); }
  DataBase& Catalogue() { return Find<DataBase>(); }
  UIBagManager& Screen() { return Find<UIBagManager>(); }
  CoreSystem& PreviewCore() {
    auto* core = world->Find("PlayerPreview")->GetComponent<CoreSystem>();
    EXPECT_TRUE(core);
    return *core;
  }
  // Slot 0 is the player's own robot, the one this screen rebuilds and whose score it stores on
  // leaving.
  DataPlayer& Robot() { return *players->Slot(0); }
  std::string Text(std::string_view key) {
    return world->GetService<engine::ui::Localization>()->Get(key);
  }
  std::string HintText() { return screen.Label("GearBuildHint/Label"); }
};

TEST_F(BuildScreenTest, SevenLegsFillThreeRowsOfThree) {
  // Six more besides the starter leg make seven, enough to fill two rows and begin a third.
  Give(InventoryTypeCode::Leg, 1, 6);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonLeg"));
  // Columns are 138 apart and rows 164 apart, starting at (84, -97). Tile 6 is in column 6 % 3 = 0
  // and row 6 / 3 = 2, which gives x = 84 and y = -97 - 2 * 164 = -425.
  const float expected[7][2] = {{84, -97},   {222, -97},  {360, -97}, {84, -261},
                                {222, -261}, {360, -261}, {84, -425}};
  for (int i = 0; i < 7; ++i) {
    const engine::Object* tile = screen.Find(Tile(i));
    ASSERT_TRUE(tile) << i;
    EXPECT_FLOAT_EQ(tile->localPosition().x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(tile->localPosition().y, expected[i][1]) << i;
  }
  EXPECT_FALSE(screen.Find(Tile(7)));
  // The tab's own button is the one that cannot be pressed.
  EXPECT_FALSE(screen.Touchable("Tabs/ButtonLeg"));
  EXPECT_TRUE(screen.Touchable("Tabs/ButtonBody"));
}

TEST_F(BuildScreenTest, AnotherTabScrollsBackAndARedrawOfTheSameTabKeepsTheScroll) {
  // Together with the two starter planks the arm tab has seven tiles: planks at positions 0 and 1,
  // guns at 2 to 6.
  Give(InventoryTypeCode::Arm, 2, 5);
  OpenGarage();
  auto* scroll = screen.Find("Bag/List")->GetComponent<engine::ui::UIScrollView>();
  ASSERT_TRUE(scroll);
  // The body tab is scrolled first, so that the zero found after the click comes from the change
  // of tab and not from a list that never moved.
  scroll->Scroll({0.0f, 120.0f});
  ASSERT_TRUE(Click("Tabs/ButtonLeft"));
  EXPECT_FLOAT_EQ(scroll->offset().y, 0.0f);
  scroll->Scroll({0.0f, 120.0f});
  // The offset is read back instead of taken to be 120, so the comparison below holds even if the
  // view limits how far it scrolls.
  const glm::vec2 scrolled = scroll->offset();
  ASSERT_TRUE(ClickTile(3));  // equips an arm gun on the left: the same tab is drawn again
  EXPECT_EQ(Bag().dataPlayerBag.left_bag_id, 3);
  EXPECT_EQ(scroll->offset(), scrolled);
}

TEST_F(BuildScreenTest, AnArmOnTheRightIsMarkedAndCannotBePickedOnTheLeft) {
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonLeft"));
  // Both arms share one list. The starter robot has position 0 on the left and 1 on the right, so
  // tile 1 must be blocked here although the left arm does not use it.
  for (int i : {0, 1}) {  // the left arm's own tile and the right arm's
    EXPECT_TRUE(screen.Shown(Tile(i) + "/Equipped")) << i;
    EXPECT_FALSE(screen.Touchable(Tile(i))) << i;
    EXPECT_EQ(screen.ui().ButtonStateOf(screen.Full(Tile(i))), engine::ui::ButtonState::Disabled)
        << i;
  }
}

TEST_F(BuildScreenTest, TheEquippedBackTileTakesTheBackOffAndTheMassLeavesIt) {
  Give(InventoryTypeCode::Back, 7);  // a mortar of mass 2
  OpenGarage();
  // Taken once the starter parts have written their masses; the later checks compare with this
  // value and so do not depend on what the other parts weigh.
  const float without = PreviewCore().mass;
  ASSERT_TRUE(Click("Tabs/ButtonBack"));
  EXPECT_FALSE(screen.Shown("Intros/IntroBack"));
  ASSERT_TRUE(ClickTile(0));
  // The statistics follow a change by 0.5 s, so 0.6 s is enough for them to be refreshed.
  Advance(0.6);
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, 0);
  ASSERT_TRUE(Robot().back_slot_id);
  EXPECT_FLOAT_EQ(PreviewCore().mass, without + 2.0f);
  EXPECT_TRUE(screen.Shown("Intros/IntroBack"));
  EXPECT_TRUE(screen.Shown(Tile(0) + "/Equipped"));
  EXPECT_FALSE(screen.Label("Intros/IntroBack/Label").empty());

  ASSERT_TRUE(ClickTile(0));  // still clickable while equipped: it empties the slot
  Advance(0.6);
  // -1 stands for no module, because 0 is a valid position and was the equipped one a moment ago.
  // The placement, the robot's slot, the item's mark, the score and the mass must be cleared
  // together.
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, -1);
  EXPECT_FALSE(Robot().back_slot_id);
  EXPECT_FALSE(Bag().BagBack[0].isEquipped);
  EXPECT_EQ(Screen().ScoreBack, 0);
  EXPECT_FLOAT_EQ(PreviewCore().mass, without);
  EXPECT_FALSE(screen.Shown(Tile(0) + "/Equipped"));
}

// One set of core values and what the screen must show for it. The values are written straight
// into the preview's core, so the cases do not depend on which catalogue parts happen to have such
// masses.
struct StatisticsCase {
  const char* name;
  float body, left, right, back;  // part masses
  float overload, Ek;
  // Set only when the summed mass exceeds the overload: 4 + 2 + 2 + 2 = 10 against 10 gives no
  // warning, 4 + 2 + 2 + 2.5 = 10.5 does.
  bool warning;
  const char* speed;
};

class BuildScreenStatisticsTest : public BuildScreenTest,
                                  public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(BuildScreenStatisticsTest, TheLabelAndTheWarningFollowThePreviewsCore) {
  const StatisticsCase& c = GetParam();
  Give(InventoryTypeCode::Leg, 1);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonLeg"));
  // A change; its fresh parts have written their masses by the end of the click's frame, and
  // the fixture's masses replace them before the statistics follow 0.5 s later.
  ASSERT_TRUE(ClickTile(1));
  // The core is fetched after the click, so the masses are written to the core the preview has
  // once the leg is changed.
  CoreSystem& core = PreviewCore();
  core.massBody = c.body;
  core.massLeft = c.left;
  core.massRight = c.right;
  core.massBack = c.back;
  core.overload = c.overload;
  core.Ek = c.Ek;
  Advance(0.6);
  EXPECT_EQ(screen.Shown("Overload"), c.warning);
  const float mass = c.body + c.left + c.right + c.back;
  // The case fixes mass, overload and speed; mpAdd and hp are read from the core, so changing the
  // starter parts' values does not break the comparison.
  EXPECT_EQ(screen.Label("Statistics"),
            world->GetService<engine::ui::Localization>()->Format(
                "UI_WEAPON_INFO", {mass, c.overload, core.mpAdd, c.speed, core.hp}));
}

// The expected speeds equal sqrt(2 * Ek / mass), to one decimal. For Above that is sqrt(2 * 21 /
// 10.5) = sqrt(4) = 2.0, and for Below sqrt(2 * 44.4132 / 9) = 3.14, shown as 3.1. Massless has no
// such quotient and must show 0.0 despite its Ek of 50.
INSTANTIATE_TEST_SUITE_P(
    Masses, BuildScreenStatisticsTest,
    ::testing::Values(StatisticsCase{"Below", 4, 2, 2, 1, 10, 44.4132f, false, "3.1"},
                      StatisticsCase{"AtTheLimit", 4, 2, 2, 2, 10, 49.348f, false, "3.1"},
                      StatisticsCase{"Above", 4, 2, 2, 2.5f, 10, 21, true, "2.0"},
                      StatisticsCase{"Massless", 0, 0, 0, 0, 10, 50, false, "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved gear build as the bag reply brings it.
DataGearBuild Saved(int body, int left, int right, int leg, int head, int back) {
  // Id 7 differs from the 0 of an untouched slot and from the -1 of a build just saved on the
  // screen. The arguments are bag positions in the order body, left, right, leg, head, back, with
  // -1 for an empty place.
  return DataGearBuild{7, std::string(), body, left, right, leg, head, back};
}

// One press of a gear button: the state before it, the message it must bring and a check of what
// it changed.
struct GearCase {
  const char* name;
  bool select;                          // gear build slot 1 selected first
  // Without a value the slot stays as the login left it, which is empty for a fresh account.
  std::optional<DataGearBuild> stored;  // what slot 1 holds
  const char* button;
  const char* message;  // the message panel's key; none: the panel stays shut
  // Takes the base fixture, since GearBuildTest is only defined below; checks that need
  // ExpectPlacement cast back to it.
  std::function<void(BuildScreenTest&)> check;
};

class GearBuildTest : public BuildScreenTest, public ::testing::WithParamInterface<GearCase> {
 public:
  void ExpectPlacement(int body, int left, int right, int leg, int head, int back) {
    const DataPlayerBag& p = Bag().dataPlayerBag;
    // Compared as whole vectors, so a failure prints the six positions side by side.
    EXPECT_EQ(std::vector<int>({p.body_bag_id, p.left_bag_id, p.right_bag_id, p.leg_bag_id,
                                p.head_bag_id, p.back_bag_id}),
              std::vector<int>({body, left, right, leg, head, back}));
  }
};

// The casts to GearBuildTest hold because these checks are run only from that fixture's own test
// body, which passes *this. Do not use them from another fixture.
struct GearChecks {
  static void Unchanged(BuildScreenTest& t) {
    // The starter placement: arms 0 and 1, position 0 for body, leg and head, and -1 for the
    // missing back module.
    static_cast<GearBuildTest&>(t).ExpectPlacement(0, 0, 1, 0, 0, -1);
    EXPECT_FALSE(t.screen.Shown("GearBuildRename"));
  }
  static void SavedAsNew(BuildScreenTest& t) {
    const DataGearBuild& build = t.Bag().gearBuild[0];
    // A build saved into an empty slot has -1 for its id, which tells it from the 0 of a slot
    // never saved to, and takes over the current placement.
    EXPECT_EQ(build.ID, -1);
    EXPECT_EQ(std::vector<int>({build.BodyId, build.LeftId, build.RightId, build.LegId,
                                build.HeadId, build.BackId}),
              std::vector<int>({0, 0, 1, 0, 0, -1}));
  }
  // The loaded build swaps the arms, 1 on the left and 0 on the right, and takes off the head. A
  // load that only put parts on would leave the old head in its slot and marked as equipped.
  static void LoadedWithoutHeadAndBack(BuildScreenTest& t) {
    static_cast<GearBuildTest&>(t).ExpectPlacement(0, 1, 0, 0, -1, -1);
    EXPECT_FALSE(t.Robot().head_slot_id);
    EXPECT_FALSE(t.Robot().back_slot_id);
    EXPECT_EQ(t.Screen().ScoreBack, 0);
    EXPECT_FALSE(t.Bag().BagHead[0].isEquipped);
    EXPECT_TRUE(t.screen.Shown("Bag/List/Item0/Equipped"));  // body tab
  }
};

TEST_P(GearBuildTest, EachButtonSavesLoadsOrSaysWhy) {
  const GearCase& c = GetParam();
  Give(InventoryTypeCode::Head, 1);
  OpenGarage();
  // Planted after the garage has opened, so that the bag reply cannot replace it.
  if (c.stored) Bag().gearBuild[0] = *c.stored;
  if (c.select) {
    ASSERT_TRUE(Click("Gear/Select1"));
    // As with the tabs, the selected slot's own button cannot be pressed again while the others
    // can.
    EXPECT_FALSE(screen.Touchable("Gear/Select1"));
    EXPECT_TRUE(screen.Touchable("Gear/Select2"));
  }
  ASSERT_TRUE(Click(std::string("Gear/") + c.button));
  Advance(0.6);
  // A case without a message requires the panel to stay shut, so a load that works but still
  // complains fails here.
  EXPECT_EQ(screen.Shown("GearBuildHint"), c.message != nullptr);
  if (c.message) {
    EXPECT_EQ(HintText(), Text(c.message));
  }
  c.check(*this);
}

// In LoadARefusedBuild only body 9 is missing; arms 1 and 0 are in the bag. Unchanged expects the
// arms still at 0 and 1, so a refused load must not apply the parts it could have applied.
INSTANTIATE_TEST_SUITE_P(
    Slots, GearBuildTest,
    ::testing::Values(GearCase{"SaveWithoutSelection",
                               false,
                               {},
                               "ButtonSave",
                               "UI_WEAPON_NoSolution",
                               [](BuildScreenTest& t) {
                                 // Besides the placement, slot 1 must still have id 0: a save
                                 // without a selection must not fall back on the first slot.
                                 GearChecks::Unchanged(t);
                                 EXPECT_EQ(t.Bag().gearBuild[0].ID, 0);
                               }},
                      GearCase{"LoadWithoutSelection",
                               false,
                               {},
                               "ButtonLoad",
                               "UI_WEAPON_NoSolution",
                               GearChecks::Unchanged},
                      GearCase{"LoadAnEmptySlot",
                               true,
                               {},
                               "ButtonLoad",
                               "UI_WEAPON_NoSolutionData",
                               GearChecks::Unchanged},
                      GearCase{"RenameAnEmptySlot",
                               true,
                               {},
                               "ButtonRename",
                               "UI_WEAPON_NoSolutionData",
                               GearChecks::Unchanged},
                      GearCase{"SaveIntoAnEmptySlot",
                               true,
                               {},
                               "ButtonSave",
                               "UI_WEAPON_SaveBuild",
                               GearChecks::SavedAsNew},
                      GearCase{"LoadWithoutHeadAndBack", true, Saved(0, 1, 0, 0, -1, -1),
                               "ButtonLoad", nullptr, GearChecks::LoadedWithoutHeadAndBack},
                      // The body has left the bag since the build was saved: the store refuses it.
                      GearCase{"LoadARefusedBuild", true, Saved(9, 1, 0, 0, 0, -1), "ButtonLoad",
                               "UI_WEAPON_NoSolutionData", GearChecks::Unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* typed;
  bool accepted;
};

class GearBuildNameTest : public BuildScreenTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(GearBuildNameTest, ANameHasOneToFiveCharactersAndIsShownAsTyped) {
  const NameCase& c = GetParam();
  OpenGarage();
  ASSERT_TRUE(Click("Gear/Select1"));
  // An empty slot cannot be renamed, so a build is saved first; the save brings up the hint panel,
  // which is closed before going on.
  ASSERT_TRUE(Click("Gear/ButtonSave"));
  ASSERT_TRUE(Click("GearBuildHint/ButtonClose"));
  ASSERT_TRUE(Click("Gear/ButtonRename"));
  ASSERT_TRUE(screen.Shown("GearBuildRename"));
  EXPECT_FALSE(screen.Shown("GearBuildRename/Error"));
  // The empty case types nothing and confirms the input as the panel opened it.
  if (*c.typed) {
    ASSERT_TRUE(screen.Type("GearBuildRename/Input", c.typed));
  }
  ASSERT_TRUE(Click("GearBuildRename/ButtonConfirm"));
  const std::string label = "Gear/Select1/Name";
  if (c.accepted) {
    EXPECT_FALSE(screen.Shown("GearBuildRename"));
    EXPECT_EQ(Bag().gearBuild[0].Name, std::string(c.typed));
    // ShownText is compared with the typed text, so the [b] of the Markup case has to appear as
    // characters and not act as formatting.
    EXPECT_EQ(screen.ShownText(label), c.typed);
  } else {
    EXPECT_TRUE(screen.Shown("GearBuildRename/Error"));
    EXPECT_TRUE(screen.Shown("GearBuildRename"));
    // The stored name may be absent or empty after a refusal; both count as unnamed, and the slot
    // keeps its default label.
    EXPECT_EQ(Bag().gearBuild[0].Name.value_or(""), "");
    EXPECT_EQ(screen.Label(label), Text("UI_WEAPON_Build1"));
  }
}

// The limit counts characters and not bytes: the five Chinese characters take 15 bytes in UTF-8
// and are accepted, a sixth is refused. Markup counts as its four typed characters.
INSTANTIATE_TEST_SUITE_P(Names, GearBuildNameTest,
                         ::testing::Values(NameCase{"Empty", "", false}, NameCase{"One", "a", true},
                                           NameCase{"Five", "abcde", true},
                                           NameCase{"Six", "abcdef", false},
                                           NameCase{"FiveChinese", "机器人一号", true},
                                           NameCase{"SixChinese", "机器人一号二", false},
                                           NameCase{"Markup", "[b]x", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildScreenTest, LeavingStoresTheScoreAndTheServerKeepsTheNewRobot) {
  // Scores of 10 (body), 20 and 20 (the two planks), 15 (leg) and 5 (back module).
  Catalogue().allArm.FindMutable(0)->score = 20;
  // The catalogue rows are changed before the garage opens, so that the scores the screen works
  // out already use them.
  Catalogue().allLeg.FindMutable(0)->score = 15;
  Catalogue().allBack.FindMutable(7)->score = 5;
  Give(InventoryTypeCode::Back, 7);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonBack"));
  ASSERT_TRUE(ClickTile(0));
  // Counted just before leaving, so the check below sees only the update that the exit sends.
  const std::size_t updates = ArrivalsOf(OperationCode::UpdateBag);
  ASSERT_TRUE(Click("ButtonExit"));
  ASSERT_TRUE(Answered());
  EXPECT_EQ(ArrivalsOf(OperationCode::UpdateBag), updates + 1);
  // 10 + 20 + 20 + 15 + 5 = 70. Both planks come from arm row 0, so its score counts twice.
  EXPECT_EQ(Robot().robotScore, 70);
  EXPECT_FALSE(screen.Shown());
  EXPECT_TRUE(Shown(shell->UI_main_menu));
  const auto stored = store.LoadRobot(userId);
  ASSERT_TRUE(stored);
  // The stored robot names its module, while the bag placement holds a position; the server has to
  // turn position 0 of the back list into this name.
  EXPECT_EQ(stored->Back, std::optional<std::string>("BackMortar"));
  const auto bag = store.LoadBag(userId);
  ASSERT_TRUE(bag);
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, 0);
}

TEST_F(BuildScreenTest, ARefusedUpdateLeavesTheScreenOpenWithItsEdits) {
  Give(InventoryTypeCode::Back, 7);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonBack"));
  ASSERT_TRUE(ClickTile(0));
  // Armed only now, so that signing in and opening the garage run undisturbed and the refusal
  // meets the update sent on leaving.
  Fail(OperationCode::UpdateBag, 1);
  ASSERT_TRUE(Click("ButtonExit"));
  ASSERT_TRUE(Answered());
  // The open screen keeps the module in both the placement and the robot, so the player loses no
  // edits to the refusal.
  EXPECT_TRUE(screen.Shown());
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, 0);
  EXPECT_TRUE(Robot().back_slot_id);
  EXPECT_EQ(LabelText(shell->infoLabel), "未能取得道具信息");
}

// A way to make the first leg impossible to draw, either through its catalogue row or through its
// bag record.
struct BlankCase {
  const char* name;
  std::function<void(BagManager&, DataBase&)> spoil;  // what the record or catalogue got wrong
};

class BlankTileTest : public BuildScreenTest, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(BlankTileTest, ATileThatCannotShowItsPartTakesNoClick) {
  Give(InventoryTypeCode::Leg, 1);
  OpenGarage();
  // Spoiled before the leg tab is first drawn, since the tile takes its icon and its click when it
  // is drawn.
  GetParam().spoil(Bag(), Catalogue());
  engine::LogCapture log;
  ASSERT_TRUE(Click("Tabs/ButtonLeg"));
  EXPECT_FALSE(screen.Touchable(Tile(0)));
  EXPECT_EQ(screen.Label(Tile(0) + "/Name"), "");
  // The good tile beside the blank one must still work and keep its own position: clicking it
  // equips leg 1, not 0, and leaves the body alone.
  EXPECT_TRUE(screen.Touchable(Tile(1)));
  ASSERT_TRUE(ClickTile(1));
  EXPECT_EQ(Bag().dataPlayerBag.leg_bag_id, 1);
  EXPECT_EQ(Bag().dataPlayerBag.body_bag_id, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BlankTileTest,
    ::testing::Values(BlankCase{"RowWithoutIcon",
                                [](BagManager&, DataBase& catalogue) {
                                  // Here the row is found but has no icon to show; the other case
                                  // gives the bag record an id that has no row.
                                  catalogue.allLeg.FindMutable(0)->iconName.clear();
                                }},
                      BlankCase{"UnknownCatalogueId",
                                [](BagManager& bag, DataBase&) { bag.BagLeg[0].id = 999; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuildScreenTest, ABackTileWithoutAnIconTakesNoClickEither) {
  Give(InventoryTypeCode::Back, 7);
  OpenGarage();
  // The atlas name is cleared here, where the leg case clears the icon's name: either one missing
  // leaves the tile blank.
  Catalogue().allBack.FindMutable(7)->iconAtlas.clear();
  ASSERT_TRUE(Click("Tabs/ButtonBack"));
  EXPECT_FALSE(screen.Touchable(Tile(0)));
  EXPECT_EQ(Bag().dataPlayerBag.back_bag_id, -1);
}

TEST_F(BuildScreenTest, PositionsOutsideTheListsScoreNothingAndIndexNothing) {
  OpenGarage();
  DataPlayerBag& placement = Bag().dataPlayerBag;
  // 50 and 12 lie past the ends of their lists, and -4 is negative without being the -1 that means
  // an empty place, so both ends of the range check are tried.
  placement.body_bag_id = 50;
  placement.left_bag_id = -4;
  placement.back_bag_id = 12;
  engine::LogCapture log;
  shell->EnterUIWeapon();  // as a bag reply opens it
  Advance(0.6);
  EXPECT_EQ(Screen().ScoreBody, 0);
  EXPECT_EQ(Screen().ScoreArmLeft, 0);
  EXPECT_EQ(Screen().ScoreBack, 0);
  // The bad positions are reported in the log, and the body tab is still drawn.
  EXPECT_TRUE(log.Contains("outside"));
  EXPECT_TRUE(screen.Shown(Tile(0)));
}

TEST_F(BuildScreenTest, TheBodyTabDescribesTheBodyATenthOfASecondAfterItIsDrawn) {
  OpenGarage();
  const std::string label = "Intros/IntroBody/Label";
  // OpenGarage has already advanced 0.6 s, well past the tenth of a second the text needs.
  EXPECT_EQ(screen.Label(label), PreviewCore().bodyIntro);
  EXPECT_FALSE(PreviewCore().bodyIntro.empty());
  ASSERT_TRUE(Click("Tabs/ButtonLeft"));
  EXPECT_FALSE(screen.Shown("Intros/IntroBody"));
  EXPECT_TRUE(screen.Shown("Intros/IntroLeft"));
  // Just over the 0.1 s delay, so the text of the tab that was clicked last has had time to
  // appear.
  Advance(0.12);
  EXPECT_EQ(screen.Label("Intros/IntroLeft/Label"), PreviewCore().leftArmIntro);
  // Turned to -167 degrees about the vertical, read back as 193.
  EXPECT_NEAR(std::fmod(world->Find("PlayerPreview")->localEulerAngles().y + 360.0f, 360.0f),
              193.0f, 1e-3f);
}

// Before any login the screen's start draws nothing and says so once.
class BuildScreenBeforeLoginTest : public ScreenTest {};

TEST_F(BuildScreenBeforeLoginTest, ItsStartDrawsEmptyTabsAndLogsOnce) {
  engine::LogCapture log;
  // No button leads here before a login: the screen is shown as a stray reply would show it.
  screen.On("UI_weapon");
  screen.Find("")->SetActive(true);
  world->Frame(0.02);
  world->Frame(0.02);
  // A second draw without a bag: the count below must still be 1, so the message belongs to the
  // screen's start and is not repeated by a tab.
  ASSERT_TRUE(screen.Click("Tabs/ButtonLeg"));
  world->Frame(0.02);
  EXPECT_FALSE(screen.Find("Bag/List/Item0"));
  EXPECT_EQ(log.Count("build screen"), 1);
  // From here on this name hides the fixture's screen driver; paths can no longer be clicked or
  // looked up in this test.
  UIBagManager* screen = world->FindComponent<UIBagManager>();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->ScoreBody + screen->ScoreArmLeft + screen->ScoreArmRight + screen->ScoreLeg +
                screen->ScoreBack,
            0);
}

TEST_F(BuildScreenTest, AHeadChangeRefreshesNoStatisticsAndEachOtherChangeItsOwn) {
  Give(InventoryTypeCode::Head, 1);
  Give(InventoryTypeCode::Leg, 1);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonHead"));
  ASSERT_TRUE(ClickTile(1));
  EXPECT_EQ(Bag().dataPlayerBag.head_bag_id, 1);
  // OpenGarage has let its own first refresh run, so a call pending now could only come from the
  // head change.
  EXPECT_FALSE(Screen().IsCallPending("CheckIfOverLoad"));
  ASSERT_TRUE(Click("Tabs/ButtonLeg"));
  ASSERT_TRUE(ClickTile(1));
  // Counted from the first leg change, its refresh is due at 0.5 s and the second one's at 0.2 +
  // 0.5 = 0.7 s. The steps below look at about 0.56 s, when only the second is left, and at about
  // 0.76 s, when none is.
  Advance(0.2);
  ASSERT_TRUE(ClickTile(0));
  // Two refreshes are due: the first 0.5 s after the first change, the last after the second.
  Advance(0.36);
  EXPECT_TRUE(Screen().IsCallPending("CheckIfOverLoad"));
  Advance(0.2);
  EXPECT_FALSE(Screen().IsCallPending("CheckIfOverLoad"));
}

TEST_F(BuildScreenTest, DuringTheTutorialTheGearBuildControlsAreHidden) {
  OpenGarage();
  EXPECT_TRUE(screen.Shown("Gear"));
  // Visibility is decided when the screen is entered, so the flag is changed first and the screen
  // entered again.
  players->user->IsInTutorial = true;
  shell->EnterUIWeapon();  // as the bag reply opens it
  EXPECT_FALSE(screen.Shown("Gear"));
}

TEST_F(BuildScreenTest, TheStoredRobotFightsAsTheSameRecordDoes) {
  Give(InventoryTypeCode::Back, 7);
  // Read before the build changes, because the hand-written robot below starts from this record.
  const auto before = store.LoadRobot(userId);
  ASSERT_TRUE(before);
  OpenGarage();
  ASSERT_TRUE(Click("Tabs/ButtonBack"));
  ASSERT_TRUE(ClickTile(0));
  ASSERT_TRUE(Click("ButtonExit"));
  ASSERT_TRUE(Answered());
  const auto stored = store.LoadRobot(userId);
  ASSERT_TRUE(stored);
  // The same robot written by hand: the starter robot with the mortar on its back.
  kestrom::Robot expected = *before;
  expected.Back = "BackMortar";
  const std::string fought = CliBattleOutput(*stored, "stored.json");
  // Without this check two runs that failed in the same way would give equal outputs and pass the
  // comparison below.
  EXPECT_NE(fought.find("\"loser\""), std::string::npos) << fought;
  // The whole outputs are compared, so any difference in how the two robots fight shows up, not
  // just a different loser.
  EXPECT_EQ(fought, CliBattleOutput(expected, "expected.json"));
}

}  // namespace
}  // namespace kestrom::testing
