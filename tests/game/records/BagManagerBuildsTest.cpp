/*
 * Checks how saved AI programs and gear builds move between the live placement, the robot's rules,
 * the save slots and the server records. Saving copies placement positions into a slot, and
 * loading writes them back after comparing them with the current bag lists. Positions index those
 * lists and -1 means an empty place. The fixture keeps the lists short, so that positions just
 * past their ends are easy to name.
 */
#include <gtest/gtest.h>

#include "BagWorld.h"
#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"

namespace kestrom {
namespace {

using testing::BagWorld;
using testing::EmptyProgramPlacement;

class SavedBuildsTest : public ::testing::Test, public BagWorld {
 protected:
  // The list lengths set the valid positions: bodies, legs and back modules 0 to 1, arms 0 to 2,
  // the head 0, condition cards 0 to 2 and action cards 0 to 3. Head and back start empty because
  // a robot may go without them.
  SavedBuildsTest() {
    bag->BagBody = Items({0, 1});
    bag->BagArm = Items({0, 0, 1});
    bag->BagLeg = Items({0, 1});
    bag->BagHead = Items({0});
    bag->BagBack = Items({0, 1});
    bag->BagIf = Items({0, 1, 2});
    bag->BagThen = Items({0, 1, 2, 3});
    bag->dataPlayerBag = EmptyProgramPlacement();
    bag->dataPlayerBag.head_bag_id = -1;
    bag->dataPlayerBag.back_bag_id = -1;
  }

