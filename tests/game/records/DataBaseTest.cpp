/*
 * Checks the questions the game asks of a loaded catalogue: robot scores, parameter choices, stage
 * hints, prices and lookups by id or template name. The fixture loads one small valid document
 * before each test, with one or two rows per table, so that an id just past the end is easy to
 * name. The rule tests need no document and call the static or free functions directly. A
 * recurring rule is that an id without a row gives null, false or no points instead of an
 * out-of-range read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/records/DataBase.h"

namespace kestrom {
namespace {

using nlohmann::json;

json Part(const std::string& tmpl, int score) {
  return {{"name", "Item_" + tmpl}, {"attachment", tmpl}, {"star", 1}, {"score", score}};
}

json Card(const std::string& tmpl, int para, int paraMax, int paraVar) {
  return {{"name", "Card_" + tmpl},
          {"attachment", tmpl},
          {"para", para},
          {"paraMax", paraMax},
          {"paraVar", paraVar}};
}

// The caller picks the result and the arm used for the first two materials; the third is body 0.
// The materials must exist in the small catalogue, or the plan would load as an inert row.
json Plan(int resultType, int resultID, int materialID) {
  return {{"name", "Plan"},
          {"resultType", resultType},
          {"resultID", resultID},
          {"materialType_1", 1},
          {"materialID_1", materialID},
          {"materialType_2", 1},
          {"materialID_2", materialID},
          {"materialType_3", 0},
          {"materialID_3", 0}};
}

// A small catalogue whose templates all exist.
json SmallCatalogue() {
  // Entry 0 holds "K1" and entry 11 holds "K12", so a key read back tells which index was used.
  json keys = json::array();
  for (int n = 1; n <= 12; ++n) keys.push_back(fmt::format("K{}", n));
  return {{"allAIIfParts", {Card("IfA", 10, 90, 10)}},
          {"allAIThenParts", {Card("ThenA", 0, -1, 0)}},
          {"allArm", {Part("Arm0", 7), Part("Arm1", 11)}},
          {"allBody", {Part("Body0", 20)}},
          {"allLeg", {Part("Leg0", 5)}},
          {"allHead", {Part("Head0", 1000)}},
          {"allBack", {Part("Back0", 30)}},
          {"allPlan", {Plan(3, 0, 1), Plan(4, 0, 0)}},
          {"allBuff", {{{"_name", "Heal"}, {"_type", 0}, {"_value", 5}, {"_lifeTime", 4}}}},
          {"tutorialText", keys},
          {"tutorialTitle", keys},
          {"hintText", keys},
          {"hintTitle", keys},
          {"bonusText", keys}};
}

const DataBase::TemplateCheck kAllExist = [](const std::string&) { return true; };

class DataBaseTest : public ::testing::Test {
 protected:
  // The fatal assertion stops a test from running on a catalogue that did not load.
  void SetUp() override { ASSERT_TRUE(db.Load(SmallCatalogue(), kAllExist)); }
  DataBase db;
};

TEST_F(DataBaseTest, RobotScoreIgnoresTheHeadAndCountsAMissingBackAsZero) {
  RobotPartIds withHead;
  withHead.body = 0;
  withHead.leftArm = 0;
  withHead.rightArm = 1;
  withHead.leg = 0;
  // The head is worth 1000 points, far above the other parts, so counting it by mistake could not
  // go unnoticed. The expected sum is 43 without the back and 73 with it.
  withHead.head = 0;
  EXPECT_EQ(db.RobotScore(withHead), 20 + 7 + 11 + 5);
  RobotPartIds withBack = withHead;
  withBack.back = 0;
  EXPECT_EQ(db.RobotScore(withBack), 20 + 7 + 11 + 5 + 30);
  // Ids without a row count nothing instead of reading past the array.
  RobotPartIds broken;
  broken.body = 5;
  broken.leftArm = -1;
  broken.rightArm = INT_MAX;
  broken.leg = 0;
  broken.back = 9;
  // Only leg 0 names a row, so its 5 points are the whole score.
  EXPECT_EQ(db.RobotScore(broken), 5);
}

TEST(DataBaseRules, ParameterChoicesRunFromParaToParaMaxInSteps) {
  struct Case {
    int para, paraMax, paraVar;
    std::vector<int> expected;
  };
  // With 5, 22 and step 5 the values stop at 20, because 25 would pass paraMax. Equal bounds give
  // one value, and a paraMax below para means the card has no parameter.
  const Case cases[] = {
      {5, 20, 5, {5, 10, 15, 20}},
      {5, 22, 5, {5, 10, 15, 20}},
      {7, 7, 3, {7}},
      {10, 5, 1, {}},
      {0, -1, 0, {}},
      {0, 10, 0, {}},  // an unchecked row with no step offers nothing rather than looping
      {INT_MAX - 1, INT_MAX, 5, {INT_MAX - 1}},  // the next step would pass the int range
  };
  for (const Case& c : cases) {
    DataItemCardRow card;
    card.para = c.para;
    card.paraMax = c.paraMax;
    card.paraVar = c.paraVar;
    EXPECT_EQ(DataBase::ParameterChoices(card), c.expected)
        << c.para << ".." << c.paraMax << " step " << c.paraVar;
  }
}

// Plan kinds and inventory codes are separate numberings and part ways after the leg: a head is
// kind 3 but code 5, and a back is kind 4 but code 6. Converting by a plain cast would turn a head
// into a condition card.
TEST(DataBaseRules, PlanKindsMapToTheirInventoryCodes) {
  const std::pair<DataItemPlan::ItemType, InventoryTypeCode> cases[] = {
      {DataItemPlan::ItemType::Body, InventoryTypeCode::Body},
      {DataItemPlan::ItemType::Arm, InventoryTypeCode::Arm},
      {DataItemPlan::ItemType::Leg, InventoryTypeCode::Leg},
      {DataItemPlan::ItemType::Head, InventoryTypeCode::Head},
      {DataItemPlan::ItemType::Back, InventoryTypeCode::Back},
  };
  for (const auto& [kind, code] : cases) {
    EXPECT_EQ(WireCodeOf(kind), code);
    EXPECT_EQ(PlanItemTypeOf(code), kind);
  }
  EXPECT_EQ(static_cast<int>(WireCodeOf(DataItemPlan::ItemType::Head)), 5);
  EXPECT_EQ(static_cast<int>(WireCodeOf(DataItemPlan::ItemType::Back)), 6);
  EXPECT_FALSE(PlanItemTypeOf(InventoryTypeCode::IfCard));
  EXPECT_FALSE(PlanItemTypeFromInt(5));
  EXPECT_FALSE(PlanItemTypeFromInt(-1));
}

TEST_F(DataBaseTest, StageHintsUseEntryNMinusOneAndStopAfterStageEleven) {
  // Stage 11 reads entry 10, which holds "K11". The title, text and bonus tables share the same
  // keys here, so this test checks the index and not which table was read.
  const auto eleven = db.StageHint(11, false);
  ASSERT_TRUE(eleven);
  EXPECT_EQ(eleven->title, "K11");
  EXPECT_EQ(eleven->text, "K11");
  EXPECT_EQ(eleven->bonus, "K11");
  EXPECT_FALSE(db.StageHint(12, false));  // the tables hold 12 entries, but stage 12 has no hint
  EXPECT_FALSE(db.StageHint(0, false));
  EXPECT_FALSE(db.StageHint(INT_MIN, false));

  const auto tutorial = db.StageHint(12, true);
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->title, "K12");
  // A tutorial hint carries no bonus, even though the bonus table has an entry at that index.
  EXPECT_FALSE(tutorial->bonus);
  EXPECT_FALSE(db.StageHint(13, true));  // past the end of the tutorial table
}

TEST_F(DataBaseTest, ServerPricesReplaceTheScenePrices) {
  EXPECT_TRUE(db.ApplyServerPrice(InventoryTypeCode::Arm, 1, 999));
  EXPECT_EQ(db.allArm.Find(1)->price, 999);
  EXPECT_TRUE(db.ApplyServerPrice(InventoryTypeCode::IfCard, 0, 12));
  EXPECT_EQ(db.FindIf(0)->price, 12);
  EXPECT_TRUE(db.ApplyServerPrice(InventoryTypeCode::Plan, 1, 77));
  EXPECT_EQ(db.FindPlan(1)->price, 77);
  // An offer that names no row changes nothing.
  EXPECT_FALSE(db.ApplyServerPrice(InventoryTypeCode::Arm, 2, 1));
  EXPECT_FALSE(db.ApplyServerPrice(InventoryTypeCode::Head, -1, 1));
}

TEST_F(DataBaseTest, EveryLookupAnswersNoRowOutsideItsArray) {
  // Id 2 is the first one past the two arms. LLONG_MIN has 32 zero low bits, so a lookup that
  // narrowed the id to int before checking it would find row 0.
  for (long long id : {-1LL, 2LL, static_cast<long long>(INT_MAX), LLONG_MIN}) {
    EXPECT_EQ(db.allArm.Find(id), nullptr) << id;
    EXPECT_EQ(db.FindPart(InventoryTypeCode::Arm, id), nullptr) << id;
  }
  EXPECT_EQ(db.FindBuff(13), nullptr);
  EXPECT_EQ(db.FindBuff(-1), nullptr);
  EXPECT_NE(db.FindBuff(0), nullptr);
  EXPECT_EQ(db.FindIf(1), nullptr);
  EXPECT_EQ(db.FindThen(-5), nullptr);
  // A card with id 0 exists, but FindPart serves body parts only and must not return a row of
  // another type.
  EXPECT_EQ(db.FindPart(InventoryTypeCode::IfCard, 0), nullptr);
  EXPECT_EQ(db.FindPart(DataItemPlan::ItemType::Head, 0), db.allHead.Find(0));
}

TEST_F(DataBaseTest, TemplatesAreFoundWithTheirKindAndId) {
  const auto arm = db.FindByTemplate("Arm1");
  ASSERT_TRUE(arm);
  EXPECT_EQ(arm->kind, InventoryTypeCode::Arm);
  EXPECT_EQ(arm->id, 1);
  EXPECT_EQ(db.FindByTemplate("ThenA")->kind, InventoryTypeCode::ThenCard);
  EXPECT_FALSE(db.FindByTemplate("Nothing"));
  EXPECT_FALSE(db.FindByTemplate(""));
}

}  // namespace
}  // namespace kestrom
