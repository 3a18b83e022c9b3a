/*
 * Feeds small hand-written catalogue documents to DataBase::Load and checks what becomes of rows
 * that cannot be used. A rejected row is logged with its table and index and stays in the table as
 * an inert row, so lookups by id answer null for it while its neighbours keep their ids. The
 * template check is passed in as a function, which lets these tests run without template files.
 * Later tests cover card parameters, plan references, names that must be unique and documents of
 * the wrong shape.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/records/DataBase.h"

namespace kestrom {
namespace {

using nlohmann::json;

json Arm(const std::string& tmpl) {
  return {{"name", "N"}, {"attachment", tmpl}, {"star", 1}};
}

json Card(const std::string& tmpl, json para, json paraMax, json paraVar) {
  return {{"attachment", tmpl}, {"para", para}, {"paraMax", paraMax}, {"paraVar", paraVar}};
}

// Stands in for the template lookup: every name exists except "Missing".
const DataBase::TemplateCheck kKnown = [](const std::string& name) { return name != "Missing"; };

// Each bad row is reported and stays at its index as an inert row: the rows after it keep ids.
TEST(CatalogueReader, BadRowsStayInPlaceAsInertRows) {
  struct Case {
    const char* what;
    json bad;
    const char* report;
  };
  const Case cases[] = {
      {"missing template", Arm("Missing"), "does not exist"},
      {"no template", json{{"name", "N"}}, "no template"},
      {"duplicate template", Arm("First"), "already used"},
      {"field of the wrong type", json{{"attachment", "Other"}, {"score", "ten"}}, "must be"},
      {"fractional int", json{{"attachment", "Other"}, {"price", 1.5}}, "must be"},
      {"int past the int range", json{{"attachment", "Other"}, {"star", 1LL << 40}}, "must be"},
      // The largest unsigned 64-bit number, which a signed read would take for -1.
      {"unsigned past the int range",
       json{{"attachment", "Other"}, {"price", 18446744073709551615ULL}}, "must be"},
      {"not an object", json::array({1, 2}), "not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    DataBase db;
    // Load still answers true, since one bad row does not fail the document. The bad row sits
    // between two good ones so that a reader that dropped it would move "Last" from id 2 to id 1.
    ASSERT_TRUE(db.Load({{"allArm", {Arm("First"), c.bad, Arm("Last")}}}, kKnown));
    ASSERT_EQ(db.allArm.size(), 3u);
    EXPECT_NE(db.allArm.Find(0), nullptr);
    EXPECT_EQ(db.allArm.Find(1), nullptr);
    EXPECT_TRUE(db.allArm.IsInert(1));
    ASSERT_NE(db.allArm.Find(2), nullptr);
    EXPECT_EQ(db.allArm.Find(2)->attachment, "Last");
    EXPECT_TRUE(log.Contains(c.report, engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("allArm row 1", engine::LogLevel::Error));
  }
}

TEST(CatalogueReader, ACardWhosePickerCannotEndIsInert) {
  struct Case {
    json card;
    bool usable;
  };
  // The picker runs from para to paraMax in steps of paraVar. The first card gives 5, 10, 15, 20.
  // With 5, 5 and step 0 it would stay at 5 for ever, and a step of -1 would move away from 20.
  // The last card would offer 2000001 values.
  const Case cases[] = {
      {Card("C", 5, 20, 5), true},
      {Card("C", 5, 5, 0), false},  // paraMax not below para needs a positive step
      {Card("C", 5, 20, -1), false},
      {Card("C", 5, 4, 0), true},         // no parameter: the step is not read
      {Card("C", 0, 2000000, 1), false},  // far more values than a picker can show
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card.dump());
    engine::LogCapture log;
    DataBase db;
    db.Load({{"allAIIfParts", {c.card}}}, kKnown);
    ASSERT_EQ(db.allAIIfParts.size(), 1u);
    // Usable and reported are opposites here: a row either can be found or has an error line,
    // never both or neither.
    EXPECT_EQ(db.FindIf(0) != nullptr, c.usable);
    EXPECT_EQ(log.Contains("allAIIfParts row 0", engine::LogLevel::Error), !c.usable);
  }
}

TEST(CatalogueReader, APlanNamingNoPartIsInert) {
  const json parts = {{"allArm", {Arm("A0")}}, {"allBody", {Arm("B0")}}};
  // Builds a plan whose materials exist, two times arm 0 and once body 0, so that only the result
  // can make it unusable.
  const auto plan = [](int resultType, int resultID) {
    return json{{"resultType", resultType}, {"resultID", resultID}, {"materialType_1", 1},
                {"materialID_1", 0},        {"materialType_2", 1},  {"materialID_2", 0},
                {"materialType_3", 0},      {"materialID_3", 0}};
  };
  struct Case {
    json plan;
    bool usable;
  };
  const Case cases[] = {
      {plan(1, 0), true},   {plan(1, 1), false},  // id past the arm array
      {plan(0, -1), false},                       // negative id
      {plan(3, 0), false},                        // no heads in this catalogue
      {plan(7, 0), false},                        // no such kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plan.dump());
    engine::LogCapture log;
    json document = parts;
    // A good plan follows the one under test, which shows that an unusable plan neither stops the
    // reading nor shifts the next id.
    document["allPlan"] = {c.plan, plan(0, 0)};
    DataBase db;
    db.Load(document, kKnown);
    EXPECT_EQ(db.FindPlan(0) != nullptr, c.usable);
    EXPECT_NE(db.FindPlan(1), nullptr);
    EXPECT_EQ(log.Contains("allPlan row 0", engine::LogLevel::Error), !c.usable);
  }
}

TEST(CatalogueReader, ATemplateIsUniqueAcrossKinds) {
  engine::LogCapture log;
  DataBase db;
  // The card keeps the template and the back that names it again is rejected. The uniqueness rule
  // therefore spans tables, which FindByTemplate relies on to give one answer for a name.
  db.Load({{"allAIIfParts", {Card("Shared", 0, -1, 0)}}, {"allBack", {Arm("Shared")}}}, kKnown);
  EXPECT_NE(db.FindIf(0), nullptr);
  EXPECT_EQ(db.allBack.Find(0), nullptr);
  EXPECT_TRUE(log.Contains("allBack row 0", engine::LogLevel::Error));
}

TEST(CatalogueReader, BuffNamesAreUniqueAndUnknownTypesAreOnlyWarned) {
  engine::LogCapture log;
  DataBase db;
  // The second row repeats the name "A" and the fourth has no name, so both become inert. Type 9
  // is unknown but costs only a warning, and its row can still be found.
  db.Load({{"allBuff",
            {{{"_name", "A"}, {"_type", 3}},
             {{"_name", "A"}, {"_type", 0}},
             {{"_name", "B"}, {"_type", 9}},
             {{"_type", 0}}}}},
          kKnown);
  ASSERT_EQ(db.allBuff.size(), 4u);
  EXPECT_EQ(db.FindBuff(0)->_type, Buff::BuffTypeEnum::dot);
  EXPECT_EQ(db.FindBuff(1), nullptr);
  EXPECT_NE(db.FindBuff(2), nullptr);
  EXPECT_TRUE(log.Contains("buff type 9", engine::LogLevel::Warning));
  EXPECT_EQ(db.FindBuff(3), nullptr);
}

TEST(CatalogueReader, AMalformedDocumentLeavesAnEmptyCatalogue) {
  engine::LogCapture log;
  DataBase db;
  ASSERT_TRUE(db.Load({{"allArm", {Arm("A0")}}}, kKnown));
  // The store held one arm before this call. A failed load must not leave the old rows behind, so
  // the table is empty afterwards.
  EXPECT_FALSE(db.Load(json::array(), kKnown));
  EXPECT_EQ(db.allArm.size(), 0u);
  // A table of the wrong type is reported and read as empty, while the rest of the document is
  // still used and Load answers true.
  EXPECT_TRUE(db.Load({{"allArm", 5}, {"hintText", {"K1", 2, "K3"}}}, kKnown));
  EXPECT_EQ(db.allArm.size(), 0u);
  // A bad key keeps its place so the later stages keep their numbers.
  EXPECT_EQ(db.hintText, (std::vector<std::string>{"K1", "", "K3"}));
  EXPECT_TRUE(log.Contains("\"allArm\" must be an array", engine::LogLevel::Error));
}

}  // namespace
}  // namespace kestrom