  DataGearBuild Build(int body, int left, int right, int leg, int head, int back) {
    DataGearBuild build;
    build.ID = 3;
    build.BodyId = body;
    build.LeftId = left;
    build.RightId = right;
    build.LegId = leg;
    build.HeadId = head;
    build.BackId = back;
    return build;
  }
};

// The id -1 marks a slot saved on the client that has no server id yet. Saving again leaves it at
// -1, while an id such as 17 survives, so the slot stays tied to its server record.
TEST_F(SavedBuildsTest, SavingAProgramGivesANewSlotTheClientIdAndKeepsServerIds) {
  bag->aiBuild[0].Name = "mine";
  bag->DataToAIBuild(0);
  EXPECT_EQ(bag->aiBuild[0].ID, -1);
  bag->DataToAIBuild(0);
  EXPECT_EQ(bag->aiBuild[0].ID, -1);
  EXPECT_EQ(bag->aiBuild[0].Name, "mine");
  bag->aiBuild[1].ID = 17;
  bag->DataToAIBuild(1);
  EXPECT_EQ(bag->aiBuild[1].ID, 17);

  engine::LogCapture log;
  // Slot numbers outside the array are reported and ignored, both above and below the range.
  bag->DataToAIBuild(5);
  bag->DataToAIBuild(-1);
  EXPECT_EQ(log.Count("no AI program slot", engine::LogLevel::Error), 2);
}

TEST_F(SavedBuildsTest, SavingCopiesParametersOnlyOfPlacesThatHoldACard) {
  DataPlayerRule& rule = Robot().rules[0];
  rule.AI_If_slot_id = Template("IfPart_HPGreater");
  rule.AI_If_slot_para = 30;
  // This second condition place holds no card, so its 55 must not replace the 9 already saved.
  rule.AI_If_slot1_id.reset();
  rule.AI_If_slot1_para = 55;
  // Only the first two action places hold a card in the robot's rule. The saved parameters
  // therefore become 5 and 6, and the third stays 92 instead of taking 7.
  rule.AI_then_slot_id = std::vector<std::optional<TemplateRef>>{
      Template("ThenPart_MoveForward"), Template("ThenPart_MoveBack"), std::nullopt};
  rule.AI_then_slot_para = std::vector<int>{5, 6, 7};
  bag->dataPlayerBag.AI_If_bag_id[0] = 2;
  bag->dataPlayerBag.AI_If_bag_type[0] = true;
  bag->dataPlayerBag.AI_then_bag_id[0] = std::vector<int>{0, 1, 3};
  DataAIBuildRule& saved = bag->aiBuild[2].rules[0];
  saved.If1p = 9;
  // Distinct old values in the slot show which parameters the save overwrote and which it left
  // alone.
  saved.Thenp = {90, 91, 92, 93, 94, 95};

  bag->DataToAIBuild(2);

  EXPECT_EQ(saved.IfId, 2);
  EXPECT_EQ(saved.Ifp, 30);
  EXPECT_EQ(saved.If1Id, -1);
  EXPECT_EQ(saved.If1p, 9);
  EXPECT_TRUE(saved.IfType);
  // Positions come from the placement, not from the robot's rule, so the third is 3 even though
  // that rule place is empty. The list of three is filled up to six with -1.
  EXPECT_EQ(saved.ThenId, (std::array<int, 6>{0, 1, 3, -1, -1, -1}));
  EXPECT_EQ(saved.Thenp, (std::array<int, 6>{5, 6, 92, 93, 94, 95}));
}

TEST_F(SavedBuildsTest, SavingAPlacementWithoutActionListsSavesEmptyActions) {
  // With no action list for any rule, saving must not index into the missing lists, and it writes
  // -1 to all six places.
  bag->dataPlayerBag.AI_then_bag_id = {};
  bag->DataToAIBuild(0);
  for (const auto& rule : bag->aiBuild[0].rules) {
    EXPECT_EQ(rule.ThenId, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  }
}

TEST_F(SavedBuildsTest, LoadingAProgramRebuildsTheBoardAndLeavesTheParts) {
  // These two parts differ from the fixture's values, so a program load that touched the parts
  // would show.
  bag->dataPlayerBag.body_bag_id = 1;
  bag->dataPlayerBag.right_bag_id = 2;
  DataAIBuild program;
  program.ID = 8;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    // The values follow the order condition, its parameter, second condition, its parameter,
    // condition switch, actions and action parameters. For n = 4 that gives condition 1,
    // parameters 14 and 24, and the switch on.
    program.rules[n] = DataAIBuildRule{
        n % 3, 10 + n, -1, 20 + n, n == 4, {3, -1, 2, -1, -1, 1}, {1, 2, 3, 4, 5, 6}};
  }
  ASSERT_TRUE(bag->AIbuildToData(program));
  const DataPlayerBag& p = bag->dataPlayerBag;
  EXPECT_EQ(p.body_bag_id, 1);
  EXPECT_EQ(p.right_bag_id, 2);
  EXPECT_EQ(p.head_bag_id, -1);
  for (int n = 0; n < kRulesPerProgram; ++n) {
    EXPECT_EQ(p.AI_If_bag_id[n], n % 3);
    EXPECT_EQ(p.AI_If_bag_type[n], n == 4);
    EXPECT_EQ(p.AI_then_bag_id[n], (std::vector<int>{3, -1, 2, -1, -1, 1}));
    const DataPlayerRule& rule = Robot().rules[n];
    EXPECT_EQ(rule.AI_If_slot_para, 10 + n);
    // Unlike saving, loading carries parameters over for empty places too: the second condition is
    // -1 here and still receives 20 + n.
    EXPECT_EQ(rule.AI_If_slot1_para, 20 + n);
    EXPECT_EQ(rule.AI_If_slot_type, n == 4);
    EXPECT_EQ(rule.AI_then_slot_para, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  }
}

TEST_F(SavedBuildsTest, LoadingAProgramEmptiesCardPlacesOutsideTheCurrentLists) {
  DataAIBuild program;
  // Starting every rule with -1 matters for the count below, since ordinary empty places are not
  // counted as dropped cards.
  for (auto& rule : program.rules)
    rule = DataAIBuildRule{-1, 0, -1, 0, false, {-1, -1, -1, -1, -1, -1}, {}};
  program.rules[0].IfId = 3;  // BagIf holds three cards
  program.rules[0].If1Id = -6;
  program.rules[1].IfId = 1;
  // Of these, 4, 99 and -3 lie outside the four action cards. Together with the 3 and -6 in rule 0
  // they make the five places in the warning.
  program.rules[1].ThenId = {4, 0, 99, -3, 2, -1};
  engine::LogCapture log;
  ASSERT_TRUE(bag->AIbuildToData(program));
  EXPECT_EQ(bag->dataPlayerBag.AI_If_bag_id[0], -1);
  EXPECT_EQ(bag->dataPlayerBag.AI_If1_bag_id[0], -1);
  EXPECT_EQ(bag->dataPlayerBag.AI_If_bag_id[1], 1);
  EXPECT_EQ(bag->dataPlayerBag.AI_then_bag_id[1], (std::vector<int>{-1, 0, -1, -1, 2, -1}));
  EXPECT_TRUE(log.Contains("5 card places", engine::LogLevel::Warning));
  bag->InitData();  // and the marks stay within the lists
  EXPECT_EQ(Marked(bag->BagThen), (std::vector<int>{0, 2}));
}

// A reset clears just the id and the name. The rules and part positions stay, so code that asks
// whether a slot is in use cannot go by those.
TEST_F(SavedBuildsTest, ResettingSlotsKeepsTheirContents) {
  bag->aiBuild[1] = DataAIBuild{12, "a", {}};
  bag->aiBuild[1].rules[3].Thenp[2] = 44;
  bag->gearBuild[2] = DataGearBuild{13, "b", 1, 2, 0, 1, 0, 1};
  bag->ResetAIBuild();
  bag->ResetGearBuild();
  EXPECT_EQ(bag->aiBuild[1].ID, 0);
  EXPECT_EQ(bag->aiBuild[1].Name, "");
  EXPECT_EQ(bag->aiBuild[1].rules[3].Thenp[2], 44);
  EXPECT_EQ(bag->gearBuild[2], (DataGearBuild{0, "", 1, 2, 0, 1, 0, 1}));
}

TEST_F(SavedBuildsTest, ServerRecordsConvertBothWays) {
  AIBuild program;
  program.ID = 5;
  program.Name = "turtle";
  program.User = User{};
  for (int n = 0; n < kRulesPerProgram; ++n) {
    program.program[n] =
        AIBuildRule{n, n + 1, -1, 7, n % 2 == 0, {n, -1, 1, 2, -1, 0}, {1, 2, 3, 4, 5, n}};
  }
  // The client form has no place for the user, so the round trip drops it and it must be put back
  // before the records can be compared.
  AIBuild back = BagManager::DataAIBuildToAiBuild(BagManager::AiBuildToDataAIbuild(program));
  EXPECT_FALSE(back.User.has_value());
  back.User = program.User;
  EXPECT_EQ(back, program);

  const GearBuild gear{4, std::nullopt, 1, 0, 2, 1, -1, 0};
  EXPECT_EQ(BagManager::DataGearBuildToGearBuild(BagManager::GearBuildToDataGearBuild(gear)), gear);
}

TEST_F(SavedBuildsTest, ReadingTheRobotCopiesItsSwitchesAndPlacedParameters) {
  Robot().rules[6].AI_If_slot_type = true;
  Robot().rules[6].AI_If_slot_id = Template("IfPart_HPLess");
  Robot().rules[6].AI_If_slot_para = 70;
  DataAIBuild build;
  // The caller's object is filled in and returned by reference, so no second build is created.
  DataAIBuild& same = players->DataPlayerToAIBuild(build);
  EXPECT_EQ(&same, &build);
  EXPECT_TRUE(build.rules[6].IfType);
  EXPECT_EQ(build.rules[6].Ifp, 70);
  EXPECT_FALSE(build.rules[5].IfType);
}

TEST_F(SavedBuildsTest, SavingAGearBuildTakesTheSixPartsAndKeepsTheName) {
  bag->dataPlayerBag.body_bag_id = 1;
  bag->dataPlayerBag.left_bag_id = 2;
  bag->dataPlayerBag.back_bag_id = 1;
  bag->gearBuild[0].Name = "tank";
  bag->gearBuild[1].ID = 9;
  bag->DataToGearBuild(0);
  bag->DataToGearBuild(1);
  // After the id and name come body, left, right, leg, head and back. The head is -1 because the
  // placement has none, and that is a valid build to save.
  EXPECT_EQ(bag->gearBuild[0], (DataGearBuild{-1, "tank", 1, 2, 0, 0, -1, 1}));
  EXPECT_EQ(bag->gearBuild[1].ID, 9);
}

// The expected head and back are read only when the build loads, since a refused build ends the
// test before those checks.
struct GearLoadCase {
  const char* what;
  int body, left, right, leg, head, back;
  bool loads;
  int headAfter, backAfter;
};

class GearLoadTest : public SavedBuildsTest, public ::testing::WithParamInterface<GearLoadCase> {};

// Body, both arms and leg are required, and one bad position refuses the whole build. Head and
// back are optional: a position past the list becomes -1 and the rest still loads.
TEST_P(GearLoadTest, LoadsOnlyBuildsWhoseRequiredPartsAreInTheBag) {
  const GearLoadCase& c = GetParam();
  bag->dataPlayerBag.AI_If_bag_id[0] = 1;
  bag->BagIf[1].isEquipped = true;
  const DataPlayerBag before = bag->dataPlayerBag;
  const bool loaded = bag->GearBuildToData(Build(c.body, c.left, c.right, c.leg, c.head, c.back));
  EXPECT_EQ(loaded, c.loads) << c.what;
  EXPECT_EQ(Marked(bag->BagIf), std::vector<int>{1}) << c.what;  // cards are not touched
  if (!c.loads) {
    // Comparing the whole placement shows that the check comes before any write, so a refusal
    // leaves no half-loaded robot.
    EXPECT_EQ(bag->dataPlayerBag, before) << c.what;
    return;
  }
  const DataPlayerBag& p = bag->dataPlayerBag;
  EXPECT_EQ(p.AI_If_bag_id, before.AI_If_bag_id) << c.what;
  EXPECT_EQ(p.head_bag_id, c.headAfter) << c.what;
  EXPECT_EQ(p.back_bag_id, c.backAfter) << c.what;
  // Exactly one marked position means that the equipped marks follow the new placement, with no
  // mark left on another body.
  EXPECT_EQ(Marked(bag->BagBody), std::vector<int>{c.body}) << c.what;
  EXPECT_EQ(Marked(bag->BagLeg), std::vector<int>{c.leg}) << c.what;
  EXPECT_EQ(Marked(bag->BagHead),
            c.headAfter == -1 ? std::vector<int>{} : std::vector<int>{c.headAfter});
  EXPECT_EQ(Marked(bag->BagBack),
            c.backAfter == -1 ? std::vector<int>{} : std::vector<int>{c.backAfter});
}

// The numbers are body, left, right, leg, head and back. In the "no head" case both arms name
// position 1, so sharing one arm position does not refuse a build.
INSTANTIATE_TEST_SUITE_P(
    Builds, GearLoadTest,
    ::testing::Values(GearLoadCase{"everything", 1, 0, 2, 1, 0, 1, true, 0, 1},
                      GearLoadCase{"no back module", 0, 1, 2, 0, 0, -1, true, 0, -1},
                      GearLoadCase{"no head", 0, 1, 1, 0, -1, 0, true, -1, 0},
                      GearLoadCase{"head beyond the list", 0, 1, 2, 0, 1, 0, true, -1, 0},
                      GearLoadCase{"back beyond the list", 0, 1, 2, 0, 0, 2, true, 0, -1},
                      GearLoadCase{"body beyond the list", 2, 1, 2, 0, 0, 0, false, 0, 0},
                      GearLoadCase{"left arm negative", 0, -1, 2, 0, 0, 0, false, 0, 0},
                      GearLoadCase{"right arm beyond", 0, 1, 3, 0, 0, 0, false, 0, 0},
                      GearLoadCase{"leg beyond the list", 0, 1, 2, 2, 0, 0, false, 0, 0}));

TEST_F(SavedBuildsTest, ANewSlotIsSavedWithAnEmptyNameNotNull) {
  const BagManager fresh;
  for (const DataAIBuild& slot : fresh.aiBuild) EXPECT_EQ(slot.Name, "");
  for (const DataGearBuild& slot : fresh.gearBuild) EXPECT_EQ(slot.Name, "");
  bag->DataToAIBuild(0);
  bag->DataToGearBuild(0);
  const std::string program = WriteRecord(BagManager::DataAIBuildToAiBuild(bag->aiBuild[0]));
  const std::string build = WriteRecord(BagManager::DataGearBuildToGearBuild(bag->gearBuild[0]));
  // The written text is searched because a null name and an empty one differ only there.
  EXPECT_NE(program.find(R"("Name":"")"), std::string::npos) << program;
  EXPECT_NE(build.find(R"("Name":"")"), std::string::npos) << build;
}

}  // namespace
}  // namespace kestrom
